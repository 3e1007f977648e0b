// The hydraulic results that a pipe or duct component writes when the host regenerates it: the medium, the
// sizes inside the lining, the calculation method named by the family type, and the zeros written where
// the formulas would give no number. Expected values come from MEPSizing (checked against hand-computed
// values on its own) fed with the inputs the component should have used.

#include "HydraulicFixture.h"

#include "components/MEPSizing.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/Fluids.h"
#include "definitions/FrictionFactorMethods.h"
#include "definitions/Lining.h"
#include "definitions/MEPMaterialSupport.h"
#include "host/ModuleExports.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using VazavaZerev::Math::IMEPSizingSupport_Abstract;
using VWFC::VWObjects::MEPSizing;

const char* const kAltshulTsal = "DB175FCE-6187-40F5-B901-783AC340013B";
const char* const kHaaland = "D7782366-DD9C-4801-ADD5-C8FAE17BA8EF";

// Another module's friction-factor methods: one identifier registered twice, whose n-th instance gives
// the friction factor n / 100, and one whose friction factor is negative.
const VWIID kTwice = MakeVWIID("6A7B0001-0000-4000-8000-000000000001");
const VWIID kNegative = MakeVWIID("6A7B0001-0000-4000-8000-000000000002");

struct OtherModule {
    static inline VCOMCallbackTable* table = nullptr;
    static inline int made = 0;

    class Method : public IMEPSizingSupport_Abstract {
    public:
        explicit Method(double frictionFactor) : fFrictionFactor(frictionFactor) {}
        uint32_t AddRef() override { return ++fCount; }
        uint32_t Release() override {
            const uint32_t remaining = --fCount;
            if (remaining == 0)
                table->notifyDeleteInterface(table->host, this);
            return remaining;
        }
        TXString GetName() override { return "Other method"; }
        TXString GetDescription() override { return {}; }
        TXString GetMaker() override { return "Other"; }
        std::vector<int64_t> OnDisciplines() override { return {}; }
        double FrictionFactor(double, double, double) override { return fFrictionFactor; }

    private:
        double fFrictionFactor;
        uint32_t fCount = 0;
    };

    static VCOMError Main(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                          CallBackBlock* block) {
        const int32_t version = 1;
        block->request(block, kHostRequest_InitializeVCOM, const_cast<int32_t*>(&version), &table);
        if (action == kModuleAction_Register) {
            for (const VWIID& member : {kTwice, kTwice, kNegative})
                table->registerInterface(table->host, member, &Zeruzid::GROUPID_CalculationMethods,
                                         moduleInfo, true);
        } else if (action == kModuleAction_GetInterface) {
            if (iid == kTwice)
                inOut = new Method(++made / 100.0);
            else if (iid == kNegative)
                inOut = new Method(-0.02);
        } else if (action == kModuleAction_ReleaseInterface) {
            delete dynamic_cast<Method*>(inOut);
            inOut = nullptr;
        }
        return kVCOMError_NoError;
    }
    static int32_t Version() { return 1; }
    static void Deinit() {}
};

class HydraulicCalculation : public HydraulicFixture {
protected:
    void SetUp() override {
        HydraulicFixture::SetUp();
        OtherModule::made = 0;
        app.Register(
            app.LoadLinked("Other", &OtherModule::Main, &OtherModule::Version, &OtherModule::Deinit));
    }
};

MEPSizing CalculatedSizing(IMEPSizingSupport_Abstract& method, double flow, const sMEPDimension& dimension,
                           double viscosity, double density, double roughness, double length,
                           double filling) {
    MEPSizing sizing;
    sizing.Calculate(&method, flow, dimension, viscosity, density, roughness, length, filling);
    return sizing;
}

void ExpectParam(MCObjectHandle object, const char* name, double expected) {
    EXPECT_NEAR(VWFC::VWObjects::VWParametricObj(object).GetParamReal(name), expected,
                std::abs(expected) * 1e-9 + 1e-12)
        << name;
}

