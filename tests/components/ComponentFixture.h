#pragma once
// A fresh stand-in host with the module registered (the component object types among its extensions) and
// the plug-in content as shipped. Helpers make 3D paths, make components of a discipline and kind on a
// path the way the host does, set up family types with a calculation method and piping fluid settings,
// and read and write parameters.

#include "components/VWMEPComponentObj.h"
#include "components/VWPathObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/MEPMaterialSupport.h"
#include "definitions/PipingSettings.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "standin/application/ExtendedPropsService.h"
#include "support/HostFixture.h"

#include <string>
#include <utility>
#include <vector>

class ComponentFixture : public HostFixture {
protected:
    // Parameter values, written in list order.
    using Overrides = std::vector<std::pair<std::string, std::string>>;

    // A straight run of 1000 mm from the origin along x.
    static inline const std::vector<WorldPt3> kAlongX{{0, 0, 0}, {1000, 0, 0}};
    // A right-angle elbow's path in plan with legs of 300 mm: from the origin along x, turning to y.
    static inline const std::vector<WorldPt3> kRightAngle{{0, 0, 0}, {300, 0, 0}, {300, 300, 0}};
    // A 400 mm main run along x: centre (200, 0, 0), radius 200.
    static inline const std::vector<WorldPt3> kMainRun{{0, 0, 0}, {400, 0, 0}};
    // A rectangular galvanised duct of 400 x 200.
    static inline const Overrides kRectangularDuct400x200{
        {"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}};
    // A 22 mm copper tube.
    static inline const Overrides kCopperTube22{{"Material", "Copper tube half hard"}, {"Width", "22"}};

    Standin::Document& Doc() { return app.Doc(); }

    static TXString UniversalName(MEP::eDiscipline discipline) {
        return VWFC::VWObjects::VWMEPComponentObj::GetComponentName(discipline);
    }

    // The insulation "Rock wool" and the lining "Acoustic felt" (roughness 0.9 mm) added to the discipline,
    // with the ids they were given.
    std::pair<VWFC::Definitions::sInsulation, VWFC::Definitions::sLining>
    AddRockWoolAndAcousticFelt(MEP::eDiscipline discipline) {
        VWFC::Definitions::sInsulation insulation;
        insulation.name = "Rock wool";
        VWFC::Definitions::sLining lining;
        lining.name = "Acoustic felt";
        lining.roughness = 0.9;
        VWFC::Definitions::TInsulationRanges ranges;
        InEvent([&] {
            VWFC::Definitions::Insulation::Add(discipline, insulation, ranges);
            VWFC::Definitions::Lining::Add(discipline, lining, ranges);
        });
        return {insulation, lining};
    }

    // A new, open 3D polygon in the active layer through the vertices.
    MCObjectHandle Path(const std::vector<WorldPt3>& vertices) {
        VWFC::Math::VWPolygon3D polygon;
        for (const WorldPt3& vertex : vertices)
            polygon.AddVertex(vertex);
        return VWFC::VWObjects::VWPolygon3DObj(polygon).GetThisObject();
    }

    // A component made as the host makes an object on a path: the type's defaults, then "ComponentType" and
    // the overrides, then a reset (the host regenerates it). Null when the host makes none.
    MCObjectHandle Create(MEP::eDiscipline discipline, MEP::eComponentType kind,
                          const std::vector<WorldPt3>& vertices, const Overrides& overrides = {}) {
        const MCObjectHandle object = sdk.CreateCustomObjectPath(UniversalName(discipline), Path(vertices));
        if (!object)
            return nullptr;
        Overrides all{{"ComponentType", std::to_string(kind)}};
        all.insert(all.end(), overrides.begin(), overrides.end());
        Set(object, all);
        return object;
    }

    // A placeholder of the discipline on the vertices, made through the wrapper as the routing tool makes
    // one, with the overrides written and, with `reset`, the host's regeneration run.
    MCObjectHandle CreatePlaceholder(MEP::eDiscipline discipline, const std::vector<WorldPt3>& vertices,
                                     const Overrides& overrides = {}, bool reset = true) {
        MCObjectHandle object = nullptr;
        InEvent([&] {
            object = VWFC::VWObjects::VWMEPPlaceholderObj::Create(Path(vertices), discipline);
            if (object)
                Set(object, overrides, reset);
        });
        return object;
    }

    // Defines the plug-in type as the host does on first use; expects the Object-Info pane to find every
    // row's label and every choice's text (the texts it missed are in app.MissingStrings()).
    void ExpectEveryLabelAndChoiceText(const char* universalName) {
        SCOPED_TRACE(universalName);
        ASSERT_TRUE(sdk.DefineCustomObject(universalName, 0));
        const MCObjectHandle format = sdk.GetParametricFormat(universalName);
        ASSERT_NE(format, nullptr);
        for (const Standin::FieldDefinition& field : format->format.fields) {
            EXPECT_FALSE(field.localizedLabel.IsEmpty()) << field.name.GetStdString();
            for (size_t i = 0; i < field.localizedChoices.GetSize(); ++i)
                EXPECT_FALSE(field.localizedChoices.GetAt(i).IsEmpty()) << field.name.GetStdString();
        }
    }

    // The objects on every layer, layer by layer.
    std::vector<MCObjectHandle> LayerObjects() {
        std::vector<MCObjectHandle> objects;
        for (HostObject* layer : Doc().Layers())
            for (HostObject* object : Standin::Document::Members(layer))
                objects.push_back(object);
        return objects;
    }

    // Writes the values and, with `reset`, has the host regenerate the object.
    void Set(MCObjectHandle object, const Overrides& overrides, bool reset = true) {
        VWFC::VWObjects::VWParametricObj parametric(object);
        for (const auto& [name, value] : overrides)
            EXPECT_TRUE(parametric.SetParamString(TXString(name), TXString(value))) << name;
        if (reset)
            sdk.ResetObject(object);
    }

    // The parameter's text, "<none>" when the object has no such parameter.
    static std::string Param(MCObjectHandle object, const char* name) {
        const VWFC::VWObjects::VWParametricObj parametric(object);
        return parametric.GetParamIndex(name) < 0 ? "<none>" : parametric.GetParamString(name).GetStdString();
    }
    static double Real(MCObjectHandle object, const char* name) {
        return VWFC::VWObjects::VWParametricObj(object).GetParamReal(name);
    }

    // A family type of the family added to the discipline's list, with the calculation method given as the
    // text of its interface identifier; answers its id.
    int32_t AddFamilyType(MEP::eDiscipline discipline, int32_t family, const TXString& name,
                          const TXString& calculationMethod, int32_t classIndex = -1) {
        VWFC::Definitions::sFamilyType type;
        type.name = name;
        type.abbreviation = name;
        type.family = family;
        type.calculationMethod = calculationMethod;
        type.classIndex = classIndex;
        InEvent([&] { VWFC::Definitions::FamilyTypes::Add(discipline, type); });
        return type.id;
    }

    // The piping settings of a family type: fluid id, temperature-row id and degree of filling.
    void SetPipingSettings(int32_t familyTypeId, int32_t fluid, int32_t row, double filling) {
        VWFC::Definitions::sFTSettings_Piping settings;
        VWFC::Definitions::FamilyTypes::GetSettings(familyTypeId, settings);
        settings.id = familyTypeId;
        settings.fluidIndex = fluid;
        settings.fluidDataIndex = row;
        settings.degreeOfFilling = filling;
        InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(settings); });
    }

