// The placeholder wrapper: telling placeholders apart, making and finding them, and what a regeneration
// writes and draws: the degenerate-path guard, the size text, the members by display mode, the rise and
// drop symbols, the elevations and slope, insulation and lining checks and thicknesses by range.

#include "PlaceholderFixture.h"
#include "definitions/Insulation.h"
#include "definitions/InsulationRange.h"
#include "definitions/Lining.h"
#include "standin/document/HostObject.h"

#include <cmath>

namespace {

using namespace VWFC::Definitions;

using Overrides = std::vector<std::pair<std::string, std::string>>;

// Only a width is given, and it acts as the diameter: the size text test below gets "r200s" from
// it, with one number and no separator.
const Overrides kRoundDuct{{"Material", "Galvanised spiral duct"}, {"Width", "200"}};

class PlaceholderWrapperTest : public PlaceholderFixture {
protected:
    // The base set-up runs first because the settings check needs the host it prepares. The tests
    // below can then change the duct settings without setting them up themselves.
    void SetUp() override {
        PlaceholderFixture::SetUp();
        VerifyDisciplineSettings();
    }
};

TEST_F(PlaceholderWrapperTest, TellsPlaceholdersOfEachDisciplineApart) {
    const struct {
        MEP::eDiscipline discipline;
        const char* universalName;
        const char* toolName;
    } cases[] = {{MEP::kPiping, "QV_PipePlaceholder", "qf_PipePlaceholder Tool"},
                 {MEP::kDucting, "QV_DuctPlaceholder", "qf_DuctPlaceholder Tool"},
                 {MEP::kElectrical, "QV_CablecarrierPlaceholder", "qf_CableCarrierPlaceholder Tool"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.universalName);
        EXPECT_EQ(Placeholder::GetComponentName(c.discipline), c.universalName);
        EXPECT_EQ(Placeholder::GetToolName(c.discipline), c.toolName);
        const MCObjectHandle object = CreatePlaceholder(c.discipline, kAlongX);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(Param(object, "ComponentType"), "8");
        // Both out parameters start at values that differ from the expected ones, so the checks
        // pass only if GetType really writes them.
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType componentType = MEP::kComponentNone;
        EXPECT_TRUE(Placeholder::GetType(object, discipline, componentType));
        EXPECT_EQ(discipline, c.discipline);
        EXPECT_EQ(componentType, MEP::kPlaceholder);
        EXPECT_NE(Wrap(object, true), nullptr);
    }
    // Discipline 4 is none of the three in the table. The name look-ups answer it with an empty
    // text instead of falling back to one of the known types.
    EXPECT_EQ(Placeholder::GetComponentName(MEP::eDiscipline(4)), "");
    EXPECT_EQ(Placeholder::GetToolName(MEP::eDiscipline(4)), "");
}

TEST_F(PlaceholderWrapperTest, TheTypesDefaultRecordIsAPlaceholderWithoutComponentType) {
    // The type has to be defined before its format can be fetched. The format is the record that
    // holds the type's defaults, not an object placed in the drawing.
    ASSERT_TRUE(sdk.DefineCustomObject("QV_DuctPlaceholder", 2));
    const MCObjectHandle format = sdk.GetParametricFormat("QV_DuctPlaceholder");
    ASSERT_NE(format, nullptr);
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    // Starting from kElbow proves that GetType resets the component type. Had it started at
    // kComponentNone, an untouched parameter would pass as well.
    MEP::eComponentType componentType = MEP::kElbow;
    EXPECT_TRUE(Placeholder::GetType(format, discipline, componentType));
    EXPECT_EQ(discipline, MEP::kDucting);
    EXPECT_EQ(componentType, MEP::kComponentNone);
}

TEST_F(PlaceholderWrapperTest, OtherObjectsAreNoPlaceholders) {
    const MCObjectHandle segment = Create(MEP::kDucting, MEP::kSegment, kAlongX);
    // Four ways of not being a placeholder: no object at all, a bare path, a duct component of
    // another type, and a record format that belongs to none of the disciplines.
    const MCObjectHandle others[] = {nullptr, Path(kAlongX), segment,
                                     Doc().CreateRecordFormat("QV_Unrelated")};
    for (const MCObjectHandle other : others) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        // Set to a real component type, so that the check below shows GetType clearing it even
        // when it answers false.
        MEP::eComponentType componentType = MEP::kElbow;
        EXPECT_FALSE(Placeholder::GetType(other, discipline, componentType));
        EXPECT_EQ(componentType, MEP::kComponentNone);
        EXPECT_EQ(Wrap(other, true), nullptr);
    }
}

