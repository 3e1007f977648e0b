// The point-placed equipment types as the host defines them: their parameter tables and choices, their
// tools, the tool each type names, and the providers each type offers.

#include "EquipmentTypesFixture.h"
#include "equipment/EquipmentParameterTables.h"
#include "frame/QV_ISelectSimilarProvider.h"
#include "host/ExtensionTool.h"
#include "host/ProviderCursorHandles.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderShapePane.h"
#include "host/ProviderSpecialGroups.h"
#include "host/ProviderTagLabel.h"
#include "support/ToolDefinitionExpectations.h"

#include <algorithm>
#include <sstream>

namespace {

using Names = std::vector<std::string>;

// Holds the expected definitions of five equipment types as literal text and compares them with
// what the host reports. The table kTypes drives all the tests but the one on styles and defaults,
// which has its own cases; a loop takes one row at a time and names it in the trace, so a failure
// shows which type broke. Parameter rows come back through the type's extension, choice lists
// straight from the component's tables, and tools from the application by the names in kTypes. The
// tool test pairs its own table with kTypes by position, so the two must keep the same order.
struct TypeCase {
    const char* universalName;
    const char* tool;
    // Points at the component's own tables, because the choice test needs the raw list with its
    // closing entry.
    const Zeruzid::ComponentObjectTables* tables;
    // Compared as a whole list, so a missing, an extra or a swapped row fails the test.
    Names rows;
    // (list, value) of every choice, in order.
    std::vector<std::pair<int, std::string>> choices;
};

// The names of a text's words, in order.
Names Words(const std::string& text) {
    Names words;
    std::istringstream in(text);
    // Reading by >> skips runs of blanks and ends the loop when no word is left. Literals split
    // over several lines therefore need a blank at the end of a piece: "Symbol " and "Flow " give
    // two names, while "Symbol" and "Flow " would give SymbolFlow.
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The choices of the tables: the shape list (when there), `count` types, the alignment list.
std::vector<std::pair<int, std::string>> TypeChoices(int count, bool withShapes) {
    std::vector<std::pair<int, std::string>> choices;
    // The lists are appended in the order the tables hold them, since the comparison is ordered.
    // TypeChoices(6, true) gives 3 + 6 + 3 = 12 pairs, TypeChoices(12, false) gives 12 + 3 = 15,
    // and a count of 0 leaves list 129 out.
    if (withShapes)
        choices.insert(choices.end(), {{128, "0"}, {128, "1"}, {128, "2"}});
    for (int value = 0; value < count; ++value)
        choices.emplace_back(129, std::to_string(value));
    choices.insert(choices.end(), {{135, "0"}, {135, "1"}, {135, "2"}});
    return choices;
}

// Shared by the duct and the pipe accessory, so a row added to one of them alone needs a list of
// its own. It must stay above kTypes, whose initialiser reads it: objects in one source file are
// initialised in the order of their definitions.
const std::string kAccessoryRows =
    "Class UID Name Description Symbol_VAlign __ShowConnectors __ReloadConnectors "
    "Symbol Flow NumUnassignedConnectors __Version";

// Tool names are written out because they follow no single pattern, as "qf_Air Terminal Tool"
// shows beside "qf_DuctAccessory TOOL". Just the addresses of the component's tables are taken
// here; their contents are read when the tests run, so the order in which source files initialise
// does not matter.
const TypeCase kTypes[] = {
    {"QV_MechanicalEquipment", "qf_MechanicalEquipment TOOL", &Zeruzid::kMechanicalEquipmentTables,
     Words("Class UID Name Description CustomType Symbol_VAlign __ShowConnectors __ReloadConnectors Symbol "
           "Flow "
           "DuctGroupID NumUnassignedConnectors __Version"),
     TypeChoices(0, true)},
    {"QV_AirTerminal", "qf_Air Terminal Tool", &Zeruzid::kDuctAirTerminalTables,
     Words("Class UID Name Description Type CustomType AirFlowType Symbol_VAlign __ShowConnectors "
           "__ReloadConnectors Symbol Flow NumUnassignedConnectors Arrow_Left Arrow_Top Arrow_Bottom "
           "Arrow_Right "
           "Arrow_Offset Arrow_Length __Version"),
     TypeChoices(6, true)},
    {"QV_DuctAccessory", "qf_DuctAccessory TOOL", &Zeruzid::kDuctAccessoryTables, Words(kAccessoryRows),
     TypeChoices(0, true)},
    {"QV_PipeAccessory", "qf_PipeAccessory TOOL", &Zeruzid::kPipeAccessoryTables, Words(kAccessoryRows),
     TypeChoices(0, true)},
    {"QV_PlumbingFixture", "qf_PlumbingFixture TOOL", &Zeruzid::kPlumbingFixtureTables,
     Words("Class UID Name Description Type CustomType Symbol_VAlign __ShowConnectors __ReloadConnectors "
           "Symbol "
           "Flow NumUnassignedConnectors __Version"),
     TypeChoices(12, false)},
};

class EquipmentTypes : public EquipmentTypesFixture {
protected:
    // Returns a pointer into the caller's vector, or null when no row has the name. The vector
    // must outlive the pointer, which is why the tests keep the rows in a local variable instead
    // of passing a temporary.
    static const ParametricParameter* Row(const std::vector<ParametricParameter>& rows, const char* name) {
        const auto row =
            std::ranges::find_if(rows, [&](const ParametricParameter& p) { return p.name == name; });
        return row == rows.end() ? nullptr : &*row;
    }
};

TEST_F(EquipmentTypes, TablesHoldTheirRowsInOrder) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        const std::vector<ParametricParameter> rows = Extension(c.universalName)->GetParameters();
        Names names;
        for (const ParametricParameter& row : rows)
            names.push_back(row.name.GetStdString());
        // Names are gathered first and compared in one go, so a failure prints both complete
        // lists.
        EXPECT_EQ(names, c.rows);
        EXPECT_EQ(Extension(c.universalName)->GetUniversalName(), c.universalName);
        EXPECT_EQ(Extension(c.universalName)->GetVersion(), 1);
    }
}

