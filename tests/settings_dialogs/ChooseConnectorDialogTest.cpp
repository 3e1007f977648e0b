// The connector chooser as a user meets it: one row per connector, coloured by how it suits the system,
// the single free connector chosen without asking, the marked rows answered in list order, and nothing
// answered on Cancel.

#include "definitions/Families.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_ChooseConnector.h"
#include "settings_dialogs/ChooserFixture.h"

#include <cstring>
#include <gmock/gmock.h>

namespace {

using ConnectorChooser = VWFC::VWUI::CMEPSettingsDialog_ChooseConnector;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::sSystem;

// Kinds handed to Place. The tests pair kDuct with MEP::kDucting and kPipe with MEP::kPiping,
// except where a pipe connector is listed without a discipline.
constexpr const char* kDuct = "QV_DuctConnector";
constexpr const char* kPipe = "QV_PipeConnector";

// Each channel is an 8-bit value times 256, so full red is 65280 and not 65535. RowColor's result
// is compared exactly, so the scale matters as much as the hue.
const TRGBColor kGreen{0, 128 * 256, 18 * 256};
const TRGBColor kOrange{255 * 256, 102 * 256, 51 * 256};
const TRGBColor kRed{255 * 256, 0, 0};

// Each test places connectors, passes them to Run with the system to fit, and then checks three
// things: the result, the connectors answered, and the list as recorded at closing. Cell, RowColor
// and OkEnabled need the open dialog and belong inside a responder; Lines reads the closed
// dialog's record and belongs after Run.
class ChooseConnectorDialog : public ChooserFixture {
protected:
    // Places a connector whose family and system are stored as text. A systemIndex of -1, the
    // default, stands for a connector in no system. The entries of `more` are appended after these
    // two values.
    MCObjectHandle Connector(const char* kind, int32_t family, int32_t systemIndex = -1,
                             const Overrides& more = {}) {
        Overrides values{{"__Family", std::to_string(family)},
                         {"__SystemIndex", std::to_string(systemIndex)}};
        values.insert(values.end(), more.begin(), more.end());
        return Place(kind, values);
    }

    // Looks the name up from the system's own family and family type, so the expected cell text
    // follows the definitions and is not spelled out in the tests.
    static std::string FamilyTypeName(MEP::eDiscipline discipline, const sSystem& system) {
        return VWFC::Definitions::FamilyTypes::GetName(discipline, system.family, system.familyType)
            .GetStdString();
    }

    // Runs the chooser; the user acts through the responder when one is given. Answers the result and
    // fills `chosen` with what the chooser answers.
    int16_t Run(const std::vector<MCObjectHandle>& connectors, MEP::eDiscipline discipline,
                const sSystem& system, std::vector<MCObjectHandle>& chosen,
                Standin::DialogResponder responder = nullptr) {
        // Without a responder nothing is registered here, which lets a test register its own
        // beforehand and check afterwards whether it was used.
        if (responder)
            app.Dialogs().RespondTo("ChooseConnector", std::move(responder));
        ConnectorChooser chooser(connectors, discipline, system);
        const int16_t result = chooser.RunDialogLayout("");
        // Read whatever the result was, so that a test can also see what a cancelled chooser
        // answers.
        chosen = chooser.GetConnectors();
        return result;
    }

    // The list's lines as the user saw them when the chooser closed, of one kind ("row", "column").
    std::vector<std::string> Lines(const char* kind) {
        // Looks at the last dialog shown, so a Run must have come first. `rfind(prefix, 0) == 0`
        // is a starts-with test, and the kind and its space are cut off: "row no <Invisible> |
        // ..." comes back as "no <Invisible> | ...".
        std::vector<std::string> lines;
        for (const Standin::DialogControlRecord& control : app.Dialogs().Shown().back().controls)
            if (control.id == ConnectorChooser::kConnectorList)
                for (const std::string& line : control.details)
                    if (line.rfind(std::string(kind) + " ", 0) == 0)
                        lines.push_back(line.substr(std::strlen(kind) + 1));
        return lines;
    }

