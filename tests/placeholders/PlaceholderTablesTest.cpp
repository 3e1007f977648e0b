// The parameter and choice tables of the three placeholder types, row by row. The expected rows are written
// once with their place in each table (-1: absent), the way the types' documentation lists them.

#include "placeholders/PlaceholderParameterTables.h"
#include "support/ChoiceLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using VWFC::PluginSupport::SParametricParamDef;
using Zeruzid::ComponentObjectTables;

// One parameter row as it must appear in up to three tables. The texts are compared by content and
// case, so "false", "False" and "0" count as different defaults. A list of 0 names no choice list,
// and the default has to hold for both the metric and the imperial column.
struct ExpectedRow {
    // The index is the position of the table in kTables, so both have to keep the same order:
    // pipe, duct, cable carrier.
    int place[3]; // in the pipe, duct and cable-carrier table
    const char* name;
    const char* table;
    const char* label;
    EFieldStyle style;
    int16_t list;
    const char* defaultValue;
};

constexpr const char* G = "Global";

// The cable carrier starts with three rows of its own, which moves the shared rows down by three:
// UID goes from 0 to 3, StartOffset from 3 to 6. Two places break the pattern. ComponentType and
// ConnectionType are swapped there, at 5 and 4 instead of 4 and 5. The three rows from
// InsulationThickness on stand at 39, 40, 41 for pipes but at 41, 39, 40 for ducts, and the
// carrier follows the duct with 44, 42, 43. A new row therefore means renumbering the places after
// it in every table that has it.
const ExpectedRow kRows[] = {
    {{-1, -1, 0}, "Type", G, "param_Type", 8, 130, "0"},
    {{-1, -1, 1}, "CableTrayHasCover", "CableCarrier", "param_CableTrayHasCover", 2, 0, "false"},
    {{-1, -1, 2}, "NumCompartments", G, "param_NumCompartments", 1, 0, "1"},
    {{0, 0, 3}, "UID", G, "param_UID", 1, 0, "-1"},
    {{1, 1, 5}, "ComponentType", G, "param_Type", 8, 150, "0"},
    {{2, 2, 4}, "ConnectionType", G, "param_ConnectionType", 8, 149, "0"},
    {{3, 3, 6}, "StartOffset", G, "param_StartOffset", 7, 0, "0"},
    {{4, 4, 7}, "EndOffset", G, "param_EndOffset", 7, 0, "0"},
    {{5, 5, 8}, "Slope", G, "param_Slope", 3, 0, "0"},
    {{6, 6, 9}, "TopElevation", G, "param_TopElevation", 7, 0, "0"},
    {{7, 7, 10}, "BottomElevation", G, "param_BottomElevation", 7, 0, "0"},
    {{8, 8, 11}, "ProfileRotation", G, "param_ProfileRotation", 20, 0, "0"},
    {{9, 9, 12}, "Family", G, "param_Family", 8, 0, "0"},
    {{10, 10, 13}, "strFamily", G, "param_Family", 14, 0, ""},
    {{11, 11, 14}, "FamilyType", G, "param_FamilyType", 8, 0, ""},
    {{12, 12, 15}, "strFamilyType", G, "param_FamilyType", 14, 0, ""},
    {{13, 13, 16}, "FamilyTypeAbbreviation", G, "param_FamilyTypeAbbreviation", 14, 0, ""},
    {{14, 14, 17}, "System", G, "param_System", 14, 0, ""},
    {{15, 15, 18}, "SystemAbbreviation", G, "param_SystemAbbreviation", 14, 0, ""},
    {{16, 16, 19}, "EquivalentDiameter", G, "param_EquivalentDiameter", 7, 0, "0"},
    {{17, 17, 20}, "LossCoefficient", G, "param_LossCoefficient", 3, 0, "0"},
    {{18, 18, 21}, "HydraulicDiameter", G, "param_HydraulicDiameter", 7, 0, "0"},
    {{19, 19, 22}, "Section", G, "param_Section", 21, 0, "0"},
    {{20, 20, 23}, "Area", G, "param_Area", 21, 0, "0"},
    {{21, 21, 24}, "__Flow", G, "param_Flow", 3, 0, "0"},
    {{22, 22, 25}, "Flow", G, "param_Flow", 3, 0, "0"},
    {{23, 23, 26}, "AdditionalFlow", G, "param_AdditionalFlow", 3, 0, "0"},
    {{24, 24, 27}, "Velocity", G, "param_Velocity", 3, 0, "0"},
    {{25, 25, 28}, "Friction", G, "param_Friction", 3, 0, "0"},
    {{26, 26, 29}, "FrictionFactor", G, "param_FrictionFactor", 3, 0, "0"},
    {{27, 27, 30}, "PressureLoss", G, "param_PressureLoss", 3, 0, "0"},
    {{28, 28, 31}, "PressureDrop", G, "param_PressureDrop", 3, 0, "0"},
    {{29, 29, 32}, "VelocityPressure", G, "param_VelocityPressure", 3, 0, "0"},
    {{30, 30, 33}, "ReynoldsNumber", G, "param_ReynoldsNumber", 3, 0, "0"},
    {{31, 31, 34}, "FlowState", G, "param_FlowState", 8, 134, "0"},
    {{32, 32, 35}, "Material", G, "param_Material", 8, 0, ""},
    {{33, 33, 36}, "Shape", G, "param_Shape", 8, 128, "0"},
    {{34, 34, 37}, "Size", G, "param_Size", 14, 0, ""},
    {{35, 35, 38}, "Width", "global", "param_NominalWidth", 8, 0, ""},
    {{36, 36, 39}, "LockWidth", G, "param_LockWidth", 2, 0, "0"},
    {{37, 37, 40}, "Height", G, "param_NominalHeight", 8, 0, ""},
    {{38, 38, 41}, "LockHeight", G, "param_LockHeight", 2, 0, "0"},
    {{39, 41, 44}, "InsulationThickness", G, "param_Thickness", 7, 0, "0"},
    {{40, 39, 42}, "InsulationThicknessByRange", G, "param_ThicknessByRange", 2, 0, "0"},
    {{41, 40, 43}, "LiningThicknessByRange", G, "param_ThicknessByRange", 2, 0, "0"},
    {{42, 42, 45}, "InsulationID", G, "param_DoNotChange", 1, 0, "-1"},
    {{43, 43, 46}, "LiningID", G, "param_DoNotChange", 1, 0, "-1"},
    {{44, 44, 47}, "LiningThickness", G, "param_Thickness", 7, 0, "0"},
    {{45, 45, 48}, "Length", G, "param_Length", 7, 0, "0"},
    {{46, 46, 49}, "Class", G, "param_Class", 18, 0, ""},
    {{47, 47, 50}, "Display", "Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings", "1", 8, 133, "1"},
    {{48, 48, 51},
     "ShowDirection",
     "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings",
     "254",
     2,
     0,
     "False"},
    {{49, 49, 52}, "__DirectionIsReversed", G, "param_DoNotChange", 2, 0, "False"},
    {{50, 50, 53}, "__Version", G, "param_DoNotChange", 14, 0, "2023.04.01"},
    {{51, 51, 54}, "InheritConnectorSettings", G, "param_InheritConnectorSettings", 2, 0, "0"},
    {{52, 52, 55}, "ConstraintConnectorDirection", G, "param_ConstraintConnectorDirection", 2, 0, "0"},
};

