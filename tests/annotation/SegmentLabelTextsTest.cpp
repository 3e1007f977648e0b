// The texts a segment label writes into its symbol's record: sizes by shape and mode with the label's and
// the settings' pieces, values in the units of the target's discipline.

#include "SegmentLabelFixture.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"

#include <utility>

namespace {

using namespace VWFC::Definitions;
using LabelOverrides = std::vector<std::pair<std::string, std::string>>;

using LabelFields = std::vector<std::pair<const char*, const char*>>;

// One row of a table: a target and a label are built from their overrides, then the label's fields
// are compared with the expected texts. A field that a row leaves out of "expected" goes
// unchecked, so a row names just the fields its point depends on.
struct LabelTextCase {
    const char* what;
    MEP::eDiscipline discipline;
    MEP::eComponentType kind;
    LabelOverrides target;
    LabelOverrides label;
    LabelFields expected;
};

class SegmentLabelTextsTest : public SegmentLabelFixture {
protected:
    void SetUp() override {
        SegmentLabelFixture::SetUp();
        // Pieces that tell the disciplines and shapes apart, litres per second with one decimal, metres per
        // second with two, Pa with one, marks shown.
        const auto units = [](MEPSettings& settings) {
            // Together with the test values these give easy texts: a flow of 500000000 mm³/s
            // divided by 1000000 is 500 l/s, and a velocity of 1500 mm/s is 1.5 m/s. The precision
            // is an upper bound on the decimals shown: two are set for the velocity, yet "1.5" is
            // expected, not "1.50".
            settings.Unit_Flow_Volume = eUnit_Volume_Liters;
            settings.Unit_Flow_Time = eUnit_Time_Second;
            settings.UnitPrecision_Flow = eUnitPrecision(1);
            settings.ShowUnitMark_Flow = true;
            settings.Unit_Velocity_Length = eUnit_Length_Meters;
            settings.Unit_Velocity_Time = eUnit_Time_Second;
            settings.UnitPrecision_Velocity = eUnitPrecision(2);
            settings.ShowUnitMark_Velocity = true;
            settings.Unit_Pressure = eUnit_Pressure_Pa;
            settings.UnitPrecision_Pressure = eUnitPrecision(1);
        };
        // Rectangular and round ducts get different brackets, so a size text shows which set of
        // pieces was read: "<400x200>" against "(250)". Without the diameter sign the round text
        // is the bare number between its brackets.
        ChangeSettings<DuctSettings>([&](DuctSettings& ducting) {
            units(ducting);
            ducting.RectDuctSizePrefix = "<";
            ducting.RectDuctSizeSeparator = "x";
            ducting.RectDuctSizeSuffix = ">";
            ducting.RoundDuctSizePrefix = "(";
            ducting.RoundDuctSizeSuffix = ")";
            ducting.ShowDiameterSymbol = false;
        });
        // Pipes have the diameter sign on, unlike ducts. It stands between the prefix and the
        // number, as in "PØ22p".
        ChangeSettings<PipingSettings>([&](PipingSettings& piping) {
            units(piping);
            piping.RoundPipeSizePrefix = "P";
            piping.RoundPipeSizeSuffix = "p";
            piping.ShowDiameterSymbol = true;
        });
        // Only the size pieces are changed here; the unit settings of this discipline stay as the
        // fixture leaves them. The cable carrier cases therefore expect only zeros for flow,
        // velocity and pressure drop.
        ChangeSettings<ElectricalSettings>([](ElectricalSettings& electrical) {
            electrical.RectDuctSizePrefix = "C";
            electrical.RectDuctSizeSeparator = "*";
            electrical.RectDuctSizeSuffix = "c";
        });
    }

