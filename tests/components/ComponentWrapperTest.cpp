// The component wrapper: material and size look-ups, reading the parameters, the size text, the dimensions
// with thickness ranges, and the recalculation as the host runs it.

#include "ComponentFixture.h"
#include "components/VWMEPSegmentObj.h"
#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/Families.h"
#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "definitions/PipingSettings.h"
#include "host/VWClass.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

using namespace VWFC::VWObjects;
using namespace VWFC::Definitions;

// The wall thickness is not set here and keeps its initial value, so tests that need a wall for
// unlisted sizes set it themselves.
sMEPSize Size(const char* nominal, double outer, double inner, bool asWidth = true, bool asHeight = true) {
    sMEPSize size;
    size.nominal = nominal;
    size.outer = outer;
    size.inner = inner;
    size.useAsWidth = asWidth;
    size.useAsHeight = asHeight;
    return size;
}

// Steel's flags are chosen so that each fallback has its own answer: the first size for a width is
// W1, the first for a height is H1, and only C1 serves both. Reordering the sizes would change the
// results expected below.
const std::vector<sMEPMaterial> kMaterials{
    {"Steel", 0.045, {Size("H1", 10, 8, false, true), Size("W1", 20, 16, true, false), Size("C1", 30, 26)}},
    {"Copper", 0.0015, {Size("15", 15, 13), Size("22", 22, 20)}},
};

// ------------------------------------------------------------------------------------------------
// Look-ups without a host.

struct MaterialCase {
    const char* name;
    const char* found; // "" for the empty material
    double roughness;
    size_t sizes;
};

// An empty name stands for the first material, but an unknown one such as "Brass" gives the empty
// material and not the first. A mistyped name therefore does not turn into Steel unnoticed.
TEST(FindMaterialByName, ByNameIgnoringCaseFirstForEmptyElseEmpty) {
    const MaterialCase cases[] = {
        {"steel", "Steel", 0.045, 3},
        {"COPPER", "Copper", 0.0015, 2},
        {"", "Steel", 0.045, 3},
        {"Brass", "", 0, 0},
    };
    for (const MaterialCase& c : cases) {
        SCOPED_TRACE(c.name);
        const sMEPMaterial material = FindMaterialByName(kMaterials, c.name);
        EXPECT_EQ(material.name, c.found);
        EXPECT_EQ(material.roughness, c.roughness);
        EXPECT_EQ(material.sizes.size(), c.sizes);
    }
    // With no materials there is no first one either, so an empty name has to end in the empty
    // material.
    EXPECT_EQ(FindMaterialByName({}, "").name, "");
}

struct SizeCase {
    std::vector<sMEPSize> sizes;
    const char* wanted;
    // True looks for the width flag and false for the height flag; it matters only when the
    // nominal is not found.
    bool width;
    const char* found;
};

// For "zz" as a width the look-up passes H1, which is for heights only, and takes W1; as a height
// it takes H1 at once. The match ignores letter case and returns the nominal as listed, so "c1"
// gives "C1".
TEST(FindListedSize, ExactNominalElseFirstFlaggedElseEmpty) {
    const std::vector<sMEPSize>& steel = kMaterials[0].sizes;
    const SizeCase cases[] = {
        {steel, "C1", true, "C1"},
        {steel, "c1", false, "C1"},
        {steel, "H1", true, "H1"}, // an exact match needs no flag
        {steel, "zz", true, "W1"},
        {steel, "zz", false, "H1"},
        {{Size("A", 1, 1, false, false), Size("B", 2, 2, false, false)}, "zz", true, ""},
        {{Size("", 1, 1), Size("W2", 2, 2)}, "zz", true, "W2"}, // a flagged size without name is passed over
        {{}, "C1", true, ""},
    };
    for (const SizeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wanted << (c.width ? " as width" : " as height"));
        const sMEPSize size = FindListedSize(c.sizes, c.wanted, c.width);
        EXPECT_EQ(size.nominal, c.found);
        // Only the rows without a result check the measure as well: the returned size must be
        // entirely empty and not a size that lost its name.
        if (*c.found == '\0') {
            EXPECT_EQ(size.outer, 0);
        }
    }
}

// A nominal listed again stands for its first size in every look-up: the later row's measures and flags are
// never drawn, offered or taken as the nearest size.
TEST(MaterialSizeLookUps, ANominalListedTwiceIsItsFirstSize) {
    // "A" and "a" count as one nominal. The first is for heights only, so the width flag of the
    // second must not bring it back, and the second 400 must not lend its 450.
    const std::vector<sMEPSize> twice{Size("A", 100, 98, false, true), Size("a", 110, 108, true, false),
                                      Size("400", 400, 398), Size("400", 450, 440), Size("500", 500, 498)};
    const struct {
        const char* what;
        std::function<sMEPSize()> lookUp;
        const char* nominal;
        double outer;
    } cases[] = {
        {"the size of a nominal", [&] { return FindMaterialSize(twice, "400", true); }, "400", 400},
        {"the size of a nominal in other letters", [&] { return FindMaterialSize(twice, "a", true); }, "A",
         100},
        {"the first width, passing a later row of a height-only nominal",
         [&] { return FindListedSize(twice, "zz", true); }, "400", 400},
        {"the nearest width, not a later row at the very measure",
         [&] { return FindMaterialSize(twice, NearestListedSize(twice, true, 450), true); }, "500", 500},
    };
    // In the last case the row measuring exactly 450 is a repeat and is ignored. 400 and 500 are
    // then both 50 away, and 500 is the expected answer.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const sMEPSize size = c.lookUp();
        EXPECT_EQ(size.nominal, c.nominal);
        EXPECT_EQ(size.outer, c.outer);
    }
    EXPECT_TRUE(IsFirstOfNominal(twice, twice[2]));
    EXPECT_FALSE(IsFirstOfNominal(twice, twice[3]));
    EXPECT_FALSE(IsFirstOfNominal(twice, twice[1])) << "letter case ignored";
    // IsFirstOfNominal goes by the element's place in the list and not by its values, so an equal
    // copy is refused. Callers must pass a reference into the very list they ask about.
    const sMEPSize copy = twice[0];
    EXPECT_FALSE(IsFirstOfNominal(twice, copy)) << "a size of another list";
}

