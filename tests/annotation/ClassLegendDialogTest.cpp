// The class legend dialog as a user meets it: every class of the drawing in the drawing's order with its
// mark preset from the list given, the samples of its fill, pen and line, and the list it answers after OK
// (the marked classes in row order) and after Cancel (the list given).

#include "ClassLegendFixture.h"
#include "annotation/CClassLegendDialog.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/dialogs/ListBrowser.h"

#include <functional>

namespace {

using Standin::DialogUser;

// Runs the class legend dialog against a simulated user and checks the cells it shows and the
// class list it hands back. SetUp adds three classes behind the drawing's "None" class. Run gives
// the dialog a list, registers the user's answer and opens the dialog; the answer runs while the
// dialog is open, and the list is read after it has closed. Click builds the common answer of some
// mark clicks and OK, while Marked reads the marks back from the list browser.
constexpr TControlID kLegendDialogList = 3;
// The values are column positions from 0 and must keep the order of the column table checked
// further down.
enum LegendDialogColumn : int32_t { kMark, kName, kFill, kPen, kLine };

class ClassLegendDialogTest : public ClassLegendFixture {
protected:
    void SetUp() override {
        ClassLegendFixture::SetUp();
        a = AddClass("A");
        b = AddClass("B");
        c = AddClass("C");
    }

    // Runs the dialog on the list with the user's answer; answers what the dialog returned and its list.
    std::pair<int16_t, ClassList> Run(const ClassList& given, std::function<void(DialogUser&)> answer) {
        Zeruzid::CClassLegendDialog dialog;
        dialog.SetClassList(given);
        // The answer has to be registered before the dialog runs, because RunDialogLayout returns
        // only after the user has pressed a button.
        app.Dialogs().Respond(std::move(answer));
        const int16_t result = dialog.RunDialogLayout("");
        return {result, dialog.GetClassList()};
    }
    // Clicks the mark of the rows of the named classes, then presses OK.
    static std::function<void(DialogUser&)> Click(std::vector<const char*> names) {
        // Names are captured by value: the function is called later, inside Run, when the
        // parameter no longer exists.
        return [names](DialogUser& user) {
            // Rows are found by class name, so the clicks do not depend on where a class stands in
            // the list.
            for (const char* name : names)
                user.ClickCell(kLegendDialogList, user.RowNamed(kLegendDialogList, name), kMark);
            user.OK();
        };
    }
    // The classes marked "yes" as the dialog shows them, by name.
    static std::vector<std::string> Marked(DialogUser& user) {
        std::vector<std::string> names;
        Standin::ListBrowser* list = user.Browser(kLegendDialogList);
        for (int32_t row = 0; row < list->GetRowCount(); ++row)
            if (list->CellChoice(row, kMark) == 0)
                names.push_back(list->CellAt(row, kName)->text.GetStdString());
        return names;
    }

    InternalIndex a = 0;
    InternalIndex b = 0;
    InternalIndex c = 0;
};

TEST_F(ClassLegendDialogTest, MarksFollowTheGivenListAndOKAnswersThemInRowOrder) {
    std::vector<std::string> shown;
    // The list is given as C, A, against the row order. The marks are collected before OK, while
    // the browser can still be read, and the lambda may write to the local vector because Run
    // returns only after it has run.
    const auto [result, classes] = Run({c, a}, [&](DialogUser& user) {
        shown = Marked(user);
        user.OK();
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "C"}));
    // Row order replaces the given order: C, A comes back as A, C.
    EXPECT_EQ(classes, (ClassList{a, c}));
}