    // The discipline settings records with the metric defaults, as a document gets them when it opens
    // (air density and viscosity among them).
    void VerifyDisciplineSettings() {
        InEvent([] {
            VWFC::Definitions::PipingSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
            VWFC::Definitions::DuctSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
            VWFC::Definitions::ElectricalSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
        });
    }

    // The discipline's materials as the material service holds them.
    std::vector<sMEPMaterial> Materials(MEP::eDiscipline discipline) {
        VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
        return service ? service->GetMaterials(discipline) : std::vector<sMEPMaterial>{};
    }

    // Loads the discipline settings (PipingSettings, DuctSettings or ElectricalSettings), changes them and
    // stores them, inside an undo event.
    template <class Settings, class Change> void ChangeSettings(Change change) {
        InEvent([&] {
            Settings settings;
            change(settings);
            settings.Update();
        });
    }

    // The path of a component or placeholder in world coordinates.
    static std::vector<WorldPt3> Placed(MCObjectHandle object) {
        VWFC::Math::VWPolygon3D path;
        VWFC::VWObjects::VWPathObj(object).GetPolygon(path, true);
        std::vector<WorldPt3> vertices;
        for (size_t i = 0; i < path.GetVertexCount(); ++i)
            vertices.push_back(path.GetVertexAt(i).AsWorldPt3());
        return vertices;
    }

