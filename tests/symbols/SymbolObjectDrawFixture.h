#pragma once
// A host with a tests' module whose one plug-in type, "QV_SymbolObjectDraw", carries the symbol object's
// parameters and regenerates through the symbol object's wrapper: what DrawObject makes can be checked
// apart from the symbol object's own event sink. Helpers make symbol definitions, spaces, polygons and
// layers, and read what an object drew.

#include "definitions/RecordFormats.h"
#include "host/Filing.h"
#include "host/VWExtensionParametric.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordObj.h"
#include "services/UtilityReferenceNumbers.h"
#include "standin/document/Document.h"
#include "support/FieldList.h"
#include "support/HostFixture.h"
#include "support/HostSpace.h"
#include "support/SingleExtensionModule.h"
#include "symbols/VWSymbolObjectObj.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace SymbolObjectDrawTesting {

using namespace VWFC::PluginSupport;

inline constexpr const char* kType = "QV_SymbolObjectDraw";
inline const VWIID kSymbolObjectDrawIID = MakeVWIID("3C0B7A52-19E4-4F6B-9D0E-5B8E2C41F7A3");

inline const SParametricDef kSymbolObjectDrawDef{{"Global", "param_Name"}, {kParametricObjectType_Point}};

// The symbol object's parameters with their defaults, field styles and choice lists.
inline const SParametricParamDef kSymbolObjectDrawParams[] = {
    {"Class", {"Global", "param_Name"}, "", "", 18, 0},
    {"ID", {"Global", "param_Name"}, "0", "0", 1, 0},
    {"CustomField1", {"Global", "param_Name"}, "", "", 4, 0},
    {"CustomField2", {"Global", "param_Name"}, "", "", 4, 0},
    {"Reference", {"Global", "param_Name"}, "1", "1", 8, 128},
    {"numReferencedObjects", {"Global", "param_Name"}, "0", "0", 1, 128},
    {"Absolute CoordinateX", {"Global", "param_Name"}, "0", "0", 7, 0},
    {"Absolute CoordinateY", {"Global", "param_Name"}, "0", "0", 7, 0},
    {"Absolute CoordinateZ", {"Global", "param_Name"}, "0", "0", 7, 0},
    {"Relative CoordinateX", {"Global", "param_Name"}, "0", "0", 7, 0},
    {"Relative CoordinateY", {"Global", "param_Name"}, "0", "0", 7, 0},
    {"Relative CoordinateZ", {"Global", "param_Name"}, "0", "0", 7, 0},
    {"ReferenceSymbol", {"Global", "param_Name"}, "SymbolObject_Symbol", "SymbolObject_Symbol", 14, 0},
    {"ReferenceSymbolScale", {"Global", "param_Name"}, "0", "0", 8, 129},
    {"RefSymbolScaleX", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"RefSymbolScaleY", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"RefSymbolScaleZ", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"ShowLabelSymbol", {"Global", "param_Name"}, "true", "true", 2, 0},
    {"ShowLabelSymbolLeader", {"Global", "param_Name"}, "true", "true", 2, 0},
    {"ShiftLabelSymbol", {"Global", "param_Name"}, "false", "false", 2, 0},
    {"LabelSymbol", {"Global", "param_Name"}, "SymbolObject_LabelSymbol", "SymbolObject_LabelSymbol", 14, 0},
    {"LabelSymbolScale", {"Global", "param_Name"}, "0", "0", 8, 129},
    {"LabelSymbolScaleX", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"LabelSymbolScaleY", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"LabelSymbolScaleZ", {"Global", "param_Name"}, "1", "1", 3, 0},
    {"__Space_ID", {"Global", "param_Name"}, "0", "0", 4, 0},
    {"Space_Building", {"Global", "param_Name"}, "", "", 14, 0},
    {"Space_RoomName", {"Global", "param_Name"}, "", "", 14, 0},
    {"Space_RoomNumber", {"Global", "param_Name"}, "", "", 14, 0},
    {"Poly_Name", {"Global", "param_Name"}, "", "", 14, 0},
    {"ControlPoint01X", {"Global", "param_Name"}, "0", "0", 10, 0},
    {"ControlPoint01Y", {"Global", "param_Name"}, "0", "0", 11, 0},
    {"test", {"Global", "param_Name"}, "", "", 30, 0},
    {"__Version", {"Global", "param_Name"}, "2023.04.01", "2023.04.01", 14, 0},
    {},
};