// The results that pipes and ducts share.
void ExpectSharedResults(MCObjectHandle object, const MEPSizing& expected) {
    ExpectParam(object, "HydraulicDiameter", expected.hydraulicDiameter);
    ExpectParam(object, "EquivalentDiameter", expected.equivalentDiameter);
    ExpectParam(object, "Section", expected.section);
    ExpectParam(object, "FrictionFactor", expected.frictionFactor);
    ExpectParam(object, "PressureDrop", expected.pressureDrop);
    ExpectParam(object, "ReynoldsNumber", expected.reynoldsNumber);
    ExpectParam(object, "Velocity", expected.velocity);
    ExpectParam(object, "VelocityPressure", expected.velocityPressure);
    ExpectParam(object, "Area", expected.area);
    EXPECT_EQ(VWFC::VWObjects::VWParametricObj(object).GetParamLong("FlowState"), expected.flowState);
}

const char* const kResults[] = {
    "HydraulicDiameter", "EquivalentDiameter", "Section",  "FrictionFactor",   "FrictionLoss", "PressureDrop",
    "ReynoldsNumber",    "RelativeRoughness",  "Velocity", "VelocityPressure", "FlowState",    "Area"};

// A rectangular duct of 400 × 200 galvanised sheet (inner 398.8 × 198.8, roughness 0.15) over 1 m, with the
// air of the ducting settings (1.2026 kg/m³, 2e-5 Pa·s); lined, the inner sizes shrink by twice 25 mm and
// the lining's roughness counts. The family type names its method in lower case.
TEST_F(HydraulicCalculation, DuctResultsWithAndWithoutLining) {
    struct Case {
        const char* name;
        bool lined;
        double roughness;
        sMEPDimension dimension;
    };
    const Case cases[] = {
        {"unlined", false, 0.15, SectionDimension(MEP::kRectangular, 398.8, 400, 198.8, 200)},
        {"lined", true, 0.9, SectionDimension(MEP::kRectangular, 348.8, 400, 148.8, 200)},
    };
    const int32_t type = AddFamilyType(MEP::kDucting, 1, "SUP", TXString(kAltshulTsal).MakeLower());
    const int32_t lining = AddLining(MEP::kDucting, 0.9);
    VazavaZerev::Math::IDuctSizingSupport_AltshulTsal altshulTsal;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle duct =
            Create(MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}},
                   GalvanisedDuct("400", "200",
                                  {{"Family", "1"},
                                   {"FamilyType", std::to_string(type)},
                                   {"LiningID", c.lined ? std::to_string(lining) : "-1"},
                                   {"LiningThickness", "25"},
                                   {"__Flow", "400000000"},
                                   {"AdditionalFlow", "100000000"}}));
        ASSERT_TRUE(duct);
        ExpectParam(duct, "Flow", 5e8);
        EXPECT_EQ(Param(duct, "FamilyTypeAbbreviation"), "SUP");
        ExpectSharedResults(
            duct, CalculatedSizing(altshulTsal, 5e8, c.dimension, 2e-5, 1.2026, c.roughness, 1000, 1));
        EXPECT_GT(Real(duct, "PressureDrop"), 0);
    }
}

// The ducting settings and the family types are read and checked once per change, not at every
// regeneration: each regeneration computes the air as the record holds it then, after the settings are
// confirmed (loaded, changed and stored, as the settings dialog does), after the change is undone and after a
// script wrote the record's field; a family type edited is read anew.
TEST_F(HydraulicCalculation, EachRegenerationReadsTheRecordsAsTheyStandThen) {
    VerifyDisciplineSettings();
    const int32_t type = AddFamilyType(MEP::kDucting, 1, "SUP", kAltshulTsal);
    const MCObjectHandle duct = Create(
        MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}},
        GalvanisedDuct("400", "200",
                       {{"Family", "1"}, {"FamilyType", std::to_string(type)}, {"__Flow", "400000000"}}));
    ASSERT_TRUE(duct);
    const double atFirst = Real(duct, "VelocityPressure");
    ASSERT_GT(atFirst, 0);
    sdk.ResetObject(duct);
    EXPECT_NEAR(Real(duct, "VelocityPressure"), atFirst, atFirst * 1e-9) << "nothing changed";

    ChangeSettings<VWFC::Definitions::DuctSettings>(
        [](VWFC::Definitions::DuctSettings& settings) { settings.AirDensity *= 2; });
    sdk.ResetObject(duct);
    EXPECT_NEAR(Real(duct, "VelocityPressure"), 2 * atFirst, atFirst * 1e-9) << "the settings confirmed";

    ASSERT_TRUE(Doc().UndoLastEvent());
    sdk.ResetObject(duct);
    EXPECT_NEAR(Real(duct, "VelocityPressure"), atFirst, atFirst * 1e-9) << "the change undone";

    const MCObjectHandle format = sdk.GetNamedObject("DuctSettings");
    ASSERT_TRUE(sdk.SetFieldValue(format, sdk.GetFieldIndex(format, "AirDensity"), "0.6013"));
    sdk.ResetObject(duct);
    EXPECT_NEAR(Real(duct, "VelocityPressure"), atFirst / 2, atFirst * 1e-9) << "a script's write";
    EXPECT_DOUBLE_EQ(VWFC::Definitions::DuctSettings().AirDensity, 0.6013);

    VWFC::Definitions::sFamilyType renamed = VWFC::Definitions::FamilyTypes::Get(MEP::kDucting, 1, type);
    renamed.abbreviation = "SA";
    InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(MEP::kDucting, renamed); });
    sdk.ResetObject(duct);
    EXPECT_EQ(Param(duct, "FamilyTypeAbbreviation"), "SA") << "the family type edited";
    ASSERT_TRUE(Doc().UndoLastEvent());
    sdk.ResetObject(duct);
    EXPECT_EQ(Param(duct, "FamilyTypeAbbreviation"), "SUP") << "the edit undone";
}

