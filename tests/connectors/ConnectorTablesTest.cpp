// The parameter and choice tables of the four connector types, row by row. The expected rows are written
// once with their place in each table (-1: absent), the way the types' documentation lists them.

#include "connectors/ConnectorParameterTables.h"
#include "support/ChoiceLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VWFC::PluginSupport::SParametricParamDef;
using Zeruzid::ComponentObjectTables;

// One parameter row as it should appear in up to four tables. Index 0 is duct, 1 pipe, 2
// electrical and 3 cable carrier in each array, and the tests pick the column with the same index
// that selects the entry in kTables. Where a place is -1 the other columns of that kind are not
// read, so a shortened list such as {R, R}, whose remaining elements become zero or null, is
// enough.
struct ExpectedRow {
    int place[4]; // in the duct, pipe, electrical and cable-carrier table
    const char* name;
    const char* label;
    EFieldStyle style[4];
    int16_t list[4];
    const char* defaults[4];
};

constexpr EFieldStyle S = 14; // static text
constexpr EFieldStyle P = 8;  // pop-up
constexpr EFieldStyle L = 7;  // length
constexpr EFieldStyle R = 3;  // real

// The sequence of these rows carries no meaning, because each is looked up by its place: Shape is
// row 1 of the duct table but row 2 of the others, and __Version is row 24, 24, 32 and 15. Within
// one column the places must run from 0 without gaps or repeats. A parameter added to the middle
// of a table therefore shifts the place of each row behind it in that column.
const ExpectedRow kRows[] = {
    {{0, 0, 0, 0}, "Class", "param_Class", {18, 18, 18, 18}, {}, {"", "", "", ""}},
    {{2, 1, 1, 1}, "OnPrevious", "param_UID", {S, S, S, S}, {}, {"", "", "", ""}},
    {{1, 2, 2, 2}, "Shape", "param_Shape", {P, P, P, P}, {128, 128, 128, 128}, {"0", "0", "0", "0"}},
    {{3, 3, 3, 3}, "Family", "param_Family", {S, S, S, S}, {}, {"", "", "", ""}},
    {{4, 4, 4, 4}, "FamilyType", "param_FamilyType", {S, S, S, S}, {}, {"", "", "", ""}},
    {{5, 5, 5, 5}, "System", "param_System", {S, S, S, S}, {}, {"", "", "", ""}},
    {{6, 6, 6, 6}, "__Family", "param_Family", {P, P, P, P}, {}, {"4", "12", "9", "9"}},
    {{7, 7, 7, 7}, "__SystemIndex", "param_System", {1, 1, 1, 1}, {}, {"-1", "-1", "-1", "-1"}},
    {{8, 8, 8, 8}, "Width", "param_Width", {L, L, L, L}, {}, {"0", "0", "0", "0"}},
    {{9, 9, 9, 9}, "Height", "param_Height", {L, L, L, L}, {}, {"0", "0", "0", "0"}},
    {{10, 10, 10, 10}, "Radius", "param_Radius", {L, L, L, L}, {}, {"0", "0", "0", "0"}},
    {{11, 11, 11, 11}, "ConnectorHeight", "param_ExtrusionHeight", {L, L, L, L}, {}, {"0", "0", "0", "0"}},
    {{12, 12, 12, 12}, "Primary", "param_Primary", {2, 2, 2, 2}, {}, {"false", "false", "false", "false"}},
    {{13, 13, 13, 13}, "Description", "param_Description", {4, 4, 4, 4}, {}, {"", "", "", ""}},
    {{14, 14, -1, -1}, "FlowFactor", "param_FlowFactor", {R, R}, {}, {"0", "0"}},
    {{15, 15, -1, -1}, "LossCoefficient", "param_LossCoefficient", {R, R}, {}, {"0", "0"}},
    {{16, 16, -1, -1}, "FlowConfiguration", "param_FlowConfiguration", {P, P}, {130, 130}, {"1", "1"}},
    {{17, 17, -1, -1}, "FlowDirection", "param_FlowDirection", {P, P}, {131, 131}, {"0", "0"}},
    {{18, 18, -1, -1}, "LossMethod", "param_LossMethod", {P, P}, {132, 132}, {"0", "0"}},
    {{19, 19, -1, -1}, "PressureDrop", "param_PressureDrop", {R, R}, {}, {"0", "0"}},
    {{20, 20, -1, -1}, "MinFlow", "param_MinFlow", {R, R}, {}, {"0", "0"}},
    {{21, 21, -1, -1}, "Flow", "param_Flow", {R, R}, {}, {"0", "0"}},
    {{22, 22, -1, -1}, "MaxFlow", "param_MaxFlow", {R, R}, {}, {"0", "0"}},
    {{-1, -1, 14, -1},
     "ApparentLoad_Balance",
     "param_ApparentLoad_Balance",
     {0, 0, P},
     {0, 0, 130},
     {"", "", "0"}},
    {{-1, -1, 15, -1}, "ApparentLoad_Phase1", "param_ApparentLoad_Phase1", {0, 0, R}, {}, {"", "", "0"}},
    {{-1, -1, 16, -1}, "ApparentLoad_Phase2", "param_ApparentLoad_Phase2", {0, 0, R}, {}, {"", "", "0"}},
    {{-1, -1, 17, -1}, "ApparentLoad_Phase3", "param_ApparentLoad_Phase3", {0, 0, R}, {}, {"", "", "0"}},
    {{-1, -1, 18, -1}, "RealLoad_Phase1", "param_RealLoad_Phase1", {0, 0, R}, {}, {"", "", "0"}},
    {{-1, -1, 19, -1}, "RealLoad_Phase2", "param_RealLoad_Phase2", {0, 0, R}, {}, {"", "", "0"}},
    {{-1, -1, 20, -1}, "RealLoad_Phase3", "param_RealLoad_Phase3", {0, 0, R}, {}, {"", "", "0"}},
    {{-1, -1, 21, -1}, "__LoadCategory", "param_LoadCategory", {0, 0, P}, {}, {"", "", "-1"}},
    {{-1, -1, 22, -1}, "LoadCategory", "param_LoadCategory", {0, 0, S}, {}, {"", "", ""}},
    {{-1, -1, 23, -1}, "NumPoles", "param_NumPoles", {0, 0, P}, {0, 0, 131}, {"", "", "1"}},
    {{-1, -1, 24, -1}, "PowerFactor", "param_PowerFactor", {0, 0, R}, {}, {"", "", "1"}},
    {{-1, -1, 25, -1}, "Voltage", "param_Voltage", {0, 0, R}, {}, {"", "", "0"}},
    {{-1, -1, 26, -1}, "PowerFactorState", "param_PowerFactorState", {0, 0, P}, {0, 0, 129}, {"", "", "0"}},
    {{23, 23, 27, 14}, "__OnID", "param_DoNotChange", {S, S, S, S}, {}, {"", "", "", ""}},
    {{-1, -1, 28, 16},
     "__CircuitTag_HAlign",
     "param_DoNotChange",
     {0, 0, S, P},
     {0, 0, 0, 132},
     {"", "", "2", "2"}},
    {{-1, -1, 29, 17},
     "__CircuitTag_VAlign",
     "param_DoNotChange",
     {0, 0, S, P},
     {0, 0, 0, 133},
     {"", "", "3", "3"}},
    {{-1, -1, 30, 18}, "__CircuitTag_PositionX", "param_DoNotChange", {0, 0, L, 10}, {}, {"", "", "0", "0"}},
    {{-1, -1, 31, 19}, "__CircuitTag_PositionY", "param_DoNotChange", {0, 0, L, 11}, {}, {"", "", "0", "0"}},
    {{24, 24, 32, 15},
     "__Version",
     "param_DoNotChange",
     {S, S, S, S},
     {},
     {"2023.04.01", "2023.04.01", "2023.04.01", "2023.04.01"}},
};