inline const SParametricParamChcsDef kSymbolObjectDrawChoices[] = {
    {128, "0", {"Global", "param_Name"}}, {128, "1", {"Global", "param_Name"}},
    {129, "0", {"Global", "param_Name"}}, {129, "1", {"Global", "param_Name"}},
    {129, "2", {"Global", "param_Name"}}, {},
};

class SymbolObjectDrawSink : public VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;
    EventResult Recalculate() override {
        VWFC::VWObjects::VWSymbolObjectObj(GetParametricHandle()).DrawObject();
        return kParametricEventResult_Done;
    }
};

class SymbolObjectDraw : public VWExtensionParametric {
public:
    explicit SymbolObjectDraw(CallBackBlock* block)
        : VWExtensionParametric(block, kSymbolObjectDrawDef, kSymbolObjectDrawParams,
                                kSymbolObjectDrawChoices) {}
    static const VWIID& _GetIID() { return kSymbolObjectDrawIID; }
    TXString GetUniversalName() override { return kType; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new SymbolObjectDrawSink(parent);
    }
};

} // namespace SymbolObjectDrawTesting

class SymbolObjectDrawFixture : public HostFixture {
protected:
    using Values = std::vector<std::pair<std::string, std::string>>;

    // A plain symbol: a rectangle from (-50, -50) to (150, 50).
    static constexpr const char* kSocket = "Socket";
    // A label symbol carrying "SymbolObject_Label" and "SymbolObject_Fields".
    static constexpr const char* kLabel = "Label";

