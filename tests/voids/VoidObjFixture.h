#pragma once
// The host with the module (the void type among its extensions): voids made as the host makes an object on
// a path or through VWVoidObj::Create, the document's void settings changed inside an undo event, and a
// void's drawn members read back.

#include "components/ComponentFixture.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/VWVoidObj.h"
#include "voids/VoidSettings.h"

#include <functional>
#include <string>
#include <vector>

class VoidObjFixture : public ComponentFixture {
protected:
    using Void = VWFC::VWObjects::VWVoidObj;
    using Settings = VWFC::Definitions::sVoidSettings;

    // A vertical segment of 600 mm rising from (1000, 500, 2700): through a slab at 3,000 of 300.
    static inline const std::vector<WorldPt3> kThroughSlab{{1000, 500, 2700}, {1000, 500, 3300}};

    // A void on the vertices, made by the host without the generator, with the values written and
    // regenerated.
    MCObjectHandle PlaceVoid(const Overrides& values, const std::vector<WorldPt3>& vertices = kThroughSlab) {
        const MCObjectHandle opening = sdk.CreateCustomObjectPath(Void::kUniversalName, Path(vertices));
        EXPECT_NE(opening, nullptr);
        if (opening)
            Set(opening, values);
        return opening;
    }

    // Changes the document's void settings (made with their defaults when missing) and stores them.
    void ChangeDocumentSettings(const std::function<void(Settings&)>& change) {
        InEvent([&] {
            Settings settings = VWFC::Definitions::CVoidSettings::Get(nullptr);
            change(settings);
            VWFC::Definitions::CVoidSettings::Set(settings, nullptr);
        });
    }
    // Mechanical clearances: `around` beside and below, `above` on top, `circular` round about.
    void SetMechanicalClearances(double around, double above, double circular = 50) {
        ChangeDocumentSettings([&](Settings& settings) {
            settings.aroundRectangular[Settings::kMechanical] = around;
            settings.aboveRectangular[Settings::kMechanical] = above;
            settings.aroundCircular[Settings::kMechanical] = circular;
        });
    }

    // A slab "Floor" of 300 at 3,000 on a plate of 4,000 × 3,000 from the origin, regenerated.
    MCObjectHandle PlaceSlab() {
        HostObject* slab = app.ParametricTypes().Create("Slab");
        EXPECT_NE(slab, nullptr);
        if (!slab)
            return nullptr;
        Standin::Document::PathOf(slab)->points = {{0, 0, 0}, {4000, 0, 0}, {4000, 3000, 0}, {0, 3000, 0}};
        slab->matrix.offset.z = 3000;
        sdk.SetObjectName(slab, "Floor");
        Set(slab, {{"Thickness", "300"}});
        return slab;
    }
    // The clips cut into the slab, in its profile group.
    static std::vector<HostObject*> ClipsOf(MCObjectHandle slab) {
        return Standin::Document::Members(
            Standin::Document::RoleMember(slab, Standin::MemberRole::ProfileGroup));
    }
    // A void on kThroughSlab in the slab, rectangular 300 × 300, mechanical.
    MCObjectHandle PlaceSlabVoid(MCObjectHandle slab) {
        return PlaceVoid({{"Shape", "1"},
                          {"NetWidth", "300"},
                          {"NetHeight", "300"},
                          {"Discipline", "2"},
                          {"__Host", Reference(slab)}});
    }

    static std::string Reference(MCObjectHandle object) {
        return std::to_string(Utility::AssignOrGetRefNumber(object));
    }

    // The void's drawn members of the kind, its path, profile group and selection group left out.
    static std::vector<HostObject*> DrawnOf(MCObjectHandle opening, ObjectKind kind) {
        std::vector<HostObject*> found;
        for (HostObject* member : Standin::Document::Members(opening))
            if (member->role == Standin::MemberRole::None && member->kind == kind)
                found.push_back(member);
        return found;
    }
    static HostObject* SelectionGroupOf(MCObjectHandle opening) {
        return Standin::Document::RoleMember(opening, Standin::MemberRole::SelectionGroup);
    }
};