// A size the material does not list is the size it states, with the wall of the listed size nearest to it;
// a text that states no measure a building holds falls back to the first listed size of the use.
TEST(FindMaterialSize, AnUnlistedSizeIsTheSizeItStates) {
    std::vector<sMEPSize> steel{Size("DN50", 60.3, 53.1), Size("DN150", 168.3, 158.3)};
    // Set to match the diameters: (60.3 - 53.1) / 2 = 3.6 and (168.3 - 158.3) / 2 = 5. An unlisted
    // size borrows this value.
    steel[0].thickness = 3.6;
    steel[1].thickness = 5;
    const struct {
        const char* wanted;
        const char* nominal;
        double outer;
        double inner;
    } cases[] = {
        {"DN150", "DN150", 168.3, 158.3},   {"dn50", "DN50", 60.3, 53.1},    {"DN200", "DN200", 200, 190},
        {"DN20", "DN20", 20, 12.8},         {"Ø1200", "Ø1200", 1200, 1190},  {"2500", "2500", 2500, 2490},
        {"12.5 mm", "12.5 mm", 12.5, 6.25}, {"10000", "10000", 10000, 9990}, {"", "DN50", 60.3, 53.1},
        {"abc", "DN50", 60.3, 53.1},        {"-400", "DN50", 60.3, 53.1},    {"1e308", "DN50", 60.3, 53.1},
        {"2500x1000", "DN50", 60.3, 53.1},  {"0", "DN50", 60.3, 53.1},       {"10001", "DN50", 60.3, 53.1},
        {"DN", "DN50", 60.3, 53.1},         {"1.2.3", "DN50", 60.3, 53.1},   {"2,500", "DN50", 60.3, 53.1},
    };
    // DN200 is nearest to DN150 and takes its wall: 200 - 2 * 5 = 190. DN20 takes that of DN50: 20
    // - 2 * 3.6 = 12.8. For 12.5 the same wall would leave 5.3, but 6.25 is expected, half the
    // outer measure. 10000 is still accepted as a measure, while 10001 falls back to the first
    // size.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        const sMEPSize size = FindMaterialSize(steel, c.wanted, true);
        EXPECT_EQ(size.nominal, c.nominal);
        EXPECT_DOUBLE_EQ(size.outer, c.outer);
        // The inner measure is the result of a subtraction, so it is compared with a small
        // tolerance.
        EXPECT_NEAR(size.inner, c.inner, 1e-9);
    }
    const sMEPSize bare = FindMaterialSize({}, "400", true);
    EXPECT_EQ(bare.outer, 400) << "a material without sizes draws the stated size without a wall";
    EXPECT_EQ(bare.inner, 400);
}

// ------------------------------------------------------------------------------------------------
// Wrappers of objects in the drawing.

class ComponentWrapperTest : public ComponentFixture {
protected:
    // An object as the host made it, not regenerated after the values were written.
    MCObjectHandle Unregenerated(MEP::eDiscipline discipline, MEP::eComponentType kind,
                                 const std::vector<WorldPt3>& path, const Overrides& overrides = {}) {
        const MCObjectHandle object = sdk.CreateCustomObjectPath(UniversalName(discipline), Path(path));
        EXPECT_NE(object, nullptr);
        Overrides all{{"ComponentType", std::to_string(kind)}};
        all.insert(all.end(), overrides.begin(), overrides.end());
        Set(object, all, false);
        return object;
    }

    // The factory returns an object that the caller must delete, so it goes straight into a
    // unique_ptr. The discipline and kind it reports are not needed here.
    std::unique_ptr<VWMEPComponentObj> Wrap(MCObjectHandle object) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        return std::unique_ptr<VWMEPComponentObj>(
            VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, kind));
    }

    // The order matters: the record must have its fields before it can be read, and reading before
    // the change lets Update write back what the callback did not touch. The settings type must be
    // given at the call, because it cannot be deduced from a lambda.
    template <class Settings> void ChangeSettings(const std::function<void(Settings&)>& change) {
        InEvent([&] {
            Settings settings;
            settings.Verify(eInstallationProfile_Metric); // a new drawing's settings record has no fields yet
            settings.Reload();
            change(settings);
            settings.Update();
        });
    }

    // The id is given by Add, so it is read from the local object after the event and not before.
    // Each range names the measure it starts at and then the thickness.
    int32_t AddInsulation(MEP::eDiscipline discipline, const char* name, TInsulationRanges ranges) {
        sInsulation insulation;
        insulation.name = name;
        InEvent([&] { Insulation::Add(discipline, insulation, ranges); });
        return insulation.id;
    }
    int32_t AddLining(MEP::eDiscipline discipline, const char* name, double roughness,
                      TInsulationRanges ranges) {
        sLining lining;
        lining.name = name;
        lining.roughness = roughness;
        InEvent([&] { Lining::Add(discipline, lining, ranges); });
        return lining.id;
    }

    // A new 3D polygon in the object's contents.
    MCObjectHandle AddMember(MCObjectHandle object, const std::vector<WorldPt3>& vertices) {
        const MCObjectHandle member = Path(vertices);
        EXPECT_TRUE(sdk.AddObjectToContainer(member, object));
        return member;
    }

    // Replaces the offset of the matrix and does not add to it, so it amounts to a move only for
    // an object still at the origin. The parameters do not follow until the object is regenerated.
    void MoveBy(MCObjectHandle object, const WorldPt3& offset) {
        TransformMatrix matrix;
        sdk.GetEntityMatrix(object, matrix);
        matrix.offset = offset;
        sdk.SetEntityMatrix(object, matrix);
    }
};