TEST_F(PlaceholderWrapperTest, CreateWithoutPathOrForAnotherDisciplineMakesNothing) {
    // Counted before anything is made. The path added further down accounts for the one extra
    // object expected at the end, so a half-made placeholder left on the layer would show up as a
    // second.
    const size_t before = LayerObjects().size();
    MCObjectHandle made = nullptr;
    InEvent([&] { made = Placeholder::Create(nullptr, MEP::kDucting); });
    EXPECT_EQ(made, nullptr);
    const MCObjectHandle path = Path(kAlongX);
    // The path is valid this time, so the unknown discipline alone is what makes Create return
    // null.
    InEvent([&] { made = Placeholder::Create(path, MEP::eDiscipline(4)); });
    EXPECT_EQ(made, nullptr);
    EXPECT_EQ(LayerObjects().size(), before + 1) << "only the path itself";
}

TEST_F(PlaceholderWrapperTest, GetAllFindsTheDisciplinesPlaceholders) {
    const MCObjectHandle pipe = CreatePlaceholder(MEP::kPiping, kAlongX);
    const MCObjectHandle duct = CreatePlaceholder(MEP::kDucting, kAlongX);
    const MCObjectHandle carrier = CreatePlaceholder(MEP::kElectrical, kAlongX);
    // A duct segment shares the discipline but not the component type. It must stay out of both
    // the unfiltered list and the ducting list.
    Create(MEP::kDucting, MEP::kSegment, kAlongX);
    // kDisciplineNone works as "no filter" here and collects all three disciplines. The vectors
    // are compared in order, so the sequence pipe, duct, carrier is part of what is checked.
    EXPECT_EQ(Placeholder::GetAll(MEP::kDisciplineNone, 3),
              (std::vector<MCObjectHandle>{pipe, duct, carrier}));
    EXPECT_EQ(Placeholder::GetAll(MEP::kDucting, 3), (std::vector<MCObjectHandle>{duct}));
    EXPECT_TRUE(Placeholder::GetAll(MEP::eDiscipline(4), 3).empty());
}

TEST_F(PlaceholderWrapperTest, ADegeneratePathIsNotRegenerated) {
    // The two lengths, 0.05 and 0.2, lie on either side of the guard's limit. The test calls
    // Regenerate itself because it needs the return code of that call.
    const MCObjectHandle shortest = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {0.05, 0, 0}}, {}, false);
    const MCObjectHandle longer = CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {0.2, 0, 0}}, {}, false);
    // The guard has to act before anything is written or drawn: besides the code -2, the checks
    // below expect no 3D polygon, a "Length" still at "0" and no control points.
    EXPECT_EQ(Regenerate(shortest), -2);
    EXPECT_TRUE(Drawn(shortest, ObjectKinds::Polygon3D).empty());
    EXPECT_EQ(Param(shortest, "Length"), "0");
    EXPECT_EQ(sdk.GetCustomControlPointCount(shortest), 0);

    EXPECT_EQ(Regenerate(longer), 0);
    // One 3D polygon is what a new placeholder draws, since its "Display" defaults to "1", the
    // model parts alone.
    EXPECT_EQ(Drawn(longer, ObjectKinds::Polygon3D).size(), 1u);
    EXPECT_NEAR(Real(longer, "Length"), 0.2, 1e-9);
}