// A copper pipe 22 × 1 (inner 20, roughness 0.0015) over 2 m with water at 20 °C, full and half full: the
// half-full pipe runs faster through the wetted half circle while its hydraulic diameter stays 20.
TEST_F(HydraulicCalculation, PipeResultsWithTheFluidAndFillingOfItsFamilyType) {
    const VWFC::Definitions::sFluidData water = Water(20);
    VazavaZerev::Math::IPipeSizingSupport_Haaland haaland;
    for (double filling : {1.0, 0.5}) {
        SCOPED_TRACE(filling);
        const int32_t type = AddFamilyType(MEP::kPiping, 0, "HTG", kHaaland);
        SetPipingSettings(type, kWater, water.id, filling);
        const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {2000, 0, 0}},
                                           CopperPipe({{"Family", "0"},
                                                       {"FamilyType", std::to_string(type)},
                                                       {"__Flow", "150000"},
                                                       {"AdditionalFlow", "50000"}}));
        ASSERT_TRUE(pipe);
        const MEPSizing expected = CalculatedSizing(haaland, 2e5, SectionDimension(MEP::kRound, 20, 22),
                                                    water.viscosity, water.density, 0.0015, 2000, filling);
        ExpectParam(pipe, "Flow", 2e5);
        ExpectSharedResults(pipe, expected);
        ExpectParam(pipe, "FrictionLoss", expected.frictionLoss);
        ExpectParam(pipe, "RelativeRoughness", expected.relativeRoughness);
        ExpectParam(pipe, "HydraulicDiameter", 20);
        EXPECT_GT(expected.frictionLoss, 0);
    }
}

TEST_F(HydraulicCalculation, CableCarrierGetsTheAbbreviationButNoResults) {
    const int32_t type = AddFamilyType(MEP::kElectrical, 0, "TRAY", kAltshulTsal);
    const MCObjectHandle carrier =
        Create(MEP::kElectrical, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}},
               {{"Shape", "1"}, {"Family", "0"}, {"FamilyType", std::to_string(type)}});
    ASSERT_TRUE(carrier);
    EXPECT_EQ(Param(carrier, "FamilyTypeAbbreviation"), "TRAY");
    for (const char* result : kResults)
        EXPECT_THAT(Param(carrier, result), ::testing::AnyOf("0", "<none>")) << result;
}

// The calculation method is found by its identifier among every listed method; of two listings of the same
// identifier the later one counts, and every instance queried on the way is released again (the fixture
// fails on references still held).
TEST_F(HydraulicCalculation, TheLastMethodListedUnderTheIdentifierIsUsed) {
    const int32_t type = AddFamilyType(MEP::kDucting, 1, "SUP", TXString(VWIIDToText(kTwice, false)));
    const MCObjectHandle duct = Create(
        MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}},
        GalvanisedDuct("400", "200",
                       {{"Family", "1"}, {"FamilyType", std::to_string(type)}, {"__Flow", "500000000"}}));
    ASSERT_TRUE(duct);
    ASSERT_GE(OtherModule::made, 2);
    ExpectParam(duct, "FrictionFactor", OtherModule::made / 100.0);
}

