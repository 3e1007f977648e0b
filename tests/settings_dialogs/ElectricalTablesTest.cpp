// The electrical tables edited through their editors in the settings dialog: Add and Duplicate append the
// editor's row, Edit replaces the row at its place, Cancel in an editor changes nothing, and OK writes each
// changed table with the indexes of its rows.

#include "ElectricalSettingsFixture.h"
#include "settings_dialogs/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDemandFactor.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLoadClassification.h"
#include "settings_dialogs/CMEPSettingsDialog_NewVoltageDefinition.h"

#include <gmock/gmock.h>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

using DemandFactorEditor = VWFC::VWUI::CMEPSettingsDialog_NewDemandFactor;
using VoltageEditor = VWFC::VWUI::CMEPSettingsDialog_NewVoltageDefinition;
using BreakerEditor = VWFC::VWUI::CMEPSettingsDialog_NewCircuitBreakerSize;
using ClassificationEditor = VWFC::VWUI::CMEPSettingsDialog_NewLoadClassification;

// Each test queues an answer for a row editor under the editor's name, runs the electrical
// settings dialog with a scripted user, and then reads the CSV files the dialog leaves behind. The
// answer has to be queued before the user presses Add, Edit or Duplicate, because the editor opens
// inside that press. Lists show formatted text and files hold raw values, so the tests state both
// forms. Row numbers given to a list count from 0, while the demand factor indexes in the file
// start at 1.
class ElectricalTables : public ElectricalSettingsFixture {
protected:
    // Runs the dialog: the user presses the button on the sub-page, on the row when one is given, then
    // confirms.
    void PressAndConfirm(int32_t loadPage, TControlID list, TControlID button, int32_t row = -1) {
        // The responder captures the parameters by reference, so it has to run before this method
        // returns.
        RunSettings(MEP::kElectrical, [&](DialogUser& user) {
            OpenLoadPage(user, loadPage);
            // The default of -1 leaves the selection alone, which suits Add because it needs no
            // row.
            if (row != -1)
                EXPECT_TRUE(user.SelectRows(list, {row}));
            EXPECT_TRUE(user.Press(button));
            EXPECT_TRUE(user.OK());
        });
    }

    // The last line of the table file.
    std::string LastLine(const char* fileName) {
        // The table must be non-empty and end with a newline: pop_back drops that newline, so that
        // rfind finds the one before the last row. "1;A\n2;B\n" becomes "1;A\n2;B" and gives
        // "2;B".
        std::string text = ReadTable(fileName);
        text.pop_back();
        return text.substr(text.rfind('\n') + 1);
    }

    // Accepts the values the editor was opened with, so what ends up in the file comes from the
    // duplicated row and not from the test.
    static void ConfirmEditor(DialogUser& user) { EXPECT_TRUE(user.OK()); }
};

TEST_F(ElectricalTables, AddedRowsAreAppendedAndWrittenWithTheIndexTheirEditorGave) {
    app.Dialogs().RespondTo("NewDemandFactor", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CElectricalRowEditor::kNameField, "Spare"));
        EXPECT_TRUE(user.SetValue(DemandFactorEditor::kFactorField, "80"));
        EXPECT_TRUE(user.OK());
    });
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        OpenLoadPage(user, Dialog::kDemandFactorsSubPage);
        EXPECT_TRUE(user.Press(Dialog::kAddRow));
        // The additional load was not entered, so it shows as "0 VA" and is written as 0.
        EXPECT_EQ(Rows(user, Dialog::kDemandFactorList).back(), "Spare | 80 % | 0 VA");
        EXPECT_TRUE(user.OK());
    });
    // The fixture's table ends with index 4, so the new row gets 5.
    EXPECT_EQ(LastLine("Demand factors.csv"), "5;Spare;80;0");
}