TEST_F(ComponentWrapperTest, CableCarrierSettingsReadTheGivenOrTheRememberedObject) {
    const MCObjectHandle carrier =
        Unregenerated(MEP::kElectrical, MEP::kSegment, kAlongX,
                      {{"Type", "3"}, {"CableTrayHasCover", "TRUE"}, {"NumCompartments", "4"}});
    sCableCarrierComponentSettings settings;
    // No object has been given yet, so the settings keep their initial values.
    settings.Get(nullptr);
    EXPECT_EQ(settings.type, MEP::Electrical::kCableTray) << "nothing to read";
    EXPECT_EQ(settings.compartments, 0);

    VWParametricObj object(carrier);
    // Reads the object and also remembers it, so that a later Get with null reads the same one
    // again.
    settings.Get(&object);
    EXPECT_EQ(settings.type, MEP::Electrical::kCableBasket);
    EXPECT_TRUE(settings.cover);
    EXPECT_EQ(settings.compartments, 4);

    // Changed behind the settings' back, so the next values can only come from a new read and not
    // from what was kept.
    Set(carrier, {{"Type", "4"}, {"CableTrayHasCover", "false"}, {"NumCompartments", "2"}}, false);
    settings.Get(nullptr);
    EXPECT_EQ(settings.type, MEP::Electrical::kCableConduit);
    EXPECT_FALSE(settings.cover);
    EXPECT_EQ(settings.compartments, 2);

    EXPECT_EQ(Wrap(carrier)->GetCableCarrierSettings().compartments, 2) << "the wrapper reads them too";
}

struct DimensionCase {
    const char* material;
    const char* width;
    const char* height;
    double roughness;
    double widthOuter, widthInner, heightOuter, heightInner;
};

// A width of "none" states no measure and falls back to W1, a height to H1. "Brass" is unknown and
// has no sizes, so 22 is drawn as stated with equal outer and inner measures, while "none" gives
// 0.
TEST_F(ComponentWrapperTest, DimensionsComeFromTheMaterialSizes) {
    const DimensionCase cases[] = {
        {"steel", "c1", "H1", 0.045, 30, 26, 10, 8},
        {"Steel", "none", "none", 0.045, 20, 16, 10, 8},
        // The first material, which lists neither size: each is drawn as it states (the walls of these sizes
        // are 0).
        {"", "22", "15", 0.045, 22, 22, 15, 15},
        {"copper", "22", "15", 0.0015, 22, 20, 15, 13},
        {"Brass", "22", "15", 0, 22, 22, 15, 15}, // a material of no sizes
        {"Brass", "none", "none", 0, 0, 0, 0, 0},
    };
    for (const DimensionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.material << " " << c.width << " x " << c.height);
        const MCObjectHandle duct =
            Unregenerated(MEP::kDucting, MEP::kSegment, kAlongX,
                          {{"Material", c.material}, {"Width", c.width}, {"Height", c.height}});
        // The materials are passed in, so the results depend on kMaterials alone.
        VWDuctSegmentObj wrapper(duct, kMaterials);
        sMEPDimension start;
        EXPECT_TRUE(wrapper.GetDimensions(start, false));
        const sMEPComponentSettings settings = wrapper.GetComponentSettings();
        EXPECT_EQ(settings.materialRoughness, c.roughness);
        EXPECT_EQ(start.width.outer, c.widthOuter);
        EXPECT_EQ(start.width.inner, c.widthInner);
        EXPECT_EQ(start.height.outer, c.heightOuter);
        EXPECT_EQ(start.height.inner, c.heightInner);
        // The insulation lies around the outside and takes the outer measures; the lining lies
        // inside and takes the inner ones.
        EXPECT_EQ(settings.insulation.width, c.widthOuter);
        EXPECT_EQ(settings.insulation.height, c.heightOuter);
        EXPECT_EQ(settings.lining.width, c.widthInner);
        EXPECT_EQ(settings.lining.height, c.heightInner);
    }
}