TEST_F(PlaceholderWrapperTest, TheSizeTextFollowsTheDisciplineSettings) {
    // Every prefix, separator and suffix is a different text, so a mix-up between the round and
    // the rectangular settings shows in the result. For 200 round the parts join as "r", "Ø" if
    // the mark is on, "200", "s"; for 400 by 200 they join as "[", "400", "x", "200", "]", without
    // a mark even when it is switched on.
    ChangeSettings<DuctSettings>([](DuctSettings& settings) {
        settings.RoundDuctSizePrefix = "r";
        settings.RoundDuctSizeSuffix = "s";
        settings.RectDuctSizePrefix = "[";
        settings.RectDuctSizeSeparator = "x";
        settings.RectDuctSizeSuffix = "]";
    });
    const struct {
        const char* what;
        MEP::eDiscipline discipline;
        Overrides overrides;
        bool diameterMark;
        std::string size;
    } cases[] = {
        {"round duct", MEP::kDucting, kRoundDuct, false, "r200s"},
        {"round duct with the mark", MEP::kDucting, kRoundDuct, true, "rØ200s"},
        {"rectangular duct", MEP::kDucting, kRectangularDuct400x200, true, "[400x200]"},
        {"cable carrier never shows the mark",
         MEP::kElectrical,
         {{"Material", "Cable conduit"}, {"Width", "20"}},
         true,
         "20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The mark is switched before the placeholder is created, because the size text is written
        // from the settings in force when the object regenerates.
        ChangeSettings<DuctSettings>(
            [&](DuctSettings& settings) { settings.ShowDiameterSymbol = c.diameterMark; });
        const MCObjectHandle object = CreatePlaceholder(c.discipline, kAlongX, c.overrides);
        EXPECT_EQ(Param(object, "Size"), c.size);
    }
}

TEST_F(PlaceholderWrapperTest, TheDisplayChoosesThePlanAndTheModelParts) {
    // Display "0" draws the plan polygon alone, "1" the 3D polygon with its two loci, and "2" both
    // sets together. The loci go with the model part, which is why "0" has none.
    const struct {
        const char* display;
        size_t planPolygons;
        size_t modelPolygons;
        size_t loci;
    } cases[] = {{"0", 1, 0, 0}, {"1", 0, 1, 2}, {"2", 1, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        const MCObjectHandle object = CreatePlaceholder(MEP::kDucting, kAlongX, {{"Display", c.display}});
        EXPECT_EQ(Drawn(object, ObjectKinds::Polygon).size(), c.planPolygons);
        EXPECT_EQ(Drawn(object, ObjectKinds::Polygon3D).size(), c.modelPolygons);
        EXPECT_EQ(Drawn(object, ObjectKinds::Locus).size(), c.loci);
    }
}

TEST_F(PlaceholderWrapperTest, AVerticalPlaceholderGetsItsSymbolButNoPlanPolygon) {
    // The definitions need to be in the document under the very names the settings use below. Each
    // holds one circle 50 across, centred on its insertion point.
    for (const char* name : {"Rise", "Drop"}) {
        const MCObjectHandle definition = Doc().CreateSymbolDefinition(name);
        sdk.AddObjectToContainer(sdk.CreateOval({-25, 25}, {25, -25}), definition);
    }
    // Set before any placeholder is made, since the symbol is picked by name while the object
    // regenerates.
    ChangeSettings<DuctSettings>([](DuctSettings& settings) {
        settings.Symbol_Rise.Name = "Rise";
        settings.Symbol_Down.Name = "Drop";
    });
    const struct {
        // The direction comes from the order of the vertices: ending higher gives "Rise", ending
        // lower gives "Drop". The last two cases show the two conditions, as a horizontal path has
        // no symbol at any display and a vertical one has none when only the model is shown.
        const char* what;
        std::vector<WorldPt3> path;
        const char* display;
        const char* symbol;
    } cases[] = {
        {"up", {{100, 200, 0}, {100, 200, 3000}}, "2", "Rise"},
        {"down", {{100, 200, 3000}, {100, 200, 0}}, "0", "Drop"},
        {"horizontal", kAlongX, "2", ""},
        {"3D only", {{0, 0, 0}, {0, 0, 3000}}, "1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = CreatePlaceholder(MEP::kDucting, c.path, {{"Display", c.display}});
        const std::vector<HostObject*> symbols = Drawn(object, ObjectKinds::SymbolInstance);
        if (*c.symbol == '\0') {
            EXPECT_TRUE(symbols.empty());
            continue;
        }
        ASSERT_EQ(symbols.size(), 1u);
        EXPECT_EQ(symbols[0]->symbolDefinition->name, c.symbol);
        // Both vertical cases expect the same point. The symbol takes x and y from the path and
        // sits at height 0, even for the falling path, whose first vertex is at 3000.
        EXPECT_EQ(symbols[0]->matrix.offset, (WorldPt3{100, 200, 0}));
        // Seen from above, a vertical path shrinks to a point, so there is no line for the plan to
        // draw.
        EXPECT_TRUE(Drawn(object, ObjectKinds::Polygon).empty());
    }
}

TEST_F(PlaceholderWrapperTest, ElevationsAndSlopeComeFromThePathAndItsPlacement) {
    // The plan run is chosen so that the sloping length is a round 1000 for a rise of 100; it
    // comes to about 994.99. This also tells two readings of slope apart: rise over true length
    // gives 100 / 1000 = 0.1, while rise over plan run would give about 0.1005, far outside the
    // tolerance.
    const double run = std::sqrt(1000.0 * 1000.0 - 100.0 * 100.0);
    const MCObjectHandle object =
        CreatePlaceholder(MEP::kDucting, {{0, 0, 0}, {run, 0, 100}}, {{"Display", "2"}});
    EXPECT_NEAR(Real(object, "Length"), 1000, 1e-6);
    EXPECT_NEAR(Real(object, "Slope"), 0.1, 1e-9);
    // Only the difference of the two offsets is checked here; the absolute start height is covered
    // by the second placeholder below.
    EXPECT_NEAR(Real(object, "EndOffset") - Real(object, "StartOffset"), 100, 1e-9);
    EXPECT_NEAR(Real(object, "TopElevation"), 100, 1e-9);
    EXPECT_NEAR(Real(object, "BottomElevation"), 0, 1e-9);

    // The range starts at the path's first vertex: a path that keeps its height in its vertices, hanging
    // high above the object's origin, has its range up there, not down at the origin.
    const MCObjectHandle high =
        CreatePlaceholder(MEP::kDucting, {{0, 0, 2000}, {1000, 0, 2000}}, {{"Display", "1"}});
    // With both vertices at 2000 the path is level, so start, top and bottom all coincide at that
    // height.
    EXPECT_NEAR(Real(high, "StartOffset"), 2000, 1e-9);
    EXPECT_NEAR(Real(high, "TopElevation"), 2000, 1e-9);
    EXPECT_NEAR(Real(high, "BottomElevation"), 2000, 1e-9);
}

TEST_F(PlaceholderWrapperTest, AnInsulationOrLiningWithoutDefinitionIsDropped) {
    const MCObjectHandle duct = CreatePlaceholder(
        MEP::kDucting, kAlongX, {{"InsulationID", "7"}, {"LiningID", "9"}, {"InsulationThickness", "30"}});
    EXPECT_EQ(Param(duct, "InsulationID"), "-1");
    EXPECT_EQ(Param(duct, "LiningID"), "-1");
    EXPECT_EQ(Param(duct, "InsulationThickness"), "30") << "only the identifier is dropped";

    // The same unknown identifier as on the duct, so the discipline is the only difference that
    // can explain why it survives.
    const MCObjectHandle carrier = CreatePlaceholder(MEP::kElectrical, kAlongX, {{"InsulationID", "7"}});
    EXPECT_EQ(Param(carrier, "InsulationID"), "7") << "cable carriers ignore insulation";
}

TEST_F(PlaceholderWrapperTest, ThicknessesByRangeFollowTheOuterAndInnerSize) {
    // The definitions are local to this test and get their identifiers from Add, which is why the
    // ids are read only afterwards, when the overrides are built.
    sInsulation insulation;
    insulation.name = "Mineral wool";
    sLining lining;
    lining.name = "Acoustic";
    // The two thicknesses, 40 and 15, differ on purpose: if the insulation and lining look-ups
    // were swapped, both checks at the end would fail.
    TInsulationRanges insulationRanges{{0, 40, -1}};
    TInsulationRanges liningRanges{{0, 15, -1}};
    InEvent([&] {
        Insulation::Add(MEP::kDucting, insulation, insulationRanges);
        Lining::Add(MEP::kDucting, lining, liningRanges);
    });
    // A copy of the shared constant, extended with the identifiers and the two by-range switches.
    // No thickness is passed, so the values read back can only come from the range look-up.
    Overrides overrides = kRoundDuct;
    overrides.insert(overrides.end(), {{"InsulationID", std::to_string(insulation.id)},
                                       {"LiningID", std::to_string(lining.id)},
                                       {"InsulationThicknessByRange", "1"},
                                       {"LiningThicknessByRange", "1"}});
    const MCObjectHandle duct = CreatePlaceholder(MEP::kDucting, kAlongX, overrides);
    EXPECT_NEAR(Real(duct, "InsulationThickness"), 40, 1e-9);
    EXPECT_NEAR(Real(duct, "LiningThickness"), 15, 1e-9);
    // The wrapper reads the same object again, and the flag is asked for with both arguments
    // because insulation and lining each have a switch of their own in the record.
    const std::unique_ptr<Placeholder> full = Wrap(duct, false);
    EXPECT_TRUE(full->GetThicknessByRange(false));
    EXPECT_TRUE(full->GetThicknessByRange(true));
}

} // namespace