// List 128 is the one the Shape row names, so its default "0" stands for the entry choice_Round.
// No row in kRows refers to list 129, yet the three tables all have to contain it.
const std::vector<std::string> kShapesAndKinds{
    "128 0 Global choice_Round",        "128 1 Global param_Rectangular",
    "128 2 Global choice_Oval",         "129 0 PipeSegment localized_name",
    "129 1 PipeElbow localized_name",   "129 2 PipeTransition localized_name",
    "129 3 PipeJunction localized_name"};
// Present for the cable carrier alone, as is the Type row that names list 130.
const std::vector<std::string> kCarriers{"130 0 CableCarrier CableTray", "130 1 CableCarrier CableLadder",
                                         "130 2 CableCarrier CableTrunking", "130 3 CableCarrier CableBasket",
                                         "130 4 CableCarrier CableConduit"};
// A default is the value in the second column: Display names list 133 with default "1", which is
// the entry with key 2. Values need not be consecutive, as list 150 goes from 6 to 8, so an
// entry's position cannot stand in for its value.
const std::vector<std::string> kRest{"133 0 Vazavazerev/Strings/2108 2D-3D Strings.vwstrings 1",
                                     "133 1 Vazavazerev/Strings/2108 2D-3D Strings.vwstrings 2",
                                     "133 2 Global param_Hybrid",
                                     "134 0 Global FlowState_Unknown",
                                     "134 1 Global FlowState_Laminar",
                                     "134 2 Global FlowState_Transition",
                                     "134 3 Global FlowState_Turbulent",
                                     "149 0 Global param_Tee",
                                     "149 1 Global param_Tap",
                                     "150 0 MEPSettings UnknownComponent",
                                     "150 1 MEPSettings SegmentComponent",
                                     "150 2 MEPSettings SegmentGroupComponent",
                                     "150 3 MEPSettings FlexibleComponent",
                                     "150 4 MEPSettings ElbowComponent",
                                     "150 5 MEPSettings TransitionComponent",
                                     "150 6 MEPSettings JunctionComponent",
                                     "150 8 MEPSettings Placeholder"};