// Having no material list is different from not finding a name in it: GetDimensions then reports
// failure and leaves the dimension at 0. Once the list is set, the same wrapper gives the 30 of
// C1.
TEST_F(ComponentWrapperTest, WithoutMaterialsNothingIsSized) {
    const MCObjectHandle duct = Unregenerated(MEP::kDucting, MEP::kSegment, kAlongX, {{"Width", "C1"}});
    VWDuctSegmentObj wrapper(duct);
    sMEPDimension start;
    EXPECT_FALSE(wrapper.GetDimensions(start, false));
    EXPECT_EQ(start.width.outer, 0);
    wrapper.SetMaterials(kMaterials);
    EXPECT_TRUE(wrapper.GetDimensions(start, false));
    EXPECT_EQ(start.width.outer, 30);
}

struct RangeCase {
    const char* stored; // the thickness parameter as stored
    bool byRange;
    // Compared as text, so that even a rewrite to an equal number is noticed.
    const char* after;
    double used;
};

TEST_F(ComponentWrapperTest, ThicknessByRangeIsWrittenOnlyWhenItDiffers) {
    // C1 of steel: outer 30 for the insulation, inner 26 for the lining.
    const int32_t insulation = AddInsulation(MEP::kPiping, "Wool", {{0, 20, 0}, {25, 40, 0}, {35, 60, 0}});
    const int32_t lining = AddLining(MEP::kPiping, "Rubber", 0.2, {{0, 5, 0}, {26, 8, 0}, {28, 9, 0}});
    // "40.0" already equals 40 and must keep its spelling; a needless write would turn it into
    // "40". "10" differs and is rewritten, unless the thickness is not taken by range, in which
    // case it stays as typed.
    const RangeCase cases[] = {
        {"40.0", true, "40.0", 40},
        {"10", true, "40", 40},
        {"10", false, "10", 10},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stored << (c.byRange ? " by range" : ""));
        const std::string flag = c.byRange ? "true" : "false";
        const MCObjectHandle pipe = Unregenerated(MEP::kPiping, MEP::kSegment, kAlongX,
                                                  {{"Material", "Steel"},
                                                   {"Width", "C1"},
                                                   {"InsulationID", std::to_string(insulation)},
                                                   {"InsulationThickness", c.stored},
                                                   {"InsulationThicknessByRange", flag},
                                                   {"LiningID", std::to_string(lining)},
                                                   {"LiningThickness", c.stored},
                                                   {"LiningThicknessByRange", flag}});
        VWPipeSegmentObj wrapper(pipe, kMaterials);
        const sMEPComponentSettings settings = wrapper.GetComponentSettings();
        EXPECT_EQ(Param(pipe, "InsulationThickness"), c.after);
        EXPECT_EQ(settings.insulation.thickness, c.used);
        // The roughness comes from the lining's definition and does not depend on how the
        // thickness is found.
        EXPECT_EQ(settings.lining.roughness, 0.2);
        // The lining starts from the same stored text as the insulation, but its own range gives
        // 8, so the two thicknesses cannot have been mixed up.
        if (c.byRange) {
            EXPECT_EQ(Real(pipe, "LiningThickness"), 8);
            EXPECT_EQ(settings.lining.thickness, 8);
        }
        EXPECT_EQ(wrapper.GetThicknessByRange(false), c.byRange);
        EXPECT_EQ(wrapper.GetThicknessByRange(true), c.byRange);
    }
}

// No insulation is defined and the only lining is "Felt", so neither 9 nor 7 leads anywhere and
// both become -1. The id of "Felt" must survive the same regeneration, which shows that only dead
// ids are reset.
TEST_F(ComponentWrapperTest, StaleInsulationAndLiningIdsAreResetByTheNextRegeneration) {
    const int32_t kept = AddLining(MEP::kDucting, "Felt", 0.1, {});
    const MCObjectHandle duct =
        Create(MEP::kDucting, MEP::kSegment, kAlongX, {{"LiningID", "7"}, {"InsulationID", "9"}});
    EXPECT_EQ(Param(duct, "LiningID"), "-1");
    EXPECT_EQ(Param(duct, "InsulationID"), "-1");

    Set(duct, {{"LiningID", std::to_string(kept)}});
    EXPECT_EQ(Param(duct, "LiningID"), std::to_string(kept));
}

// ------------------------------------------------------------------------------------------------
// Size text.

struct SizeTextCase {
    MEP::eDiscipline discipline;
    // "0" is round and takes the round decorations; "1" and "2" both take the rectangular ones.
    const char* shape;
    const char* width;
    const char* height;
    const char* expected;
};