TEST_F(ClassLegendDialogTest, ClickingMarksAndUnmarks) {
    // A click toggles: the first case clicks marked rows, the second unmarked ones.
    const struct {
        const char* name;
        ClassList given;
        std::vector<const char*> clicked;
        ClassList expected;
    } cases[] = {
        {"unmark every row", {a, b, c}, {"A", "B", "C"}, {}},
        {"mark two more", {b}, {"C", "None"}, {0, b, c}},
        {"a class that is gone is dropped", {c + 1, b}, {}, {b}},
        {"nothing given, nothing marked", {}, {}, {}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(Run(t.given, Click(t.clicked)).second, t.expected);
    }
}

TEST_F(ClassLegendDialogTest, CancelKeepsTheGivenList) {
    const auto [result, classes] = Run({c, a}, [](DialogUser& user) {
        // Marks B before cancelling. The answer must lack B and also keep the order C, A, where OK
        // would have given A, B, C.
        user.ClickCell(kLegendDialogList, user.RowNamed(kLegendDialogList, "B"), kMark);
        user.Cancel();
    });
    EXPECT_NE(result, kDialogResult_OK);
    EXPECT_EQ(classes, (ClassList{c, a}));
}

TEST_F(ClassLegendDialogTest, EveryClassHasARowInTheDrawingsOrderUnderFiveColumns) {
    Run({}, [](DialogUser& user) {
        Standin::ListBrowser* list = user.Browser(kLegendDialogList);
        const struct {
            const char* key;
            const char* title;
            int16_t width;
        } columns[] = {
            {"LBCOL1", "Visible", 50}, {"LBCOL2", "Name", 250}, {"LBCOL3", "Fill", 100},
            {"LBCOL4", "Pen", 100},    {"LBCOL5", "Line", 100},
        };
        // Stops the answer if the number of columns is wrong, because the loop below reads columns
        // 0 to 4 by position.
        ASSERT_EQ(list->GetColumnCount(), 5);
        for (int32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(list->ColumnAt(i)->key, columns[i].key);
            EXPECT_EQ(list->ColumnAt(i)->title, columns[i].title);
            EXPECT_EQ(list->ColumnAt(i)->width, columns[i].width);
        }
        std::vector<std::string> names;
        for (int32_t row = 0; row < list->GetRowCount(); ++row)
            names.push_back(list->CellAt(row, kName)->text.GetStdString());
        EXPECT_EQ(names, (std::vector<std::string>{"None", "A", "B", "C"}));
        // Sorting by a column would break the drawing's order of the rows, and with it the order
        // of the list answered after OK.
        EXPECT_FALSE(list->IsSortingEnabled());
        user.OK();
    });
    // The title and the saved tag are kept with the record of the shown dialog, so they can be
    // read after it has closed.
    EXPECT_EQ(app.Dialogs().Shown().back().title, "Classes");
    EXPECT_EQ(app.Dialogs().Shown().back().savedTag, "/ClassLegend");
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(ClassLegendDialogTest, SamplesShowTheFillThePenAndTheLineOfEachClass) {
    // Four different colours for fill and pen, so that a swapped pair or a mix-up of the two
    // columns shows.
    SClassAttributes filled = Filled({0, 0x8000, 0}, {0x1000, 0x2000, 0x3000});
    filled.penPattern = -3;
    filled.penColorFore = {0xFFFF, 0, 0};
    filled.penColorBack = {0, 0, 0xFFFF};
    filled.lineWeight = 14;
    // The three classes cover a negative pen pattern (A, -3), no pen (B, 0) and a positive pattern
    // (C, 2). They are set before the dialog opens and fills its rows.
    sdk.SetClassAttributes(a, filled);
    sdk.SetClassAttributes(b, Unfilled(0));
    sdk.SetClassAttributes(c, Unfilled(2));
    Run({}, [&](DialogUser& user) {
        Standin::ListBrowser* list = user.Browser(kLegendDialogList);
        const int32_t rowA = user.RowNamed(kLegendDialogList, "A");
        const int32_t rowB = user.RowNamed(kLegendDialogList, "B");
        const int32_t rowC = user.RowNamed(kLegendDialogList, "C");
        TRGBColor fore;
        TRGBColor back;
        EXPECT_EQ(list->GetItemOwnerDrawnType(rowA, kFill), kListBrowserOwnerDrawnSolidRect);
        ASSERT_TRUE(list->GetItemFillForeColor(rowA, kFill, fore) &&
                    list->GetItemFillBackColor(rowA, kFill, back));
        // The fill cell swaps the pair: the class's fore colour is the cell's back colour and its
        // back colour the cell's fore colour. The pen cell below keeps fore as fore and back as
        // back.
        EXPECT_EQ(back, (TRGBColor{0, 0x8000, 0})) << "the class's fill fore colour behind";
        EXPECT_EQ(fore, (TRGBColor{0x1000, 0x2000, 0x3000}));
        EXPECT_EQ(list->GetItemOwnerDrawnType(rowA, kPen), kListBrowserOwnerDrawnSolidRect);
        ASSERT_TRUE(list->GetItemFillForeColor(rowA, kPen, fore) &&
                    list->GetItemFillBackColor(rowA, kPen, back));
        EXPECT_EQ(fore, (TRGBColor{0xFFFF, 0, 0}));
        EXPECT_EQ(back, (TRGBColor{0, 0, 0xFFFF}));
        EXPECT_EQ(list->GetItemOwnerDrawnType(rowB, kFill), kListBrowserOwnerDrawnNone) << "no fill";
        EXPECT_EQ(list->GetItemOwnerDrawnType(rowB, kPen), kListBrowserOwnerDrawnNone) << "no pen";
        const struct {
            int32_t row;
            int16_t style;
            int16_t weight;
        } lines[] = {{rowA, 3, 14}, {rowB, 0, 7}, {rowC, 0, 7}};
        for (const auto& line : lines) {
            SCOPED_TRACE(line.row);
            // Starts at -1, which no row expects, so a value that was not filled in fails.
            int16_t style = -1;
            int16_t weight = -1;
            EXPECT_EQ(list->GetItemOwnerDrawnType(line.row, kLine), kListBrowserOwnerDrawnLine);
            ASSERT_TRUE(list->GetItemLineStyle(line.row, kLine, style, weight));
            EXPECT_EQ(style, line.style);
            EXPECT_EQ(weight, line.weight);
        }
        ASSERT_TRUE(list->GetItemPenForeColor(rowA, kLine, fore));
        EXPECT_EQ(fore, (TRGBColor{0xFFFF, 0, 0}));
        user.OK();
    });
}

} // namespace