// Results the formulas leave undefined are written as 0, and every result stays a number: a pipe whose
// family type names a fluid that does not exist keeps the velocity of its flow over its section; a duct
// of a material that does not exist has no section at all; a rectangular pipe (a pipe's height is the
// first size flagged for heights) that carries no flow keeps its section and hydraulic diameter, and
// nothing the flow gives is left undefined. A family type that does not exist names no method, so nothing
// but 0 is written.
TEST_F(HydraulicCalculation, UndefinedResultsAreWrittenAsZero) {
    struct Case {
        const char* name;
        MEP::eDiscipline discipline;
        Overrides overrides;
        double velocity;
    };
    const int32_t pipeType = AddFamilyType(MEP::kPiping, 0, "DRY", kHaaland);
    SetPipingSettings(pipeType, 999, -1, 1.0);
    const int32_t ductType = AddFamilyType(MEP::kDucting, 1, "SUP", kAltshulTsal);
    const int32_t stillType = AddFamilyType(MEP::kPiping, 0, "STILL", kHaaland);
    SetPipingSettings(stillType, kWater, Water(20).id, 1.0);
    const double copper20 = 3.141592653589793 * 20 * 20 / 4;
    const Case cases[] = {
        {"pipe without fluid", MEP::kPiping, CopperPipe(OfFamilyType(0, pipeType)), 2e5 / copper20},
        {"duct of an unknown material", MEP::kDucting,
         Overrides{{"Material", "Cardboard"},
                   {"Shape", "1"},
                   {"Family", "1"},
                   {"FamilyType", std::to_string(ductType)}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides overrides = c.overrides;
        overrides.emplace_back("__Flow", "200000");
        const MCObjectHandle object =
            Create(c.discipline, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}}, overrides);
        ASSERT_TRUE(object);
        // A parameter the object lacks reads as 0.
        for (const char* result : kResults)
            EXPECT_TRUE(std::isfinite(Real(object, result))) << result << " " << Param(object, result);
        ExpectParam(object, "Velocity", c.velocity);
        for (const char* zero :
             {"ReynoldsNumber", "FrictionFactor", "PressureDrop", "FrictionLoss", "FlowState"})
            EXPECT_EQ(Real(object, zero), 0) << zero;
    }
    const auto stillPipe = Wrapper(Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}},
                                          {{"Material", "Square"},
                                           {"Shape", "1"},
                                           {"Width", "100"},
                                           {"Family", "0"},
                                           {"FamilyType", std::to_string(stillType)},
                                           {"__Flow", "0"}}),
                                   {OneSizeMaterial("Square", "100", 100, 80, 10)});
    ASSERT_TRUE(stillPipe);
    stillPipe->Calculate();
    const MEPSizing& still = stillPipe->GetResults();
    EXPECT_EQ(still.section, 6400);
    EXPECT_EQ(still.hydraulicDiameter, 80);
    for (double zero : {still.velocity, still.reynoldsNumber, still.frictionFactor, still.pressureDrop,
                        still.frictionLoss, still.relativeRoughness, still.velocityPressure})
        EXPECT_EQ(zero, 0);
    EXPECT_EQ(still.flowState, MEP::kFlowStateUnknown);

    const MCObjectHandle unknownType =
        Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}},
               CopperPipe({{"Family", "0"}, {"FamilyType", "999"}, {"__Flow", "200000"}}));
    EXPECT_EQ(Param(unknownType, "FamilyTypeAbbreviation"), "");
    for (const char* result : kResults)
        EXPECT_EQ(Real(unknownType, result), 0) << result;
}

