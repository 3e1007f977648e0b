// What the import refuses rather than write a value the user did not mean: cells that hold no value of
// their column's kind, rows that disagree on what one object's field becomes, rows whose index names no
// object, and sheets longer than the host's rows reach. Each refusal shows in the review with its reason,
// leaves the field as it was and is counted in the summary the import ends with.

#include "WorksheetImportFixture.h"

#include "standin/dialogs/DialogUser.h"
#include "standin/dialogs/ListBrowser.h"

#include <algorithm>
#include <limits>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr TControlID kRefusalReviewList = 3;

std::string RefusalMark(const char* key) {
    return "<" + TXResStr("WorksheetManager", key).GetStdString() + ">";
}

class WorksheetImportRefusal : public WorksheetImportFixture {
protected:
    void TearDown() override {
        EXPECT_THAT(app.Dialogs().Rejections(), IsEmpty());
        EXPECT_THAT(app.Dialogs().Unanswered(), IsEmpty());
        WorksheetImportFixture::TearDown();
    }

    // Imports the workbook: the user chooses it and accepts every database, whose list rows are kept.
    void ImportAccepting(const std::string& path, size_t databases = 1) {
        app.Dialogs().Respond([path](DialogUser& user) {
            std::vector<TXString> files{TXString(path)};
            EXPECT_TRUE(user.ChooseFiles(files));
        });
        for (size_t i = 0; i < databases; ++i)
            app.Dialogs().Respond([this](DialogUser& user) {
                reviewed.push_back(user.Browser(kRefusalReviewList)->RowLines());
                EXPECT_TRUE(user.OK());
            });
        Zeruzid::cWorksheetManager().ImportFromExcell();
    }

    // The summary's text and advice; empty when the import showed none.
    std::string SummaryAdvice() {
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.text == TXResStr("WorksheetManager", "Summary_Title"))
                return alert.advice.GetStdString();
        return {};
    }

    std::vector<std::vector<std::string>> reviewed;
};

TEST_F(WorksheetImportRefusal, CellsOfTheWrongKindAreShownRefusedAndNeverWritten) {
    struct CellCase {
        const char* name;
        int16_t column;
        ImportSheetValue value;
        const char* refusal; // the reason's key; null for a cell that is taken
        const char* field;
        const char* stored; // the field afterwards
    };
    const CellCase cases[] = {
        {"a choice by its shown text", 5, "Ball valve", nullptr, "Kind", "ball"},
        {"no choice of the field", 5, "Hexagon", "Refused_NotChoice", "Kind", "gate"},
        {"an empty pop-up", 5, "", nullptr, "Kind", "gate"},
        {"a number typed as text", 3, " 120 ", nullptr, "Width", "120"},
        {"a text in a number column", 3, "abc", "Refused_NotNumber", "Width", "100"},
        {"an empty number", 3, "", nullptr, "Width", "100"},
        {"beyond the doubles", 3, "1e999", "Refused_NotFinite", "Width", "100"},
        {"not a number", 3, "nan", "Refused_NotFinite", "Width", "100"},
        {"infinite", 4, "-inf", "Refused_NotFinite", "Flow", "0.7"},
        {"beyond the integers", 1, 1e10, "Refused_OutOfRange", "Count", "4"},
        {"a text in an integer column", 1, "four", "Refused_NotNumber", "Count", "4"},
        {"an empty integer", 1, "", nullptr, "Count", "4"},
        {"neither yes nor no", 2, "maybe", "Refused_NotBoolean", "Open", "TRUE"},
        {"an empty boolean", 2, "", nullptr, "Open", "TRUE"},
        {"a spreadsheet's FALSE", 2, "FALSE", nullptr, "Open", "FALSE"},
        {"an empty text", 6, "", nullptr, "Label", ""},
    };
    std::vector<HostObject*> valves;
    ImportSheetRows rows;
    for (const CellCase& c : cases) {
        valves.push_back(StandardValve());
        rows.push_back(StandardRow(valves.back()));
        rows.back()[c.column] = c.value;
    }
    Sheet("Valves", ValvesLayout(rows));
    ImportAccepting(SaveAs("Cells.xlsx"));

    ASSERT_EQ(reviewed.size(), 1u);
    ASSERT_EQ(reviewed[0].size(), std::size(cases));
    int refused = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const CellCase& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Field(valves[i], c.field), c.stored);
        if (c.refusal) {
            ++refused;
            EXPECT_THAT(reviewed[0][i], HasSubstr(RefusalMark(c.refusal)));
        } else {
            EXPECT_THAT(reviewed[0][i], Not(HasSubstr("<")));
        }
    }
    const std::string advice = SummaryAdvice();
    EXPECT_THAT(advice, HasSubstr(TXResStr("WorksheetManager", "Summary_RefusedCells").GetStdString() + " " +
                                  std::to_string(refused) + " ("));
    EXPECT_THAT(advice, HasSubstr("Cells.xlsx, sheet Valves, F6: " +
                                  TXResStr("WorksheetManager", "Refused_NotChoice").GetStdString()))
        << "the first refusal, at the second object row (sheet row 6) in the Kind column (F)";
}