// The rows every type shares, and the rows of one type, as a new object of the type gets them.
TEST_F(EquipmentTypes, RowsHaveTheirStylesAndDefaults) {
    struct RowCase {
        const char* universalName;
        const char* row;
        EFieldStyle style;
        const char* defaultValue;
    };
    // The mechanical equipment stands for the rows the types have in common; the other types add
    // rows of their own. The Type defaults are the last values of their lists: 5 of the six values
    // 0 to 5 for the air terminal, 11 of the twelve values 0 to 11 for the plumbing fixture.
    const RowCase kRows[] = {
        {"QV_MechanicalEquipment", "Class", 18, ""},
        {"QV_MechanicalEquipment", "UID", 1, "-1"},
        {"QV_MechanicalEquipment", "Symbol_VAlign", 8, "1"},
        {"QV_MechanicalEquipment", "__ShowConnectors", 2, "1"},
        {"QV_MechanicalEquipment", "__ReloadConnectors", 2, "0"},
        {"QV_MechanicalEquipment", "Symbol", 14, ""},
        {"QV_MechanicalEquipment", "Flow", 3, "0"},
        {"QV_MechanicalEquipment", "DuctGroupID", 4, ""},
        {"QV_MechanicalEquipment", "__Version", 14, "2023.04.01"},
        {"QV_AirTerminal", "Type", 8, "5"},
        {"QV_AirTerminal", "AirFlowType", 14, ""},
        {"QV_AirTerminal", "Arrow_Left", 2, "false"},
        {"QV_AirTerminal", "Arrow_Offset", 7, "350"},
        {"QV_AirTerminal", "Arrow_Length", 7, "250"},
        {"QV_PipeAccessory", "NumUnassignedConnectors", 1, "0"},
        {"QV_PlumbingFixture", "Type", 8, "11"},
        {"QV_PlumbingFixture", "CustomType", 4, ""},
    };
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(std::string(c.universalName) + " " + c.row);
        const std::vector<ParametricParameter> rows = Extension(c.universalName)->GetParameters();
        const ParametricParameter* row = Row(rows, c.row);
        // Stops the test here, since the next lines read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->style, c.style);
        // Both unit systems must hold the same text: an Arrow_Offset of 350 stays 350 and is not
        // converted for imperial documents.
        EXPECT_EQ(row->imperialDefault, c.defaultValue);
        EXPECT_EQ(row->metricDefault, c.defaultValue);
    }
}