// The settings are changed before the components are created, because the text is put together
// during regeneration. A round duct ignores its height: 250 by 200 gives "(Ø250)". The round
// carrier shows no diameter sign, which is switched on here only for pipes and ducts.
TEST_F(ComponentWrapperTest, SizeTextJoinsTheDisciplineDecorations) {
    ChangeSettings<PipingSettings>([](PipingSettings& s) {
        s.RoundPipeSizePrefix = "";
        s.RoundPipeSizeSuffix = "";
        s.ShowDiameterSymbol = true;
    });
    // The duct-named decorations, which the electrical settings carry too: "abc" gives rectangular prefix
    // a, separator b, suffix c; "de" round prefix d, suffix e.
    const auto decorate = [](MEPSettings& s, const char* rectangular, const char* round) {
        s.RectDuctSizePrefix = TXString(std::string(1, rectangular[0]));
        s.RectDuctSizeSeparator = TXString(std::string(1, rectangular[1]));
        s.RectDuctSizeSuffix = TXString(std::string(1, rectangular[2]));
        s.RoundDuctSizePrefix = TXString(std::string(1, round[0]));
        s.RoundDuctSizeSuffix = TXString(std::string(1, round[1]));
    };
    ChangeSettings<DuctSettings>([&](DuctSettings& s) {
        decorate(s, "[x]", "()");
        s.ShowDiameterSymbol = true;
    });
    ChangeSettings<ElectricalSettings>([&](ElectricalSettings& s) { decorate(s, "<*>", "{}"); });
    const SizeTextCase cases[] = {
        {MEP::kPiping, "0", "DN20", "", "ØDN20"},         {MEP::kDucting, "1", "300", "200", "[300x200]"},
        {MEP::kDucting, "2", "300", "200", "[300x200]"},  {MEP::kDucting, "0", "250", "200", "(Ø250)"},
        {MEP::kElectrical, "1", "100", "60", "<100*60>"}, {MEP::kElectrical, "0", "100", "60", "{100}"},
    };
    for (const SizeTextCase& c : cases) {
        SCOPED_TRACE(c.expected);
        Overrides values{{"Shape", c.shape}, {"Width", c.width}};
        // A pipe has no Height parameter, so none is written for it.
        if (c.discipline != MEP::kPiping)
            values.emplace_back("Height", c.height);
        const MCObjectHandle object = Create(c.discipline, MEP::kSegment, kAlongX, values);
        EXPECT_EQ(Param(object, "Size"), c.expected);
        // The stored parameter and the wrapper's settings must agree, so a reader may use either.
        EXPECT_EQ(Wrap(object)->GetComponentSettings().size, c.expected);
    }

    // Prefix and suffix are joined to the nominal as they stand, including the blank in " mm", and
    // the sign disappears with its switch.
    ChangeSettings<PipingSettings>([](PipingSettings& s) {
        s.RoundPipeSizePrefix = "d";
        s.RoundPipeSizeSuffix = " mm";
        s.ShowDiameterSymbol = false;
    });
    EXPECT_EQ(Param(Create(MEP::kPiping, MEP::kSegment, kAlongX, {{"Width", "20"}}), "Size"), "d20 mm");
}

// ------------------------------------------------------------------------------------------------
// Recalculation.

TEST_F(ComponentWrapperTest, RegenerationForcesClassRecordAndWritesFamilyNamesAndLength) {
    // The class has to exist before the component names it; its index is kept to compare with the
    // class that the object gets.
    const InternalIndex heating = VWClass("Heating").GetClassIndex();
    Doc().CreateRecordFormat("Asset");
    // The settings refer to the record format only by name, so the format is created first.
    ChangeSettings<PipingSettings>([](PipingSettings& s) { s.AttachedRecord = "Asset"; });
    const int32_t type = AddFamilyType(MEP::kPiping, MEP::Piping::kFamilySanitary, "Waste A", "");

    // The legs of 3000 and 4000 add up to the 7000 expected as Length, where the straight distance
    // between the ends would be 5000.
    const MCObjectHandle pipe =
        Create(MEP::kPiping, MEP::kSegment, {{0, 0, 0}, {3000, 0, 0}, {3000, 4000, 0}},
               {{"Class", "Heating"}, {"Family", "2"}, {"FamilyType", std::to_string(type)}});
    EXPECT_EQ(VWObject(pipe).GetObjectClass(), heating);
    EXPECT_NE(VWObject(pipe).FindRecordObject("Asset"), nullptr);
    EXPECT_FALSE(VWObject(pipe).GetObjectName().IsEmpty()) << "the object got its identifier";
    EXPECT_EQ(Param(pipe, "strFamily"), Families::GetName(MEP::kPiping, 2).GetStdString());
    EXPECT_FALSE(Param(pipe, "strFamily").empty());
    EXPECT_EQ(Param(pipe, "strFamilyType"), "Waste A");
    EXPECT_EQ(Real(pipe, "Length"), 7000);

    // An unknown family type clears the stored name, so "Waste A" does not linger next to an id it
    // does not belong to. An unknown class, in contrast, leaves the object in the class it had.
    Set(pipe, {{"FamilyType", "999"}, {"Class", "NoSuchClass"}});
    EXPECT_EQ(Param(pipe, "strFamilyType"), "");
    EXPECT_EQ(VWObject(pipe).GetObjectClass(), heating) << "a class that does not exist is not forced";
}

TEST_F(ComponentWrapperTest, OffsetsAndSlopeFollowThePathAndTheMatrix) {
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, {{0, 0, 100}, {1000, 0, 300}});
    // The slope is the rise over the length of the path and not over its horizontal run: 200 /
    // 1019.8 is about 0.196, where the run of 1000 would give 0.2.
    const double length = std::hypot(1000, 200);
    EXPECT_NEAR(Real(pipe, "Length"), length, 1e-6);
    EXPECT_EQ(Real(pipe, "StartOffset"), 100);
    EXPECT_EQ(Real(pipe, "EndOffset"), 300);
    EXPECT_NEAR(Real(pipe, "Slope"), 200 / length, 1e-9);

    // Raising the object by 50 lifts both ends alike, so the offsets become 150 and 350 and the
    // slope stays. Only the matrix has changed, hence the explicit reset on the next line.
    MoveBy(pipe, {500, 0, 50});
    sdk.ResetObject(pipe);
    EXPECT_EQ(Real(pipe, "StartOffset"), 150);
    EXPECT_EQ(Real(pipe, "EndOffset"), 350);
    EXPECT_NEAR(Real(pipe, "Slope"), 200 / length, 1e-9);
}