TEST_F(WorksheetImportRefusal, RowsThatDisagreeOnAFieldAreAllRefused) {
    HostObject* disagreeing = StandardValve();
    HostObject* repeated = StandardValve();
    HostObject* twoFields = StandardValve();
    ImportSheetRow l7 = StandardRow(disagreeing);
    l7[6] = "L7";
    ImportSheetRow l8 = StandardRow(disagreeing);
    l8[6] = "L8";
    ImportSheetRow l9 = StandardRow(repeated);
    l9[6] = "L9";
    ImportSheetRow labelled = StandardRow(twoFields);
    labelled[6] = "L5";
    ImportSheetRow counted = StandardRow(twoFields);
    counted[1] = 6;
    Sheet("Valves", ValvesLayout({l7, l9, labelled}));
    Sheet("More valves", ValvesLayout({l8, l9, counted}));
    ImportAccepting(SaveAs("Twice.xlsx"), 2);

    EXPECT_EQ(Field(disagreeing, "Label"), "L1") << "neither of the two labels";
    EXPECT_EQ(Field(repeated, "Label"), "L9") << "rows that agree are taken";
    EXPECT_EQ(Field(twoFields, "Label"), "L1");
    EXPECT_EQ(Field(twoFields, "Count"), "4")
        << "each row keeps the other's field as exported: they disagree on both, as a copied row would";
    // Each names the other row by its sheet and row: the index they share tells nothing.
    const std::string conflict = RefusalMark("Refused_Conflict");
    const auto naming = [&conflict](const std::string& sheet) {
        return conflict.substr(0, conflict.size() - 1) + " sheet " + sheet + ", row 5>";
    };
    ASSERT_EQ(reviewed.size(), 2u);
    EXPECT_THAT(reviewed[0][0], HasSubstr(naming("More valves")));
    EXPECT_THAT(reviewed[1][0], HasSubstr(naming("Valves")));
    EXPECT_THAT(reviewed[0][1], Not(HasSubstr("<")));
    EXPECT_THAT(SummaryAdvice(),
                HasSubstr(TXResStr("WorksheetManager", "Summary_RefusedCells").GetStdString() + " 6 (" +
                          TXResStr("WorksheetManager", "Summary_Rows").GetStdString() + " 4, " +
                          TXResStr("WorksheetManager", "Summary_Databases").GetStdString() + " 2)"));
}

TEST_F(WorksheetImportRefusal, ARowWhoseIndexNamesNoObjectIsShownAndCounted) {
    HostObject* valve = StandardValve();
    ImportSheetRow gone = RelabelledRow(valve);
    gone[0] = 999999;
    Sheet("Valves", ValvesLayout({RelabelledRow(valve), gone}));
    ImportAccepting(SaveAs("Gone.xlsx"));

    EXPECT_EQ(Field(valve, "Label"), "L7");
    ASSERT_EQ(reviewed.size(), 1u);
    ASSERT_EQ(reviewed[0].size(), 2u);
    EXPECT_THAT(reviewed[0][1], HasSubstr("999999 " + RefusalMark("Refused_NotFound")));
    const std::string advice = SummaryAdvice();
    EXPECT_THAT(advice, HasSubstr(TXResStr("WorksheetManager", "Summary_NotFound").GetStdString() + " 1"));
    EXPECT_THAT(advice, HasSubstr("Gone.xlsx, sheet Valves, A6: "));
    EXPECT_THAT(advice, Not(HasSubstr(TXResStr("WorksheetManager", "Summary_RefusedCells").GetStdString())));
}

TEST_F(WorksheetImportRefusal, AnImportOfAcceptedCellsShowsNoSummary) {
    HostObject* valve = StandardValve();
    Sheet("Valves", ValvesLayout({RelabelledRow(valve)}));
    ImportAccepting(SaveAs("Clean.xlsx"));
    EXPECT_EQ(Field(valve, "Label"), "L7");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// The host's sheets address rows up to 32,767 (from 0) and count at most 32,767 of them: the rows are walked
// so that a database at the end of that range is read, and the walk ends there even when a header row
// stands on the last row counted. A value on row 32,767 stands for what lies beyond.
TEST_F(WorksheetImportRefusal, ASheetThatReachesTheHostsLastRowIsReadToItAndSaidToBeCut) {
    constexpr int16_t kLast = std::numeric_limits<int16_t>::max();
    struct LongCase {
        const char* name;
        int16_t databaseAt; // the sheet row of the database's title row
        bool imported;      // a header on the last row counted leaves its database no object row
    };
    const LongCase cases[] = {
        {"a database just above the last row", int16_t(kLast - 8), true},
        {"a header on the last row counted", int16_t(kLast - 2), false},
    };
    for (const LongCase& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        reviewed.clear();
        HostObject* valve = StandardValve();
        ImportSheetRows layout = ValvesLayout({RelabelledRow(valve)});
        const ImportSheetRow name = layout.front();
        layout.erase(layout.begin());
        VazavaZerev::Filing::IExcelFileSheet* sheet = Sheet("Long", {name});
        FillImportSheet(*sheet, layout, c.databaseAt);
        sheet->SetCellString(kLast, 3, "beyond the rows counted");
        ImportAccepting(SaveAs("Long.xlsx"));

        EXPECT_EQ(Field(valve, "Label"), c.imported ? "L7" : "L1");
        EXPECT_THAT(SummaryAdvice(), HasSubstr("Long.xlsx, sheet Long: " +
                                               TXResStr("WorksheetManager", "Summary_Cut").GetStdString()));
    }
}

} // namespace