// Every choice table holds the shape list, which no row uses, and the alignment list; the air terminal and
// the plumbing fixture their type list too.
TEST_F(EquipmentTypes, ChoiceTablesHoldTheirListsInOrder) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        const std::vector<VWFC::PluginSupport::SParametricParamChcsDef>& choices = c.tables->choices;
        // Must stop on an empty table, because back() on an empty vector is undefined.
        ASSERT_FALSE(choices.empty());
        EXPECT_EQ(choices.back().list, 0) << "the table ends with list 0";
        std::vector<std::pair<int, std::string>> listed;
        // Leaves out the closing entry with list 0. Adding 1 on the left avoids size() - 1, which
        // would wrap around to a huge number for an empty table.
        for (size_t i = 0; i + 1 < choices.size(); ++i)
            listed.emplace_back(choices[i].list, choices[i].value);
        EXPECT_EQ(listed, c.choices);
    }
    const std::vector<ParametricParameter> rows = Extension("QV_AirTerminal")->GetParameters();
    // The row's choices carry no closing entry, so the count is the six real types.
    ASSERT_EQ(Row(rows, "Type")->choices.size(), 6u);
    EXPECT_EQ(Row(rows, "Type")->choices.at(3).label, "Louvre");
    EXPECT_EQ(Row(rows, "Symbol_VAlign")->choices.at(0).label, "Top of bounding box");
}

TEST_F(EquipmentTypes, EveryLabelAndChoiceTextIsFound) {
    for (const TypeCase& c : kTypes)
        ExpectEveryLabelAndChoiceText(c.universalName);
    // Asked after the loop, so that the lookups of all five types have been made by then.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
    const std::vector<ParametricParameter> rows = Extension("QV_PlumbingFixture")->GetParameters();
    EXPECT_EQ(Row(rows, "Symbol")->label, "Symbol") << "the host's own name of symbols";
    // Position 11 is also the default of this row, so a new plumbing fixture starts as not
    // defined.
    EXPECT_EQ(Row(rows, "Type")->choices.at(11).label, "Not defined");
}

TEST_F(EquipmentTypes, TypesArePointObjectsResetWhenMovedAndNeverInWalls) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        const ParametricObjectSettings settings = Extension(c.universalName)->GetObjectSettings();
        EXPECT_FALSE(settings.localizedName.IsEmpty());
        // A type placed by a point has 0 here; the floor heating, which lies on a polygon path,
        // has 30.
        EXPECT_EQ(settings.behaviour.objectType, 0);
        EXPECT_TRUE(settings.behaviour.resetOnMove && settings.behaviour.resetOnRotate);
        // Joined by "or" inside EXPECT_FALSE, so a single wall flag that is set fails the test.
        EXPECT_FALSE(settings.behaviour.wallInsertOnEdge || settings.behaviour.wallBreak ||
                     settings.behaviour.wallHideCaps || settings.behaviour.wallInsertAnywhere);
    }
}