// What one connector type is expected to hold. The tables are kept by reference, so a test reads
// the real ones when it runs. The row count leaves out the closing row, and the choices leave out
// the closing entry.
struct TableCase {
    const char* what;
    const ComponentObjectTables& tables;
    const char* universalName;
    const char* localizedTable;
    size_t rows;
    std::vector<std::string> choices; // "list value table key", in order
};

// With false only the round shape is offered, which is what the pipe connector expects; the other
// three types pass true and get values 0, 1 and 2.
std::vector<std::string> ShapeChoices(bool all) {
    std::vector<std::string> shapes{"128 0 Global choice_Round"};
    if (all)
        shapes.insert(shapes.end(), {"128 1 Global param_Rectangular", "128 2 Global choice_Oval"});
    return shapes;
}

// Flattens the groups without sorting or removing anything, since the order of the result is
// itself compared.
std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// Shared by the duct and pipe types. List numbers count only within one type's tables: 130 is the
// flow configuration here, but the load balance in the electrical table, and 132 is the loss
// method here but the horizontal tag alignment for the cable carrier.
const std::vector<std::string> kFlow{
    "130 0 Global FlowConfig_Calculated",  "130 1 Global FlowConfig_Preset",
    "131 0 Global FlowDirection_In",       "131 1 Global FlowDirection_Out",
    "131 2 Global FlowDirection_Bi",       "132 0 Global LossMethod_Undefined",
    "132 1 Global LossMethod_Coefficient", "132 2 Global LossMethod_specific"};
const std::vector<std::string> kPowerFactor{"129 0 Global choice_Lagging", "129 1 Global choice_Leading"};
// The blanks at both ends separate the fields when a line is put together: "132 1" + kPalette +
// "292" gives list 132, value 1, this table and key 292. The table name contains blanks too, so
// such a line can be compared as a whole but not split at its blanks.
const std::string kPalette = " Vazavazerev/Strings/700 ObjInfo Palette.vwstrings ";