// A demand factor, voltage or breaker size gets its index from the editor; a classification or system is
// numbered when its table is written. Either way the copy ends with the first free index.
TEST_F(ElectricalTables, ADuplicateIsAppendedWithAFreshIndexAndTheValuesOfItsRow) {
    // Each lastLine is the expected index followed by the raw values of the row. Row 3 of the
    // demand factors is Kitchen with index 4, so its copy reads "5;Kitchen;65;1500".
    const struct {
        const char* editor;
        int32_t loadPage;
        TControlID list;
        int32_t row;
        const char* file;
        const char* lastLine;
    } cases[] = {
        {"NewDemandFactor", Dialog::kDemandFactorsSubPage, Dialog::kDemandFactorList, 3, "Demand factors.csv",
         "5;Kitchen;65;1500"},
        {"NewLoadClassification", Dialog::kLoadClassificationsSubPage, Dialog::kLoadClassificationList, 1,
         "Load classifications.csv", "6;Socket outlets;2;0"},
        {"NewVoltageDefinition", Dialog::kVoltageDefinitionsSubPage, Dialog::kVoltageDefinitionList, 3,
         "Voltage definitions.csv", "6;208 V;208;187.2;228.8"},
        {"NewDistributionSystem", Dialog::kDistributionSystemsSubPage, Dialog::kDistributionSystemList, 0,
         "Distribution systems.csv", "6;230/400 V TN-S;1;0;4;2;1"},
        {"NewCircuitBreakerSize", Dialog::kCircuitBreakerSizesSubPage, Dialog::kCircuitBreakerSizeList, 2,
         "Circuit breakers.csv", "14;13"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        // Kept for two uses: to compare the old part of the file after the run, and to put the
        // file back.
        const std::string before = ReadTable(c.file);
        app.Dialogs().RespondTo(c.editor, ConfirmEditor);
        PressAndConfirm(c.loadPage, c.list, Dialog::kDuplicateRow, c.row);
        EXPECT_EQ(LastLine(c.file), c.lastLine);
        // The old text, header included, must be an exact prefix of the new one, so a rewritten or
        // reordered row fails here even when the last line is right.
        EXPECT_EQ(ReadTable(c.file).substr(0, before.size()), before) << "the other rows stay as they were";
        // Restores the table so that the next case starts from the fixture's data. Otherwise the
        // second Kitchen factor would still be there when the classifications are loaded.
        WriteTable(c.file, before);
    }
}

// The classifications show the new name of the factor at once; the file keeps the row at its place.
TEST_F(ElectricalTables, AnEditedRowKeepsItsPlace) {
    app.Dialogs().RespondTo("NewDemandFactor", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CElectricalRowEditor::kNameField, "Sockets"));
        EXPECT_TRUE(user.SetValue(DemandFactorEditor::kFactorField, "50"));
        EXPECT_TRUE(user.OK());
    });
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        OpenLoadPage(user, Dialog::kDemandFactorsSubPage);
        // Row 1 is the second factor, the one with index 2.
        EXPECT_TRUE(user.SelectRows(Dialog::kDemandFactorList, {1}));
        EXPECT_TRUE(user.Press(Dialog::kEditRow));
        EXPECT_THAT(Rows(user, Dialog::kDemandFactorList),
                    ElementsAre("Lighting | 100 % | 0 VA", "Sockets | 50 % | 0 VA", "HVAC | 100 % | 0 VA",
                                "Kitchen | 65 % | 1500 VA"));
        // The classification refers to its factor by index 2, not by name, so renaming that factor
        // changes the text here without an edit of the classification.
        EXPECT_EQ(Rows(user, Dialog::kLoadClassificationList)[1], "Socket outlets | Sockets | Power");
        EXPECT_TRUE(user.OK());
    });
    // The whole file is compared: index 2 must survive the edit, and the additional load the user
    // did not touch stays 0.
    EXPECT_EQ(ReadTable("Demand factors.csv"), "Index;Name;Demand factor;Additional load\n"
                                               "1;Lighting;100;0\n"
                                               "2;Sockets;50;0\n"
                                               "3;HVAC;100;0\n"
                                               "4;Kitchen;65;1500\n");
}