    void SetUp() override {
        HostFixture::SetUp();
        app.Register(app.LoadLinked("SymbolObjectDrawTests",
                                    &SingleExtensionModuleMain<SymbolObjectDrawTesting::SymbolObjectDraw,
                                                               GROUPID_ExtensionParametric>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
        HostObject* socket = Doc().CreateSymbolDefinition(kSocket);
        HostObject* rectangle = Doc().CreateObject(ObjectKinds::Rectangle, socket);
        rectangle->points = {{-50, -50, 0}, {150, 50, 0}};
        HostObject* label = Doc().CreateSymbolDefinition(kLabel);
        Doc().CreateObject(ObjectKinds::Locus2D, label);
        sdk.AttachRecord(label, VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectLabel());
        sdk.AttachRecord(label, VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields());
    }

    Standin::Document& Doc() { return app.Doc(); }

    // A symbol object at the point, turned by the rotation, drawing the socket with the label, with the
    // values written before the host regenerates it for the first time.
    MCObjectHandle SymbolObject(WorldPt3 at = {0, 0, 0}, const Values& values = {}, double rotation = 0) {
        const MCObjectHandle object = app.ParametricTypes().Create(SymbolObjectDrawTesting::kType);
        EXPECT_NE(object, nullptr);
        sdk.SetEntityMatrix(object, Standin::Document::PlacementMatrix(at, rotation));
        Values all{{"ReferenceSymbol", kSocket}, {"LabelSymbol", kLabel}};
        all.insert(all.end(), values.begin(), values.end());
        Set(object, all);
        return object;
    }

    // A drawing saved in the plug-in's symbol-object library holding plain symbols of the names.
    void SaveSymbolLibrary(const std::vector<const char*>& names) {
        Standin::Document library;
        for (const char* name : names)
            library.CreateObject(ObjectKinds::Locus2D, library.CreateSymbolDefinition(name));
        const std::filesystem::path folder = std::filesystem::path(app.Filing().FolderPath(
                                                 VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
                                             "Zeruzid" / "SymbolObject - Symbols";
        std::filesystem::create_directories(folder);
        library.SaveFile((folder / "Test symbols.json").string());
    }

    // Writes the values and has the host regenerate the object.
    void Set(MCObjectHandle object, const Values& values) {
        VWFC::VWObjects::VWParametricObj parametric(object);
        for (const auto& [name, value] : values)
            EXPECT_TRUE(parametric.SetParamString(TXString(name), TXString(value))) << name;
        sdk.ResetObject(object);
    }

    static std::string Param(MCObjectHandle object, const char* name) {
        return VWFC::VWObjects::VWParametricObj(object).GetParamString(name).GetStdString();
    }
    static double Real(MCObjectHandle object, const char* name) {
        return VWFC::VWObjects::VWParametricObj(object).GetParamReal(name);
    }

    // The object's contents in drawing order.
    std::vector<MCObjectHandle> Drawn(MCObjectHandle object) {
        std::vector<MCObjectHandle> members;
        for (MCObjectHandle member = sdk.FirstMemberObj(object); member; member = sdk.NextObject(member))
            members.push_back(member);
        return members;
    }
    std::vector<ObjectKind> DrawnKinds(MCObjectHandle object) {
        std::vector<ObjectKind> kinds;
        for (MCObjectHandle member : Drawn(object))
            kinds.push_back(sdk.GetObjectType(member));
        return kinds;
    }
    // The instances of the definition the object drew, in drawing order.
    std::vector<MCObjectHandle> Instances(MCObjectHandle object, const char* definition) {
        std::vector<MCObjectHandle> found;
        for (MCObjectHandle member : Drawn(object))
            if (sdk.GetObjectType(member) == ObjectKinds::SymbolInstance &&
                sdk.GetObjectName(sdk.GetSymbolDefinition(member)) == definition)
                found.push_back(member);
        return found;
    }
    // A field of the record the label instance carries; "<none>" without a label or the record.
    std::string LabelField(MCObjectHandle object, const char* format, const char* field) {
        const std::vector<MCObjectHandle> labels = Instances(object, kLabel);
        if (labels.size() != 1)
            return "<none>";
        const MCObjectHandle record = sdk.GetRecordByName(labels[0], format);
        return record ? VWFC::VWObjects::VWRecordObj(record).GetParamString(field).GetStdString() : "<none>";
    }

    // A named host space over the rectangle with its values, on the layer (the active one when null).
    MCObjectHandle Space(const char* name, WorldPt corner, WorldPt opposite, const Values& values,
                         MCObjectHandle layer = nullptr) {
        const MCObjectHandle space = HostSpace(app, name, corner, opposite, layer);
        VWFC::VWObjects::VWParametricObj parametric(space);
        for (const auto& [field, value] : values)
            EXPECT_TRUE(parametric.SetParamString(TXString(field), TXString(value))) << field;
        return space;
    }

    // A named closed polygon over the rectangle on the active layer.
    MCObjectHandle Polygon(const char* name, WorldPt corner, WorldPt opposite) {
        HostObject* polygon = Doc().CreateObject(ObjectKinds::Polygon);
        polygon->points = {{corner.x, corner.y, 0},
                           {opposite.x, corner.y, 0},
                           {opposite.x, opposite.y, 0},
                           {corner.x, opposite.y, 0}};
        EXPECT_TRUE(Doc().SetName(polygon, name));
        return polygon;
    }

    // A new layer of the type; its internal index through the host's reference numbers.
    MCObjectHandle Layer(const char* name, int16_t type = eLayerType_Design) {
        HostObject* layer = Doc().CreateLayer(name);
        EXPECT_NE(layer, nullptr);
        layer->layer.type = type;
        return layer;
    }
    static int32_t IndexOf(MCObjectHandle layer) { return Utility::AssignOrGetRefNumber(layer); }

    Standin::HostSDK& sdk = app.SDK();
};