// The entries must stay in the column order of ExpectedRow, because EveryRowInItsPlace uses the
// index here as the column there. The strings and lists above have to be defined before this
// array: they are built at start-up in order of definition, and this initializer copies from them.
const TableCase kTables[] = {
    {"duct", Zeruzid::kDuctConnectorTables, "QV_DuctConnector", "DuctConnector", 25,
     Joined({ShapeChoices(true), kFlow})},
    {"pipe", Zeruzid::kPipeConnectorTables, "QV_PipeConnector", "PipeConnector", 25,
     Joined({ShapeChoices(false), kFlow})},
    {"electrical", Zeruzid::kElectricalConnectorTables, "QV_ElectricalConnector", "ElectricalConnector", 33,
     Joined({ShapeChoices(true),
             kPowerFactor,
             {"130 0 Global choice_Unbalanced", "130 1 Global choice_Balanced", "131 1 Global choice_1",
              "131 2 Global choice_2", "131 3 Global choice_3"}})},
    {"cable carrier", Zeruzid::kCableCarrierConnectorTables, "QV_CableCarrierConnector",
     "CableCarrierConnector", 20,
     Joined({ShapeChoices(true),
             kPowerFactor,
             {"132 1" + kPalette + "292", "132 2" + kPalette + "289", "132 3" + kPalette + "293",
              "133 1" + kPalette + "287", "133 2" + kPalette + "288", "133 3" + kPalette + "289",
              "133 4" + kPalette + "290", "133 5" + kPalette + "291"}})},
};

TEST(ConnectorTables, EveryRowInItsPlace) {
    // Counts by index instead of by element because the number is also needed to choose the column
    // in each expected row.
    for (size_t kind = 0; kind < std::size(kTables); ++kind) {
        const TableCase& c = kTables[kind];
        SCOPED_TRACE(c.what);
        const std::vector<SParametricParamDef>& rows = c.tables.parameters;
        // One more than the expected rows, for the nameless row that closes the table: 25 duct
        // parameters make 26 entries. A wrong size ends the test here, before rows are fetched by
        // place.
        ASSERT_EQ(rows.size(), c.rows + 1);
        EXPECT_STREQ(rows.back().name, ""); // the end of the table
        size_t present = 0;
        for (const ExpectedRow& expected : kRows) {
            // Has to come before the place is turned into an unsigned index, where -1 would become
            // a huge number.
            if (expected.place[kind] < 0)
                continue;
            ++present;
            SCOPED_TRACE(expected.name);
            const SParametricParamDef& row = rows.at(size_t(expected.place[kind]));
            EXPECT_STREQ(row.name, expected.name);
            EXPECT_STREQ(row.label.table, "Global");
            EXPECT_STREQ(row.label.key, expected.label);
            EXPECT_EQ(row.style, expected.style[kind]);
            // Rows that write {} for the lists expect 0 here, so a pop-up such as __Family must
            // name no choice list.
            EXPECT_EQ(row.choiceList, expected.list[kind]);
            // Both unit systems are held to the same default text.
            EXPECT_STREQ(row.metricDefault, expected.defaults[kind]);
            EXPECT_STREQ(row.imperialDefault, expected.defaults[kind]);
        }
        // Closes the gap left by looking up only expected rows. The names in kRows are all
        // different, so two of them cannot pass at one place; when this count equals the table's
        // size without its end, no row of the table has gone unchecked.
        EXPECT_EQ(present, c.rows);
    }
}

TEST(ConnectorTables, ChoicesInOrder) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.what);
        // Compares the complete lists, so a missing, additional or reordered choice fails as well
        // as a wrong text.
        EXPECT_EQ(ChoiceLines(c.tables), c.choices);
        // The choices end with an entry whose list number is 0, so 0 cannot serve as the number of
        // a real list.
        EXPECT_EQ(c.tables.choices.back().list, 0);
    }
}

TEST(ConnectorTables, PointObjectsResetWhenMoved) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.tables.universalName, c.universalName);
        EXPECT_STREQ(c.tables.definition.localizedName.table, c.localizedTable);
        EXPECT_STREQ(c.tables.definition.localizedName.key, "localized_name");
        const ParametricObjectBehaviour& behaviour = c.tables.definition.behaviour;
        EXPECT_EQ(behaviour.objectType, 0);
        EXPECT_TRUE(behaviour.resetOnMove);
        EXPECT_FALSE(behaviour.resetOnRotate);
        // The four wall flags share one check; a failure says that one of them is set, not which.
        EXPECT_FALSE(behaviour.wallInsertOnEdge || behaviour.wallBreak || behaviour.wallHideCaps ||
                     behaviour.wallInsertAnywhere);
    }
}

} // namespace