    // Expects the object's path to be placed at the vertices, to 1e-6 mm; `what` names it in a failure.
    static void ExpectPlaced(MCObjectHandle object, const std::vector<WorldPt3>& expected,
                             const std::string& what) {
        const std::vector<WorldPt3> placed = Placed(object);
        ASSERT_EQ(placed.size(), expected.size()) << what;
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].x, expected[i].x, 1e-6) << what << ", vertex " << i;
            EXPECT_NEAR(placed[i].y, expected[i].y, 1e-6) << what << ", vertex " << i;
            EXPECT_NEAR(placed[i].z, expected[i].z, 1e-6) << what << ", vertex " << i;
        }
    }

    // The plug-in object's control points in the host's order.
    std::vector<WorldPt3> ControlPoints(MCObjectHandle object) {
        std::vector<WorldPt3> points;
        for (int32_t i = 0; i < sdk.GetCustomControlPointCount(object); ++i) {
            WorldPt3 point;
            int32_t clientID = 0;
            EXPECT_TRUE(sdk.GetCustomControlPoint(object, i, point, clientID));
            points.push_back(point);
        }
        return points;
    }

    // The members of the kind a plug-in object drew (its path and profile group left out).
    static std::vector<HostObject*> Drawn(MCObjectHandle object, ObjectKind kind) {
        std::vector<HostObject*> found;
        for (HostObject* member : Standin::Document::Members(object))
            if (member->role == Standin::MemberRole::None && member->kind == kind)
                found.push_back(member);
        return found;
    }

    // One extended property a type declares: its id, whether it is a one-byte value and the value.
    struct DeclaredProperty {
        int16_t id;
        bool oneByte;
        int32_t value;
    };
    // Defines the type and checks the extended properties it declared: exactly these, in this order, each
    // set while program variable 590 held the value (3 for the types that set it first).
    void ExpectDeclaredProperties(const TXString& universalName,
                                  const std::vector<DeclaredProperty>& expected,
                                  int16_t programVariable590 = 3) {
        ASSERT_TRUE(app.ParametricTypes().EnsureType(universalName));
        const int32_t typeID = app.ParametricTypes().TypeID(universalName);
        ASSERT_NE(typeID, 0);
        const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
        ASSERT_EQ(declared.size(), expected.size());
        for (size_t i = 0; i < declared.size(); ++i) {
            SCOPED_TRACE(expected[i].id);
            EXPECT_EQ(declared[i],
                      (Standin::ExtendedPropertyRecord{typeID, expected[i].id, expected[i].oneByte,
                                                       expected[i].value, programVariable590}));
        }
    }

    // Runs the change inside an undo event and ends the event.
    template <class Change> void InEvent(Change change) {
        Doc().OpenUndoEvent();
        change();
        Doc().EndUndoEvent();
    }

    Standin::HostSDK& sdk = app.SDK();
};