// Every tool answers its mode words as the connector tools do: the 2D cursor kept on the plane, screen hints
// and the planar context.
TEST_F(EquipmentTypes, ToolsDescribeThemselves) {
    struct ToolCase {
        const char* universalName;
        const char* icon;
        int16_t version;
    };
    // Must list the types in the order of kTypes, because the loop below takes both rows by the
    // same index: index 1 is the air terminal in both. The air terminal's tool has version 20, the
    // other four 22.
    const ToolCase kTools[] = {
        {"QV_MechanicalEquipment", "Zeruzid/Images/Tools/Tool_MechanicalEquipment.png", 22},
        {"QV_AirTerminal", "Zeruzid/Images/Tools/Tool_AirTerminal.png", 20},
        {"QV_DuctAccessory", "Zeruzid/Images/Tools/Tool_DuctAccessory.png", 22},
        {"QV_PipeAccessory", "Zeruzid/Images/Tools/Tool_PipeAccessory.png", 22},
        {"QV_PlumbingFixture", "Zeruzid/Images/Tools/Tool_PlumbingFixture.png", 22},
    };
    for (size_t i = 0; i < std::size(kTools); ++i) {
        const ToolCase& c = kTools[i];
        const TypeCase& type = kTypes[i];
        SCOPED_TRACE(type.tool);
        IExtensionTool* tool = app.FindExtensionTool(type.tool);
        ASSERT_NE(tool, nullptr);
        ExpectToolDefinition(tool->GetToolDefinition(), {c.universalName, c.icon, 1, c.version});
        EXPECT_EQ(tool->GetUniversalName(), type.tool);
        // One point completes the tool, which is why PlaceWithTool sends a single click.
        EXPECT_EQ(tool->GetToolEventSink()->GetStatus(), kToolStatus_OnePoint);
    }
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(EquipmentTypes, EachTypeNamesItsOwnTool) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        // This text must equal the name under which the tool itself is found, or the type would
        // point at no tool.
        EXPECT_EQ(app.ParametricTypes().ToolName(c.universalName), c.tool);
    }
}

TEST_F(EquipmentTypes, AClickPlacesOneObjectWithTheDefaults) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.tool);
        // Unequal, non-zero coordinates show a swapped or dropped axis. Objects from earlier
        // passes stay on the layer, but PlaceWithTool returns just the new ones, so the fifth pass
        // still expects one.
        const std::vector<MCObjectHandle> made = PlaceWithTool(c.tool, {1500, 700, 0});
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(sdk.GetParametricName(made.front()), c.universalName);
        EXPECT_EQ(made.front()->matrix.offset, (WorldPt3{1500, 700, 0}));
        EXPECT_EQ(Param(made.front(), "Symbol_VAlign"), "1");
        EXPECT_EQ(Param(made.front(), "__ShowConnectors"), "1");
        EXPECT_EQ(Param(made.front(), "__Version"), "2023.04.01");
    }
}

// Each provider is made on the first request and handed out again after.
TEST_F(EquipmentTypes, ProvidersAreMadeOnce) {
    const VWIID kProviders[] = {
        VazavaZerev::Extension::IID_ProviderShapePane, VazavaZerev::Extension::IID_ProviderSelectSimilar,
        VazavaZerev::Extension::IID_ProviderSpecialGroups, VazavaZerev::Extension::IID_ProviderCursorHandles,
        Zerazuzuro::Data::IID_ProviderTagLabel};
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        IExtensionParametric* extension = Extension(c.universalName);
        for (const VWIID& iid : kProviders) {
            IVWUnknown* first = extension->QueryProvider(iid);
            IVWUnknown* second = extension->QueryProvider(iid);
            // Checked before the comparison, because two null pointers would also be equal.
            ASSERT_NE(first, nullptr);
            EXPECT_EQ(first, second);
            // Both requests are released, one call for each. Holding the first until after the
            // comparison matters: if it were released earlier, a newly made provider could land at
            // the same address and look like the old one.
            first->Release();
            second->Release();
        }
    }
}

TEST_F(EquipmentTypes, SimilarEquipmentSharesNameAndSymbol) {
    for (const TypeCase& c : kTypes) {
        SCOPED_TRACE(c.universalName);
        IVWUnknown* provider =
            Extension(c.universalName)->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar);
        auto* similar = dynamic_cast<VazavaZerev::Extension::QV_ISelectSimilarProvider*>(provider);
        // The cast gives null for a missing provider as well as for one of another class, so this
        // one check covers both.
        ASSERT_NE(similar, nullptr);
        const TXStringArray expected{"Name", "Symbol"};
        EXPECT_EQ(similar->GetSubTypeParameters(), expected);
        EXPECT_EQ(similar->GetRecordParameters(), expected);
        // The cast took no reference of its own, so a single release matches the single request.
        provider->Release();
    }
}

} // namespace