// Both points coincide, so the slope cannot be found by dividing the rise by the length. It has to
// be stored as a plain 0, while the height of the point still counts as the start offset.
TEST_F(ComponentWrapperTest, APathWithoutLengthHasSlopeZero) {
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, {{5, 5, 5}, {5, 5, 5}});
    EXPECT_EQ(Param(duct, "Slope"), "0");
    EXPECT_EQ(Real(duct, "StartOffset"), 5);
    EXPECT_EQ(Real(duct, "Length"), 0);
}

TEST_F(ComponentWrapperTest, TheSegmentLabelIsRegeneratedWithItsComponent) {
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, kAlongX);
    const MCObjectHandle label = Create(MEP::kDucting, MEP::kSegment, kAlongX);
    // The label is found by name alone: the component's name followed by "LABEL". Any component
    // can therefore play the label here.
    ASSERT_TRUE(sdk.SetObjectName(label, VWObject(pipe).GetObjectName() + "LABEL"));
    // A wrong length written without regeneration: it turns back into 1000 only if resetting the
    // pipe also regenerates the label.
    Set(label, {{"Length", "5"}}, false);
    sdk.ResetObject(pipe);
    EXPECT_EQ(Real(label, "Length"), 1000);
}

struct ElevationCase {
    // In the object's own coordinates, whereas the two elevations below include the height of the
    // object, which is 10 in the test.
    std::vector<WorldPt3> member;
    double top;
    double bottom;
};

// In the first case the member reaches from 50 to 80 once the 10 is added, and the origin at 10 is
// the bottom. In the second it lies between -20 and -10, so the origin is the top. In the third it
// passes both sides and sets both values.
TEST_F(ComponentWrapperTest, ElevationsSpanTheDrawnMembersAndTheOrigin) {
    const ElevationCase cases[] = {
        {{{0, 0, 40}, {100, 0, 70}}, 80, 10}, // all above the origin: the bottom is the origin's height
        {{{0, 0, -30}, {100, 0, -20}}, 10, -20},
        {{{0, 0, -30}, {100, 0, 90}}, 100, -20},
    };
    for (const ElevationCase& c : cases) {
        SCOPED_TRACE(c.top);
        const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, kAlongX);
        MoveBy(pipe, {0, 0, 10});
        // Added after the pipe was created and recalculated without redraw, because a redraw would
        // delete the member before it is measured.
        AddMember(pipe, c.member);
        VWPipeSegmentObj(pipe, kMaterials).RecalculateObject(false);
        EXPECT_EQ(Real(pipe, "TopElevation"), c.top);
        EXPECT_EQ(Real(pipe, "BottomElevation"), c.bottom);
    }
}

TEST_F(ComponentWrapperTest, RecalculationWithoutRedrawLeavesTheContents) {
    const MCObjectHandle pipe = Unregenerated(MEP::kPiping, MEP::kSegment, kAlongX, {{"Width", "C1"}});
    const MCObjectHandle drawn = AddMember(pipe, {{0, 0, 0}, {10, 0, 0}});
    // Found by name: a deleted handle's memory may hold a newer object.
    ASSERT_TRUE(Doc().SetName(drawn, "drawn before"));
    VWPipeSegmentObj wrapper(pipe, kMaterials);

    // Without redraw the values are still brought up to date, as Length and Size show; only the
    // drawn contents are left alone.
    EXPECT_EQ(wrapper.RecalculateObject(false), 0);
    EXPECT_EQ(Doc().Find("drawn before"), drawn);
    EXPECT_EQ(Real(pipe, "Length"), 1000);
    EXPECT_EQ(Param(pipe, "Size"), "C1");

    EXPECT_EQ(wrapper.RecalculateObject(true), 0) << "the base draws nothing";
    // With redraw the old contents are deleted before anything new is drawn. The path is not part
    // of what is cleared, and later recalculations still need it.
    EXPECT_EQ(Doc().Find("drawn before"), nullptr);
    EXPECT_NE(sdk.GetCustomObjectPath(pipe), nullptr) << "the path stays";
}

// Without a material list the recalculation ends early, even though a redraw is asked for: the
// length keeps its wrong 123 and the drawn member stays. What needs no sizes is still done, so the
// dead lining id is reset and the class is applied.
TEST_F(ComponentWrapperTest, WithoutMaterialsOnlyIdentityClassRecordAndStaleIdsAreSettled) {
    const MCObjectHandle pipe = Unregenerated(MEP::kPiping, MEP::kSegment, kAlongX,
                                              {{"Length", "123"}, {"LiningID", "4"}, {"Class", "Heating"}});
    // The class may be created after the parameter was written, as long as it exists when the
    // object is recalculated.
    VWClass("Heating");
    const MCObjectHandle drawn = AddMember(pipe, {{0, 0, 0}, {10, 0, 0}});
    VWPipeSegmentObj wrapper(pipe);

    EXPECT_EQ(wrapper.RecalculateObject(true), 0);
    EXPECT_TRUE(Doc().Contains(drawn));
    EXPECT_EQ(Param(pipe, "Length"), "123");
    EXPECT_EQ(Param(pipe, "LiningID"), "-1");
    EXPECT_EQ(VWObject(pipe).GetObjectClass(), VWClass::Find("Heating").GetClassIndex());
}

