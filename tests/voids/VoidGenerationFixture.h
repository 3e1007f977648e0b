#pragma once
// Void generation as the user runs it: walls and ducts (extrusions of their section) drawn into the stand-in,
// definitions and mappings stored, item 2 of "ProvisionForVoids" run with the mappings chosen in the
// dialog, and what the run left read back: the voids, the walls' breaks, the report, the progress and the
// solids.

#include "VoidDefinitionExamples.h"
#include "VoidObjFixture.h"
#include "host/VWExtrudeObj.h"
#include "standin/dialogs/DialogUser.h"
#include "voids/CMEPSettingsDialog_SelectVoidMappings.h"
#include "voids/CMenu_ProvisionForVoids.h"
#include "voids/VoidDefinitions.h"
#include "voids/VoidMappings.h"

#include <string>
#include <vector>

class VoidGenerationFixture : public VoidObjFixture {
protected:
    using Definition = VWFC::Definitions::sVoidDefinition;
    using Mapping = VWFC::Definitions::sVoidMap;
    using SelectDialog = VWFC::VWUI::CMEPSettingsDialog_SelectVoidMappings;

    static constexpr int16_t kArchitectural = 4;
    static constexpr int16_t kAllLayersEverywhere = 67;

    // A wall 200 thick and 3 m high, by default "W1": 4 m along x from the origin.
    MCObjectHandle Wall(const WorldPt3& start = {0, 0, 0}, const WorldPt3& end = {4000, 0, 0}) {
        HostObject* wall = Doc().CreateObject(ObjectKinds::Wall);
        wall->points = {start, end};
        wall->wall = {200, 3000};
        return wall;
    }
    // A duct of the section from one point to the other, by default 400 × 200 across W1 at x 1,000, 2.5 m up.
    MCObjectHandle Duct(const WorldPt3& from = {1000, -1000, 2500}, const WorldPt3& to = {1000, 1000, 2500},
                        double width = 400, double height = 200) {
        const MCObjectHandle section =
            sdk.CreateRectangle({-width / 2, height / 2}, {width / 2, -height / 2});
        return VWFC::VWObjects::VWExtrudeObj(section, from, to).GetThisObject();
    }

    static Definition Selecting(const char* name, int16_t objectType, int32_t discipline,
                                const char* universalName = "") {
        return VoidDefinitionSelecting(name, objectType, discipline, universalName);
    }
    static Definition Walls() { return Selecting("Walls", ObjectKinds::Wall, kArchitectural); }
    static Definition Ducts() { return Selecting("Ducts", ObjectKinds::Extrude, MEP::kDucting); }
    static Mapping Pairing(const char* name, const std::vector<Definition>& hosts,
                           const std::vector<Definition>& colliders) {
        Mapping mapping;
        mapping.name = name;
        for (const Definition& definition : hosts)
            mapping.hostDefinitions.push_back(definition.identifier);
        for (const Definition& definition : colliders)
            mapping.colliderDefinitions.push_back(definition.identifier);
        return mapping;
    }
    void Store(const std::vector<Definition>& definitions, const std::vector<Mapping>& mappings) {
        InEvent([&] {
            VWFC::Definitions::CVoidDefinitions::Save(definitions);
            VWFC::Definitions::CVoidMappings::Set(mappings);
        });
    }
    // Walls as hosts of ducts in one mapping "Building".
    void StoreWallsAndDucts() {
        const Definition walls = Walls(), ducts = Ducts();
        Store({walls, ducts}, {Pairing("Building", {walls}, {ducts})});
    }

    // Item 2 of the command, the user choosing every mapping with "SelectAll".
    void Generate() {
        app.Dialogs().Respond([](Standin::DialogUser& user) {
            user.SetValue(SelectDialog::kSelectAll, "1");
            user.OK();
        });
        ASSERT_TRUE(app.RunExtensionMenu("ProvisionForVoids", 2));
    }
    const Zeruzid::CMenu_ProvisionForVoids_EventSink* Sink() {
        IExtensionMenu* menu = app.FindExtensionMenu("ProvisionForVoids");
        return menu
                   ? dynamic_cast<const Zeruzid::CMenu_ProvisionForVoids_EventSink*>(menu->GetMenuEventSink())
                   : nullptr;
    }
    // "created/updated" of the last run.
    std::string Counts() {
        const auto* sink = Sink();
        return sink ? std::to_string(sink->CreatedCount()) + "/" + std::to_string(sink->UpdatedCount())
                    : "none";
    }
    // The advice of every report shown.
    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.text == "Provision for Voids")
                reports.push_back(alert.advice.GetStdString());
        return reports;
    }

    // Every void of the drawing, those held by walls included.
    static std::vector<MCObjectHandle> AllVoids() { return Void::GetAll(kAllLayersEverywhere); }
    // The voids standing free on the layers.
    static std::vector<MCObjectHandle> FreeVoids() { return Void::GetAll(TraversalOptions::AllDrawing); }
    // The default wall crossed by the default duct, walls and ducts mapped and the generation run once;
    // the wall.
    MCObjectHandle GenerateWallCrossing() {
        const MCObjectHandle wall = Wall();
        Duct();
        StoreWallsAndDucts();
        Generate();
        return wall;
    }
    // The copy of a void that the wall's break holds; null when it has no such break.
    MCObjectHandle HeldVoid(MCObjectHandle wall, int32_t index = 0) {
        double offset = 0;
        int16_t kind = 0;
        WallBreakRecord record;
        return sdk.GetBreak(wall, index, offset, kind, record) ? record.object : nullptr;
    }
    double BreakOffset(MCObjectHandle wall, int32_t index = 0) {
        double offset = 0;
        int16_t kind = 0;
        WallBreakRecord record;
        sdk.GetBreak(wall, index, offset, kind, record);
        return offset;
    }
    // Solids of the solid operations anywhere in the drawing outside plug-in objects (the voids).
    std::vector<HostObject*> LooseSolids() {
        std::vector<HostObject*> loose;
        for (HostObject* object : app.Doc().Traverse(TraversalOptions::Everything))
            if ((object->kind == ObjectKinds::Solid || object->kind == ObjectKinds::GenericSolid) &&
                !InPluginObject(object))
                loose.push_back(object);
        return loose;
    }
    static bool InPluginObject(const HostObject* object) {
        for (const HostObject* parent = object->container; parent; parent = parent->container)
            if (parent->kind == ObjectKinds::Parametric)
                return true;
        return false;
    }
    // Extrusions anywhere in the drawing outside plug-in objects.
    std::vector<HostObject*> FreeExtrudes() {
        std::vector<HostObject*> extrudes;
        for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
            if (object->kind == ObjectKinds::Extrude)
                extrudes.push_back(object);
        return extrudes;
    }
};