// A plain comparison of contents could not tell an unwritten table from one rewritten with the
// same rows. The test therefore marks the header line, which a rewrite would lose.
TEST_F(ElectricalTables, AnEditorCancelledChangesNoTable) {
    const struct {
        const char* editor;
        int32_t loadPage;
        TControlID list;
        const char* file;
    } cases[] = {
        {"NewDemandFactor", Dialog::kDemandFactorsSubPage, Dialog::kDemandFactorList, "Demand factors.csv"},
        {"NewLoadClassification", Dialog::kLoadClassificationsSubPage, Dialog::kLoadClassificationList,
         "Load classifications.csv"},
        {"NewVoltageDefinition", Dialog::kVoltageDefinitionsSubPage, Dialog::kVoltageDefinitionList,
         "Voltage definitions.csv"},
        {"NewDistributionSystem", Dialog::kDistributionSystemsSubPage, Dialog::kDistributionSystemList,
         "Distribution systems.csv"},
        {"NewCircuitBreakerSize", Dialog::kCircuitBreakerSizesSubPage, Dialog::kCircuitBreakerSizeList,
         "Circuit breakers.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.editor);
        // A header of its own, which writing the table would replace.
        const std::string rows = ReadTable(c.file).substr(ReadTable(c.file).find('\n'));
        // The text kept in rows begins with the newline that ends the header, so "kept" takes the
        // place of the header line alone and the data rows stay loadable for the Edit case.
        WriteTable(c.file, "kept" + rows);
        for (TControlID button : {Dialog::kAddRow, Dialog::kEditRow}) {
            // One answer is queued per press, since each press opens the editor once.
            app.Dialogs().RespondTo(c.editor, [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
            // Edit needs a selected row and takes the first one; Add passes -1 and selects
            // nothing.
            PressAndConfirm(c.loadPage, c.list, button, button == Dialog::kEditRow ? 0 : -1);
        }
        EXPECT_EQ(ReadTable(c.file), "kept" + rows) << "an unchanged table is not written";
    }
}

// A classification may refer to a factor added in the same run: the factors are written first.
TEST_F(ElectricalTables, AFactorAndAClassificationReferringToItAreWrittenTogether) {
    // Both editors are answered by name, so the two answers can be queued together before the
    // dialog runs.
    app.Dialogs().RespondTo("NewDemandFactor", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CElectricalRowEditor::kNameField, "Workshop"));
        EXPECT_TRUE(user.SetValue(DemandFactorEditor::kFactorField, "70"));
        EXPECT_TRUE(user.OK());
    });
    app.Dialogs().RespondTo("NewLoadClassification", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CElectricalRowEditor::kNameField, "Machines"));
        // The menu must already offer Workshop although no file holds it yet, so the editor has to
        // work from the rows being edited in the dialog.
        EXPECT_TRUE(user.SetValue(ClassificationEditor::kFactorMenu, "Workshop"));
        EXPECT_TRUE(user.OK());
    });
    // The factor is added first because the classification editor can only offer factors that
    // exist when it opens.
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        OpenLoadPage(user, Dialog::kDemandFactorsSubPage);
        EXPECT_TRUE(user.Press(Dialog::kAddRow));
        EXPECT_TRUE(user.Choose(Dialog::kLoadTabs, Dialog::kLoadClassificationsSubPage));
        EXPECT_TRUE(user.Press(Dialog::kAddRow));
        EXPECT_THAT(Rows(user, Dialog::kLoadClassificationList).back(),
                    EndsWith("Machines | Workshop | Other"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(LastLine("Demand factors.csv"), "5;Workshop;70;0");
    // The third field is the index the Workshop factor got, 5, which ties this line to the one
    // above. The last field, 2, is the value shown as "Other" in the list.
    EXPECT_EQ(LastLine("Load classifications.csv"), "6;Machines;5;2");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

} // namespace