// A material whose file is refused when the materials are read (or removed) is not in the list: its pipes
// and ducts, drawn at the sizes they state, show no result rather than one computed with the nominal size as
// the bore and no roughness (a DN-less "22" copper pipe read as a 22 mm bore, a 400 × 200 duct as 400 × 200
// inside).
TEST_F(HydraulicCalculation, APipeOrDuctWhoseMaterialFileWasRefusedShowsNoResult) {
    const struct {
        const char* name;
        MEP::eDiscipline discipline;
        Overrides overrides;
        const char* file;
    } cases[] = {
        {"pipe", MEP::kPiping, CopperPipe(), "Zeruzid/Piping - Materials/Copper tube half hard.csv"},
        {"duct", MEP::kDucting, GalvanisedDuct("400", "200"),
         "Zeruzid/Ducting - Materials/Galvanised rectangular duct.csv"},
    };
    const int32_t pipeType = AddFamilyType(MEP::kPiping, 0, "HTG", kHaaland);
    SetPipingSettings(pipeType, kWater, Water(20).id, 1.0);
    const int32_t ductType = AddFamilyType(MEP::kDucting, 1, "SUP", kAltshulTsal);
    const std::filesystem::path content =
        app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_PluginContent, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overrides overrides = c.overrides;
        const bool piping = c.discipline == MEP::kPiping;
        overrides.emplace_back("Family", piping ? "0" : "1");
        overrides.emplace_back("FamilyType", std::to_string(piping ? pipeType : ductType));
        overrides.emplace_back("__Flow", piping ? "200000" : "500000000");
        const MCObjectHandle object =
            Create(c.discipline, MEP::kSegment, {{0, 0, 0}, {2000, 0, 0}}, overrides);
        ASSERT_TRUE(object);
        ASSERT_GT(Real(object, "PressureDrop"), 0) << "computed while the material is listed";

        std::ofstream(content / c.file, std::ios::trunc) << "Roughness;0.0015\nheader\nA;22;22;1;6000;TRUE\n";
        VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport>(Zeruzid::IID_IMEPMaterialSupport)
            ->RefreshMaterials(c.discipline);
        gSDK->ResetObject(object);
        for (const char* result : kResults)
            EXPECT_EQ(Real(object, result), 0) << result << " " << Param(object, result);
        EXPECT_EQ(Real(object, "FlowState"), MEP::kFlowStateUnknown);
    }
}

// A method whose friction factor is negative gives a negative pressure drop, which is written as it is,
// while the friction loss stays 0.
TEST_F(HydraulicCalculation, FrictionLossOnlyForAPositivePressureDrop) {
    const int32_t type = AddFamilyType(MEP::kPiping, 0, "HTG", TXString(VWIIDToText(kNegative, false)));
    SetPipingSettings(type, kWater, Water(20).id, 1.0);
    const MCObjectHandle pipe =
        Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {2000, 0, 0}},
               CopperPipe({{"Family", "0"}, {"FamilyType", std::to_string(type)}, {"__Flow", "200000"}}));
    ASSERT_TRUE(pipe);
    EXPECT_LT(Real(pipe, "PressureDrop"), 0);
    EXPECT_EQ(Real(pipe, "FrictionLoss"), 0);
}

// The invert elevation is the inside bottom of the section at the start of the path: the start's height in
// the drawing (path 100 placed 50 higher by the object's matrix), less half the inner height (the outer
// height of a size without wall thickness), plus the layer's elevation (1000); the rise is the height of the
// path's end above its start. Neither is a parameter.
TEST_F(HydraulicCalculation, InvertElevationAndRise) {
    struct Case {
        const char* name;
        MEP::eDiscipline discipline;
        Overrides overrides;
        std::vector<sMEPMaterial> materials;
        double halfHeight;
    };
    const Case cases[] = {
        {"round pipe: half the inner diameter", MEP::kPiping, CopperPipe(), Materials(MEP::kPiping), 10},
        {"rectangular duct: half the inner height", MEP::kDucting, GalvanisedDuct("400", "200"),
         Materials(MEP::kDucting), 99.4},
        {"size without wall thickness: half the outer height",
         MEP::kPiping,
         {{"Material", "Plain"}, {"Shape", "0"}, {"Width", "100"}},
         {OneSizeMaterial("Plain", "100", 100, 80, 0)},
         50},
    };
    sdk.SetLayerElevation(sdk.GetActiveLayer(), 1000, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object =
            Create(c.discipline, MEP::kSegment, {{0, 0, 100}, {1000, 0, 400}}, c.overrides);
        ASSERT_TRUE(object);
        VWFC::Math::VWTransformMatrix placement;
        placement.SetOffset({0, 0, 50});
        VWFC::VWObjects::VWObject(object).SetObjectMatrix(placement);
        const auto component = Wrapper(object, c.materials);
        ASSERT_TRUE(component);
        component->Calculate();
        EXPECT_DOUBLE_EQ(component->GetComponentSettings().invertElevation, 1150 - c.halfHeight);
        EXPECT_DOUBLE_EQ(component->GetComponentSettings().rise, 300);
    }
}

} // namespace