TEST_F(ComponentWrapperTest, BadInputChangesNothingOutsideTheObject) {
    // No point, one point and a proper path: the first two have no segment to measure and must
    // give length 0 without failing.
    const std::vector<std::vector<WorldPt3>> paths{{}, {{10, 10, 10}}, kAlongX};
    for (const std::vector<WorldPt3>& path : paths) {
        SCOPED_TRACE(path.size());
        const size_t before = Standin::Document::Members(Doc().ActiveLayer()).size();
        const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, path,
                                           {{"Material", "NoSuchMaterial"},
                                            {"Width", "-5"},
                                            {"Family", "77"},
                                            {"FamilyType", "-3"},
                                            {"InsulationThickness", "-10"}});
        ASSERT_NE(pipe, nullptr);
        // Just one more member in the layer: neither the path nor any helper geometry may be left
        // beside the new object.
        EXPECT_EQ(Standin::Document::Members(Doc().ActiveLayer()).size(), before + 1);
        // Family 77 and type -3 do not exist, so their names are emptied and no other name is put
        // in their place.
        EXPECT_EQ(Param(pipe, "strFamily"), "");
        EXPECT_EQ(Param(pipe, "strFamilyType"), "");
        EXPECT_EQ(Real(pipe, "Length"), path.size() < 2 ? 0 : 1000);
    }
}

// ------------------------------------------------------------------------------------------------
// Writing settings.

// Every parameter that SetComponentSettings may write.
const char* const kWritable[] = {"Material",         "Shape",           "Width",
                                 "Height",           "Class",           "FamilyType",
                                 "Family",           "ProfileRotation", "InsulationThickness",
                                 "InsulationID",     "LiningThickness", "LiningID",
                                 "ShowDirection",    "Display",         "EndWidth",
                                 "EndHeight",        "TaperAngle",      "EndShape",
                                 "LockWidth",        "LockHeight",      "RoundElbow",
                                 "numElbowSegments", "AdditionalFlow"};

struct WriteCase {
    MEP::eDiscipline discipline;
    MEP::eComponentType kind;
    // Compared without regard to order, so only the set of names counts.
    std::vector<std::string> written;
};

// Marks the existing parameters, writes the settings and counts a parameter as written when its
// mark is gone. The check is exact in both directions, so a parameter written too many fails just
// like one that was left out.
TEST_F(ComponentWrapperTest, SetComponentSettingsWritesByKindAndDiscipline) {
    // Every writable parameter is first given a value no setting has; numeric parameters take only numbers.
    const std::string kMark = "97531";
    // Written for all twelve combinations of discipline and kind below.
    const std::vector<std::string> common{"Material",   "Shape",  "Width",  "Class",
                                          "FamilyType", "Family", "Display"};
    // Insulation, lining and flow direction, which pipes and ducts have in common and cable
    // carriers do not get.
    const std::vector<std::string> pipeBase{"InsulationThickness", "InsulationID", "LiningThickness",
                                            "LiningID", "ShowDirection"};
    // Puts the common names between the two lists. The function plus, further down, leaves them
    // out, so a list that already holds them does not get them twice.
    const auto with = [&](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), common.begin(), common.end());
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> duct = with(pipeBase, {"Height", "ProfileRotation"});
    const auto plus = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> pipe = with(pipeBase, {});
    const std::vector<std::string> carrier = with({"Height", "ProfileRotation"}, {});
    // A transition gets the end sizes, end shape and taper angle in place of the locks. Elbows add
    // the segment count, and junctions do without the additional flow. Carriers get neither locks
    // nor flow.
    const WriteCase cases[] = {
        {MEP::kPiping, MEP::kSegment, plus(pipe, {"LockWidth", "AdditionalFlow"})},
        {MEP::kPiping, MEP::kTransition,
         plus(pipe, {"EndWidth", "TaperAngle", "EndShape", "AdditionalFlow"})},
        {MEP::kPiping, MEP::kElbow,
         plus(pipe, {"LockWidth", "RoundElbow", "numElbowSegments", "AdditionalFlow"})},
        {MEP::kPiping, MEP::kJunction, plus(pipe, {"LockWidth", "RoundElbow"})},
        {MEP::kDucting, MEP::kSegment, plus(duct, {"LockWidth", "LockHeight", "AdditionalFlow"})},
        {MEP::kDucting, MEP::kTransition,
         plus(duct, {"EndWidth", "EndHeight", "TaperAngle", "EndShape", "AdditionalFlow"})},
        {MEP::kDucting, MEP::kElbow,
         plus(duct, {"LockWidth", "LockHeight", "RoundElbow", "numElbowSegments", "AdditionalFlow"})},
        {MEP::kDucting, MEP::kJunction, plus(duct, {"LockWidth", "LockHeight", "RoundElbow"})},
        {MEP::kElectrical, MEP::kSegment, carrier},
        {MEP::kElectrical, MEP::kTransition,
         plus(carrier, {"EndWidth", "EndHeight", "TaperAngle", "EndShape"})},
        {MEP::kElectrical, MEP::kElbow, plus(carrier, {"RoundElbow", "numElbowSegments"})},
        {MEP::kElectrical, MEP::kJunction, plus(carrier, {"RoundElbow"})},
    };
    sMEPComponentSettings settings;
    // A real class is needed, because the none class is not written and "Class" would then keep
    // its mark.
    settings.classObj = VWClass("Ducts");
    settings.material = "Steel";
    settings.width = "C1";
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "discipline " << c.discipline << ", kind " << c.kind);
        const MCObjectHandle object = Unregenerated(c.discipline, c.kind, kAlongX);
        Overrides marks;
        for (const char* name : kWritable)
            if (Param(object, name) != "<none>")
                marks.emplace_back(name, kMark);
        Set(object, marks, false);

        // The kind in the settings is kept equal to that of the object, so the expected list does
        // not depend on which of the two decides.
        settings.componentType = c.kind;
        const std::unique_ptr<VWMEPComponentObj> wrapper = Wrap(object);
        ASSERT_NE(wrapper, nullptr);
        wrapper->SetComponentSettings(settings);

        std::vector<std::string> written;
        for (const char* name : kWritable)
            if (Param(object, name) != kMark && Param(object, name) != "<none>")
                written.push_back(name);
        // Settings left at their initial values count too: even an empty text or a 0 replaces the
        // mark.
        EXPECT_THAT(written, ::testing::UnorderedElementsAreArray(c.written));
        EXPECT_EQ(Param(object, "Class"), "Ducts");
        EXPECT_EQ(wrapper->GetComponentSettings().length, 1000) << "the length of the path";
    }
}