    static std::string Cell(DialogUser& user, int32_t row, int32_t column) {
        TXString text;
        user.Browser(ConnectorChooser::kConnectorList)->GetItemText(row, column, text);
        return text.GetStdString();
    }

    // Answers the colour of column 0 and expects the other columns to share it, so one value can
    // stand for the row. A differing cell is reported with its row and column, and the check goes
    // on.
    static TRGBColor RowColor(DialogUser& user, int32_t row) {
        Standin::ListBrowser* list = user.Browser(ConnectorChooser::kConnectorList);
        TRGBColor color;
        list->GetItemTextColor(row, 0, color);
        for (int32_t column = 1; column < list->GetColumnCount(); ++column) {
            TRGBColor other;
            list->GetItemTextColor(row, column, other);
            EXPECT_EQ(other, color) << "row " << row << " column " << column;
        }
        return color;
    }

    static bool OkEnabled(DialogUser& user) { return Enabled(user, kDefaultButtonID); }
};

// The system has family 0 and the connectors families 1, 0 and 2, so just the middle one is free.
// The chooser then marks it and closes with OK during set-up.
TEST_F(ChooseConnectorDialog, TheOneFreeConnectorIsMarkedAndConfirmedAtSetUp) {
    const sSystem heating = System(MEP::kPiping, "Heating", 0);
    const MCObjectHandle free = Connector(kPipe, 0);
    const std::vector<MCObjectHandle> connectors{Connector(kPipe, 1), free, Connector(kPipe, 2)};
    // This responder fails the test if it runs. It must still be waiting after the run, hence the
    // count of 1 below.
    app.Dialogs().RespondTo("ChooseConnector", [](DialogUser&) { ADD_FAILURE() << "the user was asked"; });

    std::vector<MCObjectHandle> chosen;
    EXPECT_EQ(Run(connectors, MEP::kPiping, heating, chosen), kDialogResult_OK);
    EXPECT_THAT(chosen, ElementsAre(free));
    EXPECT_EQ(app.Dialogs().WaitingResponders(), 1u);
    EXPECT_EQ(app.Dialogs().Shown().back().closedBy, "OK");
    // The list is filled and marked even though the user never acts: the chosen row has the
    // Checkmark image and the others the Invisible one.
    const std::vector<std::string> rows = Lines("row");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("no <Invisible> | ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("* yes <Checkmark> | ", 0), 0u) << rows[1];
    EXPECT_EQ(rows[2].rfind("no <Invisible> | ", 0), 0u) << rows[2];
}

TEST_F(ChooseConnectorDialog, SeveralFreeWaitForTheUserAndAnswerTheMarkedRowsInListOrder) {
    const sSystem heating = System(MEP::kPiping, "Heating", 0);
    const sSystem other = System(MEP::kPiping, "Cooling", 0);
    // Rows 0 and 1 are both free, one by the system's family 0 and one by the undefined family 12,
    // so the chooser has no single candidate and starts with nothing marked.
    const std::vector<MCObjectHandle> connectors{Connector(kPipe, 0), Connector(kPipe, 12),
                                                 Connector(kPipe, 0, other.id), Connector(kPipe, 3)};
    std::vector<MCObjectHandle> chosen;
    const int16_t result = Run(connectors, MEP::kPiping, heating, chosen, [](DialogUser& user) {
        EXPECT_FALSE(OkEnabled(user));
        // Row 2 belongs to another system and can still be marked. It is clicked before row 0, so
        // the expected answer of row 0 and then row 2 shows that list order counts, not click
        // order.
        EXPECT_TRUE(user.ClickCell(ConnectorChooser::kConnectorList, 2, ConnectorChooser::kUseColumn));
        EXPECT_TRUE(user.IsOpen()); // a click in the list does not confirm the chooser
        EXPECT_TRUE(OkEnabled(user));
        EXPECT_TRUE(user.ClickCell(ConnectorChooser::kConnectorList, 0, ConnectorChooser::kUseColumn));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_THAT(chosen, ElementsAre(connectors[0], connectors[2]));
}

TEST_F(ChooseConnectorDialog, RowsAreColouredByHowTheyFitTheSystem) {
    const sSystem heating = System(MEP::kPiping, "Heating", 0);
    const sSystem cooling = System(MEP::kPiping, "Cooling", 0);
    const sSystem gas = System(MEP::kPiping, "Gas", 11);
    // An empty name here would make the expected cells look like those of a connector without a
    // system, and the comparison would prove nothing.
    ASSERT_FALSE(FamilyTypeName(MEP::kPiping, cooling).empty());
    ASSERT_FALSE(FamilyTypeName(MEP::kPiping, gas).empty());
    // The family decides first: a foreign family is red even when the connector has a system of
    // its own. With a fitting family, an existing other system makes the row orange, while an
    // index that matches no system, such as 999, counts as none and stays green.
    const struct {
        const char* name;
        int32_t family;
        int32_t systemIndex;
        TRGBColor color;
        std::string system;
        std::string familyType;
    } cases[] = {
        {"the system's family, no system", 0, -1, kGreen, "", ""},
        {"the undefined family, no system", 12, -1, kGreen, "", ""},
        {"the system's family, a system that is gone", 0, 999, kGreen, "", ""},
        {"the system's family, in another system", 0, cooling.id, kOrange, "Cooling",
         FamilyTypeName(MEP::kPiping, cooling)},
        {"another family", 5, -1, kRed, "", ""},
        {"another family, in its own system", 11, gas.id, kRed, "Gas", FamilyTypeName(MEP::kPiping, gas)},
    };
    std::vector<MCObjectHandle> connectors;
    // The case name is also stored as the description, so column 1 shows that the rows kept the
    // order of the table.
    for (const auto& c : cases)
        connectors.push_back(Connector(kPipe, c.family, c.systemIndex, {{"Description", c.name}}));

    std::vector<MCObjectHandle> chosen;
    // Three of the six rows are free, so the chooser does not confirm itself and the responder
    // gets to read the open list.
    Run(connectors, MEP::kPiping, heating, chosen, [&](DialogUser& user) {
        for (size_t row = 0; row < std::size(cases); ++row) {
            const auto& c = cases[row];
            SCOPED_TRACE(c.name);
            const int32_t r = int32_t(row);
            EXPECT_EQ(RowColor(user, r), c.color);
            EXPECT_EQ(Cell(user, r, 1), c.name);
            EXPECT_EQ(Cell(user, r, 2),
                      VWFC::Definitions::Families::GetName(MEP::kPiping, c.family).GetStdString());
            EXPECT_EQ(Cell(user, r, 3), c.familyType);
            EXPECT_EQ(Cell(user, r, 4), c.system);
        }
        user.Cancel();
    });
    // Checks caption, key, width and type of each column, in order; the Use column also maps its
    // two values to images.
    EXPECT_THAT(Lines("column"),
                ElementsAre("Use [Use] width 100, type 3, choices: no=Invisible yes=Checkmark",
                            "Description [Description] width 100, type 0",
                            "Family [Family] width 150, type 0", "Family type [FamilyType] width 150, type 0",
                            "System [System] width 150, type 0"));
    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    EXPECT_EQ(shown.title, TXResStr("MEPConnector", "SelectConnectors"));
    EXPECT_EQ(shown.savedCategory.GetStdString(), "Zeruzid/MEPSettings");
    EXPECT_EQ(shown.savedTag.GetStdString(), "ChooseConnector");
}

TEST_F(ChooseConnectorDialog, DuctRowsShowTheFlowAsStored) {
    const sSystem supply = System(MEP::kDucting, "Supply", 0);
    // Columns 2 to 4 hold direction, configuration and flow, which moves the family from column 2
    // in a piping list to column 5 here. Stored direction 2 reads as Bi and 0 as In; configuration
    // 1 reads as Preset and 0 as Calculated.
    const std::vector<MCObjectHandle> connectors{
        Connector(kDuct, 0, -1, {{"FlowDirection", "2"}, {"FlowConfiguration", "1"}, {"Flow", "1234.5"}}),
        Connector(kDuct, 4, -1, {{"FlowDirection", "0"}, {"FlowConfiguration", "0"}})};
    std::vector<MCObjectHandle> chosen;
    Run(connectors, MEP::kDucting, supply, chosen, [](DialogUser& user) {
        EXPECT_EQ(Cell(user, 0, 2), TXResStr("Global", "FlowDirection_Bi").GetStdString());
        EXPECT_EQ(Cell(user, 0, 3), TXResStr("Global", "FlowConfig_Preset").GetStdString());
        // The flow is the stored number in the host's own number format, with no conversion in
        // between.
        EXPECT_EQ(Cell(user, 0, 4), gSDK->NumberToText(1234.5).GetStdString());
        EXPECT_EQ(Cell(user, 1, 2), TXResStr("Global", "FlowDirection_In").GetStdString());
        EXPECT_EQ(Cell(user, 1, 3), TXResStr("Global", "FlowConfig_Calculated").GetStdString());
        EXPECT_EQ(Cell(user, 1, 5), VWFC::Definitions::Families::GetName(MEP::kDucting, 4).GetStdString());
        user.Cancel();
    });
    std::vector<std::string> keys;
    for (const std::string& line : Lines("column"))
        keys.push_back(line.substr(line.find('[') + 1, line.find(']') - line.find('[') - 1));
    EXPECT_THAT(keys, ElementsAre("Use", "Description", "direction", "configuration", "Flow", "Family",
                                  "FamilyType", "System"));
}

TEST_F(ChooseConnectorDialog, CancelAnswersNothingWhateverWasMarked) {
    const sSystem heating = System(MEP::kPiping, "Heating", 0);
    // Two free connectors keep the chooser open; a single one would be confirmed before Cancel
    // could be pressed.
    const std::vector<MCObjectHandle> connectors{Connector(kPipe, 0), Connector(kPipe, 0)};
    std::vector<MCObjectHandle> chosen;
    const int16_t result = Run(connectors, MEP::kPiping, heating, chosen, [](DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(ConnectorChooser::kConnectorList, 0, ConnectorChooser::kUseColumn));
        EXPECT_TRUE(user.ClickCell(ConnectorChooser::kConnectorList, 1, ConnectorChooser::kUseColumn));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_THAT(chosen, IsEmpty());
}

// Without connectors, or without a discipline, the list stays empty and only Cancel is left.
TEST_F(ChooseConnectorDialog, NothingToListLeavesOKDisabled) {
    const sSystem heating = System(MEP::kPiping, "Heating", 0);
    // The columns follow the discipline and not the rows: piping has its five even with no
    // connectors, while no discipline leaves one. The connector in the second case would be free
    // in a piping list, yet it is neither listed nor chosen.
    const struct {
        const char* name;
        std::vector<MCObjectHandle> connectors;
        MEP::eDiscipline discipline;
        int32_t columns;
    } cases[] = {{"no connectors", {}, MEP::kPiping, 5},
                 {"no discipline", {Connector(kPipe, 0)}, MEP::kDisciplineNone, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<MCObjectHandle> chosen;
        Run(c.connectors, c.discipline, heating, chosen, [&](DialogUser& user) {
            EXPECT_EQ(user.Browser(ConnectorChooser::kConnectorList)->GetRowCount(), 0);
            EXPECT_EQ(user.Browser(ConnectorChooser::kConnectorList)->GetColumnCount(), c.columns);
            EXPECT_FALSE(OkEnabled(user));
        });
        EXPECT_THAT(chosen, IsEmpty());
    }
}

} // namespace