// Appends the parts in the order given, without sorting or dropping duplicates. The result is
// compared entry by entry, so the order of the arguments is part of the expectation.
std::vector<std::string> Joined(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    for (const auto& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

struct TableCase {
    const char* what;
    // Only a reference is bound while kTables is set up, and the contents are first read when a
    // test runs. The order in which the tables and this array are initialized across source files
    // therefore does not matter.
    const ComponentObjectTables& tables;
    const char* universalName;
    const char* localizedTable;
    // Counts the real parameters, without the closing row: 53 stands for a table of 54 entries.
    size_t rows;
    std::vector<std::string> choices; // "list value table key", in order
};

// Joined copies the choice lists while this array is initialized, so they have to be defined above
// it in this file. The cable carrier has 56 rows, the 53 shared ones and its three own, and its
// carriers go between lists 129 and 133.
const TableCase kTables[] = {
    {"pipe", Zeruzid::kPipePlaceholderTables, "QV_PipePlaceholder", "PipePlaceholder", 53,
     Joined({kShapesAndKinds, kRest})},
    {"duct", Zeruzid::kDuctPlaceholderTables, "QV_DuctPlaceholder", "DuctPlaceholder", 53,
     Joined({kShapesAndKinds, kRest})},
    {"cable carrier", Zeruzid::kCableCarrierPlaceholderTables, "QV_CablecarrierPlaceholder",
     "CableCarrierPlaceholder", 56, Joined({kShapesAndKinds, kCarriers, kRest})},
};

// Works from the expected rows to the table: each looks up its place and compares all fields
// there. The size check and the final count close the gap in the other direction, so that a table
// row without an expectation is noticed too.
TEST(PlaceholderTables, EveryRowInItsPlace) {
    for (size_t kind = 0; kind < std::size(kTables); ++kind) {
        const TableCase& c = kTables[kind];
        SCOPED_TRACE(c.what);
        const std::vector<SParametricParamDef>& rows = c.tables.parameters;
        // Stops the test on a wrong size, since the places would then be shifted or out of range
        // and each following row would report a failure of its own.
        ASSERT_EQ(rows.size(), c.rows + 1);
        EXPECT_STREQ(rows.back().name, ""); // the end of the table
        size_t present = 0;
        for (const ExpectedRow& expected : kRows) {
            // Has to come before the conversion to size_t below, which would turn -1 into a huge
            // index and make at() throw.
            if (expected.place[kind] < 0)
                continue;
            ++present;
            SCOPED_TRACE(expected.name);
            const SParametricParamDef& row = rows.at(size_t(expected.place[kind]));
            EXPECT_STREQ(row.name, expected.name);
            EXPECT_STREQ(row.label.table, expected.table);
            EXPECT_STREQ(row.label.key, expected.label);
            EXPECT_EQ(row.style, expected.style);
            EXPECT_EQ(row.choiceList, expected.list);
            EXPECT_STREQ(row.metricDefault, expected.defaultValue);
            EXPECT_STREQ(row.imperialDefault, expected.defaultValue);
        }
        // The names in kRows are all different, so two expected rows cannot both match one place.
        // If the count equals the number of rows and every comparison holds, each row of the table
        // has been checked once.
        EXPECT_EQ(present, c.rows);
    }
}

TEST(PlaceholderTables, ChoicesInOrder) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.what);
        // Compares the whole list at once, so a missing, additional or moved choice fails as well
        // as a changed one.
        EXPECT_EQ(ChoiceLines(c.tables), c.choices);
        // The choices end with an entry of list 0. The expected lines contain no such entry, so
        // ChoiceLines has to leave it out and it is checked here separately.
        EXPECT_EQ(c.tables.choices.back().list, 0);
    }
}

TEST(PlaceholderTables, PathObjectsKeptWhenMovedOrTurned) {
    for (const TableCase& c : kTables) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.tables.universalName, c.universalName);
        EXPECT_STREQ(c.tables.definition.localizedName.table, c.localizedTable);
        EXPECT_STREQ(c.tables.definition.localizedName.key, "localized_name");
        // These flags and the object type are the same for the three placeholder types, so they
        // are written here once and not in TableCase.
        const ParametricObjectBehaviour& behaviour = c.tables.definition.behaviour;
        EXPECT_EQ(behaviour.objectType, 40);
        // The flags are joined with "or", so one that is set is enough to fail, though the message
        // does not tell which.
        EXPECT_FALSE(behaviour.resetOnMove || behaviour.resetOnRotate);
        EXPECT_FALSE(behaviour.wallInsertOnEdge || behaviour.wallBreak || behaviour.wallHideCaps ||
                     behaviour.wallInsertAnywhere);
    }
}

} // namespace