// Fresh settings hold the none class. Writing it would wipe a class chosen earlier, so the
// parameter must keep its text.
TEST_F(ComponentWrapperTest, TheNoneClassIsNotWritten) {
    const MCObjectHandle duct = Unregenerated(MEP::kDucting, MEP::kSegment, kAlongX, {{"Class", "mark"}});
    Wrap(duct)->SetComponentSettings(sMEPComponentSettings{});
    EXPECT_EQ(Param(duct, "Class"), "mark");
}

struct HeightCase {
    const char* shape;
    bool written;
};

// On a round duct, shape "0", the height and its lock stay "old" and false although values are
// passed for both. Width and its lock are written for all three shapes.
TEST_F(ComponentWrapperTest, SizesAndLocksAreWrittenHeightOnlyForAngularShapes) {
    const HeightCase cases[] = {{"0", false}, {"1", true}, {"2", true}};
    for (const HeightCase& c : cases) {
        SCOPED_TRACE(c.shape);
        const MCObjectHandle duct =
            Unregenerated(MEP::kDucting, MEP::kSegment, kAlongX,
                          {{"Shape", c.shape}, {"Height", "old"}, {"LockHeight", "false"}});
        const std::unique_ptr<VWMEPComponentObj> wrapper = Wrap(duct);
        wrapper->SetDimensions("400", "250", true, true);
        EXPECT_EQ(Param(duct, "Width"), "400");
        EXPECT_TRUE(VWParametricObj(duct).GetParamBool("LockWidth"));
        EXPECT_EQ(Param(duct, "Height"), c.written ? "250" : "old");
        EXPECT_EQ(VWParametricObj(duct).GetParamBool("LockHeight"), c.written);
        // The wrapper's own settings must follow the parameters at once, without being read again
        // from the object.
        EXPECT_EQ(wrapper->GetComponentSettings().height, c.written ? "250" : "old");
        EXPECT_EQ(wrapper->GetComponentSettings().width, "400");
    }
}

// The static form works on a bare handle and does not look at the shape, only at whether the
// parameter exists. The height "7" for the pipe is dropped without adding a parameter.
TEST_F(ComponentWrapperTest, StaticSetDimensionsWritesHeightOnlyWhereItExists) {
    const MCObjectHandle pipe = Unregenerated(MEP::kPiping, MEP::kSegment, kAlongX);
    const MCObjectHandle duct = Unregenerated(MEP::kDucting, MEP::kSegment, kAlongX);
    VWMEPComponentObj::SetDimensions(pipe, "DN50", "7");
    VWMEPComponentObj::SetDimensions(duct, "300", "200");
    // A plain polygon and a null handle must both be passed over quietly, so callers need not
    // check what they hold.
    VWMEPComponentObj::SetDimensions(Path(kAlongX), "1", "2");
    VWMEPComponentObj::SetDimensions(nullptr, "1", "2");
    EXPECT_EQ(Param(pipe, "Width"), "DN50");
    EXPECT_EQ(Param(pipe, "Height"), "<none>");
    EXPECT_EQ(Param(duct, "Width"), "300");
    EXPECT_EQ(Param(duct, "Height"), "200");
}

// Enumerations are stored as their decimal number: kJunction as "6" and kCableLadder as "1". The
// cover is read back as a flag, so the test does not depend on how true is spelt.
TEST_F(ComponentWrapperTest, ComponentTypeAndCableCarrierSettingsAreWrittenAsText) {
    const MCObjectHandle carrier = Unregenerated(MEP::kElectrical, MEP::kSegment, kAlongX);
    const std::unique_ptr<VWMEPComponentObj> wrapper = Wrap(carrier);
    wrapper->SetComponentType(MEP::kJunction);
    sCableCarrierComponentSettings settings;
    settings.type = MEP::Electrical::kCableLadder;
    settings.cover = true;
    settings.compartments = 3;
    wrapper->SetCCCComponentSettings(settings);
    EXPECT_EQ(Param(carrier, "ComponentType"), "6");
    EXPECT_EQ(Param(carrier, "Type"), "1");
    EXPECT_TRUE(VWParametricObj(carrier).GetParamBool("CableTrayHasCover"));
    EXPECT_EQ(Param(carrier, "NumCompartments"), "3");
}

} // namespace