    // Labels each case's target and compares the fields it names.
    template <size_t N> void ExpectTexts(const LabelTextCase (&cases)[N]) {
        for (const LabelTextCase& c : cases) {
            SCOPED_TRACE(c.what);
            // Each row gets its own target and label, so no row depends on the texts another one
            // wrote. The fields are compared with EXPECT, which lets the remaining fields and rows
            // run after a mismatch.
            const MCObjectHandle label = LabelOf(Target(c.discipline, c.kind, c.target), c.label);
            for (const auto& [field, text] : c.expected)
                EXPECT_EQ(Field(label, field), text) << field;
        }
    }
};

// Shape 0 is round and takes its diameter from "Width" alone. The material decides the inner size:
// 22 outside is 20 inside, which is how the cases tell the outer and inner fields apart in mode 1.
const LabelOverrides kLabelCopper22{{"Material", "Copper tube half hard"}, {"Shape", "0"}, {"Width", "22"}};
// Shape 1 is rectangular and needs both "Width" and "Height". In mode 1 its inner size is 398.8 by
// 198.8, that is 0.6 less on each side.
const LabelOverrides kLabelDuct400x200{
    {"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}};
// Raw parameter texts as the target holds them, before conversion to display units. They name
// neither material nor shape, so the same values can be added to a pipe or to a duct.
const LabelOverrides kLabelValues{
    {"Flow", "500000000"},    {"Velocity", "1500"},        {"PressureDrop", "120.25"}, {"Slope", "0.02"},
    {"TopElevation", "2900"}, {"BottomElevation", "2700"}, {"Length", "6000"}};

// Appends without replacing, so a name given in both lists occurs twice and the later entry has to
// win. Adding a width of 999 to the 400 × 200 duct relies on this to give "<999x200>". The first
// list is taken by value, which leaves the shared constants untouched.
LabelOverrides LabelWith(LabelOverrides values, const LabelOverrides& more) {
    values.insert(values.end(), more.begin(), more.end());
    return values;
}

// A rectangular size reads prefix, width, separator, height, suffix; a round one reads prefix,
// optional diameter sign, diameter, suffix. Each piece the label states replaces only that piece
// of the settings: the prefix "DN" turns "PØ22p" into "DNØ22p" and keeps the settings' suffix. The
// end fields are filled for transitions and are expected empty for a plain segment or a
// placeholder.
TEST_F(SegmentLabelTextsTest, SizeTextsByShapeModeAndPieces) {
    // Mode 0 writes the nominal size to the outer and inner fields alike, mode 1 writes the real
    // outer and inner sizes, and mode 2 leaves the pieces with no number between them. A width is
    // handled in steps: 999 is not listed but is a number, so it is shown; "wide" is no number, so
    // the material's first width, 150, stands in while the height stays 200; with no listed sizes
    // to fall back on, "wide" and "high" leave just "<x>".
    const LabelTextCase cases[] = {
        {"a round pipe in mode 1 with the diameter sign and no pieces of its own",
         MEP::kPiping,
         MEP::kSegment,
         kLabelCopper22,
         {{"DimensionString", "1"}},
         {{"Size_Outer_Start", "PØ22p"},
          {"Size_Inner_Start", "PØ20p"},
          {"Size_Outer_End", ""},
          {"Size_Inner_End", ""}}},
        {"a round pipe in mode 0 shows the nominal size",
         MEP::kPiping,
         MEP::kSegment,
         kLabelCopper22,
         {{"DimensionString", "0"}, {"Prefix", "DN"}},
         {{"Size_Outer_Start", "DNØ22p"}, {"Size_Inner_Start", "DNØ22p"}}},
        {"a mode that is no number reads as 0",
         MEP::kPiping,
         MEP::kSegment,
         kLabelCopper22,
         {{"DimensionString", "sizes"}},
         {{"Size_Outer_Start", "PØ22p"}}},
        {"another mode shows no size",
         MEP::kPiping,
         MEP::kSegment,
         kLabelCopper22,
         {{"DimensionString", "2"}},
         {{"Size_Outer_Start", "PØp"}}},
        {"a rectangular duct with the settings' pieces",
         MEP::kDucting,
         MEP::kSegment,
         kLabelDuct400x200,
         {},
         {{"Size_Outer_Start", "<400x200>"}, {"Material", "Galvanised rectangular duct"}}},
        {"the label's separator replaces only the separator",
         MEP::kDucting,
         MEP::kSegment,
         kLabelDuct400x200,
         {{"Separator", " by "}, {"DimensionString", "1"}},
         {{"Size_Outer_Start", "<400 by 200>"}, {"Size_Inner_Start", "<398.8 by 198.8>"}}},
        {"a round duct takes the round duct pieces and no separator",
         MEP::kDucting,
         MEP::kSegment,
         {{"Material", "Galvanised rectangular duct"}, {"Shape", "0"}, {"Width", "250"}},
         {{"Separator", "/"}},
         {{"Size_Outer_Start", "(250)"}}},
        {"a width the material does not list shows the size it states",
         MEP::kDucting,
         MEP::kSegment,
         LabelWith(kLabelDuct400x200, {{"Width", "999"}}),
         {},
         {{"Size_Outer_Start", "<999x200>"}}},
        {"a width that states no size shows the first width size",
         MEP::kDucting,
         MEP::kSegment,
         LabelWith(kLabelDuct400x200, {{"Width", "wide"}}),
         {},
         {{"Size_Outer_Start", "<150x200>"}}},
        {"a material without sizes shows the sizes as they state",
         MEP::kDucting,
         MEP::kSegment,
         LabelWith(kLabelDuct400x200, {{"Material", "No such material"}}),
         {},
         {{"Size_Outer_Start", "<400x200>"}, {"Material", "No such material"}}},
        {"a material without sizes leaves the pieces of sizes that state none alone",
         MEP::kDucting,
         MEP::kSegment,
         LabelWith(kLabelDuct400x200,
                   {{"Material", "No such material"}, {"Width", "wide"}, {"Height", "high"}}),
         {},
         {{"Size_Outer_Start", "<x>"}, {"Material", "No such material"}}},
        {"a rectangular transition writes its end sizes",
         MEP::kDucting,
         MEP::kTransition,
         LabelWith(kLabelDuct400x200, {{"EndWidth", "300"}, {"EndHeight", "250"}}),
         {},
         {{"Size_Outer_Start", "<400x200>"},
          {"Size_Outer_End", "<300x250>"},
          {"Size_Inner_End", "<300x250>"}}},
        {"a round transition writes its ends as one diameter",
         MEP::kPiping,
         MEP::kTransition,
         LabelWith(kLabelCopper22, {{"EndWidth", "15"}}),
         {{"DimensionString", "1"}, {"Separator", "/"}},
         {{"Size_Outer_End", "PØ15p"}, {"Size_Inner_End", "PØ13p"}}},
        {"a cable carrier is rectangular whatever its shape",
         MEP::kElectrical,
         MEP::kSegment,
         {{"Material", "Cable tray perforated"}, {"Shape", "0"}, {"Width", "200"}, {"Height", "60"}},
         {},
         {{"Size_Outer_Start", "C200*60c"}}},
        {"a placeholder reads as a component",
         MEP::kDucting,
         MEP::kPlaceholder,
         kLabelDuct400x200,
         {},
         {{"Size_Outer_Start", "<400x200>"}, {"Size_Outer_End", ""}}},
    };
    ExpectTexts(cases);
}

// The pressure drop of 120.25 lies exactly between two texts at one decimal and is expected as
// "120.2". The slope is held as a ratio and shown in percent, 0.02 becoming "2 %". Elevations and
// lengths come out as plain numbers without a mark.
TEST_F(SegmentLabelTextsTest, ValuesInTheUnitsOfTheDiscipline) {
    const LabelTextCase cases[] = {
        {"a pipe",
         MEP::kPiping,
         MEP::kSegment,
         LabelWith(kLabelCopper22, kLabelValues),
         {},
         {{"Flow", "500 l/s"},
          {"Velocity", "1.5 m/s"},
          {"PressureDrop", "120.2 Pa"},
          {"Slope", "2 %"},
          {"TopElevation", "2900"},
          {"BottomElevation", "2700"},
          {"Length", "6000"}}},
        {"a duct shows the velocity and pressure drop it holds",
         MEP::kDucting,
         MEP::kSegment,
         LabelWith(kLabelDuct400x200, kLabelValues),
         {},
         {{"Flow", "500 l/s"}, {"Velocity", "1.5 m/s"}, {"PressureDrop", "120.2 Pa"}}},
        {"a cable carrier has no flow, velocity or pressure drop",
         MEP::kElectrical,
         MEP::kSegment,
         {{"Material", "Cable tray perforated"},
          {"Width", "200"},
          {"Height", "60"},
          {"Slope", "0.02"},
          {"Length", "6000"}},
         {},
         {{"Flow", "0"}, {"Velocity", "0"}, {"PressureDrop", "0 Pa"}, {"Slope", "2 %"}, {"Length", "6000"}}},
    };
    ExpectTexts(cases);
}

TEST_F(SegmentLabelTextsTest, MarksFollowTheSettings) {
    // Changes two switches on top of what SetUp chose and leaves units and precision alone, so the
    // numbers stay 500 and 1.5 and only their marks go. It has to come before the label is made,
    // since the texts are read straight afterwards.
    ChangeSettings<PipingSettings>([](PipingSettings& piping) {
        piping.ShowUnitMark_Flow = false;
        piping.ShowUnitMark_Velocity = false;
    });
    const MCObjectHandle label =
        LabelOf(Target(MEP::kPiping, MEP::kSegment, LabelWith(kLabelCopper22, kLabelValues)));
    EXPECT_EQ(Field(label, "Flow"), "500");
    EXPECT_EQ(Field(label, "Velocity"), "1.5");
    EXPECT_EQ(Field(label, "PressureDrop"), "120.2 Pa") << "always with its mark";
}

TEST_F(SegmentLabelTextsTest, FamilyNamesAreLookedUp) {
    // The target refers to the type by the id returned here, written as text. Family and type have
    // different names, "Return Air" and "Return 1", so a lookup that mixed up the two would show.
    const int32_t id = AddFamilyType(MEP::kDucting, 1, "Return 1", "");
    const MCObjectHandle label =
        LabelOf(Target(MEP::kDucting, MEP::kSegment,
                       LabelWith(kLabelDuct400x200, {{"Family", "1"}, {"FamilyType", std::to_string(id)}})));
    EXPECT_EQ(Field(label, "FamilyName"), "Return Air");
    EXPECT_EQ(Field(label, "FamilyTypeName"), "Return 1");
}

// An air terminal has no material and belongs to no family: the names of ducting family 0 and of its type 0
// (both "Supply Air" among the default definitions) are not its own.
TEST_F(SegmentLabelTextsTest, AnAirTerminalHasNoMaterialAndNoFamily) {
    // Both names must exist for the empty texts below to mean anything. If family 0 had no name,
    // an empty field could come from a failed lookup instead of from the terminal having no
    // family.
    ASSERT_EQ(Families::GetName(MEP::kDucting, 0), "Supply Air");
    ASSERT_EQ(FamilyTypes::GetName(MEP::kDucting, 0, 0), "Supply Air");
    // Its shape reads as round, as the type has no "Shape".
    const MCObjectHandle terminal = sdk.CreateCustomObject("QV_AirTerminal", {500, 500, 0}, 0);
    Set(terminal, {{"Flow", "250000000"}}, false);
    // With no width to read, mode 0 finds no nominal size and leaves only the round duct's
    // brackets, while mode 1 writes the missing width as the number 0.
    for (const auto& [mode, size] : {std::pair{"0", "()"}, std::pair{"1", "(0)"}}) {
        SCOPED_TRACE(mode);
        const MCObjectHandle label = LabelOf(terminal, {{"DimensionString", mode}});
        EXPECT_EQ(Field(label, "Size_Outer_Start"), size);
        EXPECT_EQ(Field(label, "Material"), "");
        EXPECT_EQ(Field(label, "Flow"), "250 l/s");
        EXPECT_EQ(Field(label, "FamilyName"), "");
        EXPECT_EQ(Field(label, "FamilyTypeName"), "");
        // Removed so that the next mode starts with a new label as the only one on this terminal.
        sdk.DeleteObject(label);
    }
}

TEST_F(SegmentLabelTextsTest, NothingIsWrittenForATargetOfAnotherKind) {
    const MCObjectHandle other = sdk.CreateCustomObject("Stake Object", {}, 0);
    const MCObjectHandle label = LabelOf(other);
    // The fields belong to the placed symbol, so without an instance the checks below would say
    // nothing about what was written.
    ASSERT_NE(Instance(label), nullptr) << "the symbol is placed";
    // A field's default is its own name, which tells an untouched field from one written as empty,
    // as an air terminal's material is.
    EXPECT_EQ(Field(label, "Material"), "Material") << "the field keeps its default";
    EXPECT_EQ(Field(label, "Size_Outer_Start"), "Size_Outer_Start");
}

} // namespace
