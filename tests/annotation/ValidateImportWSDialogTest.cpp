// The import review as the user meets it: which columns and rows the filters leave, the current and
// imported texts of each value class with their colours, justifications and styles, filters that rebuild
// the list at once, options read from and saved to the user's settings only on accept, the settings the
// user cannot change, and the dialog's placement.

#include "annotation/CValidateImportWSDialog.h"
#include "host/CRGBColor.h"
#include "host/TXResStr.h"
#include "standin/dialogs/ColorText.h"
#include "standin/dialogs/ListBrowser.h"
#include "support/DialogFixture.h"

#include <functional>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using VWFC::Tools::CRGBColor;
using VWFC::VWUI::CValidateImportWSDialog;
using ReviewDatabase = Zeruzid::cWorksheetManager::cVirtualDatabase;
using ReviewHeader = Zeruzid::cWorksheetManager::cVirtualHeader;
using ReviewCellValue = Zeruzid::cWorksheetManager::cVirtualCell;

// The tests build a virtual worksheet database by hand, give it to CValidateImportWSDialog and let
// a scripted user work the dialog while it runs. The free functions make headers and cells, and
// the fixture reads and writes the saved options and starts the dialog. Options have to be saved
// before the dialog is constructed, since it reads them then. The live list is read inside the
// user's answer; after the run the tests turn to the recorded controls, the saved options and the
// dialog's own getters.
constexpr TControlID kReviewList = 3;
constexpr const char* kReviewCategory = "Zeruzid";

// Expected labels are looked up by key in the same string resource, so the tests follow a change
// of wording and fail only when a control shows the text of another key.
std::string ReviewText(const char* key) {
    return TXResStr("WorksheetManager", key).GetStdString();
}

// The key column, as the import finds it: read-only integers.
ReviewHeader ReviewKeyColumn() {
    ReviewHeader key;
    key.formula = "=RUNSCRIPT(120; 'Zeruzid/QV_GetInternalIndex.vs')";
    key.title = "Index";
    key.fieldStyle = 1;
    key.isKey = true;
    // Read-only and key at once: the filter for read-only columns has to spare this column because
    // it is the key.
    key.readOnly = true;
    return key;
}

// Makes the header of a record field: "Width" gives the formula ='Pipes'.'Width'. The title may be
// left empty, and the list then shows the formula in its place.
ReviewHeader ReviewColumn(const char* title, const char* field, EFieldStyle style) {
    ReviewHeader column;
    column.formula = TXString("='Pipes'.'") + field + "'";
    column.title = title;
    column.recordName = "Pipes";
    column.fieldName = field;
    column.fieldStyle = style;
    return column;
}

// The changed flag is passed in and not worked out from the two values, so a test can set it
// freely. An empty block as the current value stands for a cell that has none, such as those of
// the key and of formulas.
ReviewCellValue ReviewCell(TVariableBlock current, TVariableBlock imported, bool changed) {
    ReviewCellValue cell;
    cell.currentValue = std::move(current);
    cell.importedValue = std::move(imported);
    cell.changed = changed;
    return cell;
}

class ValidateImportWSDialogTest : public DialogFixture {
protected:
    // Keeps "never saved" apart from a saved "False": a missing key gives nullopt. The test of a
    // rejected dialog depends on that difference.
    std::optional<TXString> SavedOption(const char* key) {
        const auto found =
            app.SavedSettings().find({kReviewCategory, TXString("ValidateImportWSDialog/") + key});
        return found == app.SavedSettings().end() ? std::nullopt : std::optional<TXString>(found->second);
    }
    // Writes straight into the host's settings, past the dialog. HideUnchangedRows, for example,
    // ends up under the category Zeruzid with the key ValidateImportWSDialog/HideUnchangedRows.
    void SaveOption(const char* key, const char* value) {
        app.SavedSettings()[{kReviewCategory, TXString("ValidateImportWSDialog/") + key}] = value;
    }

    // A pipe database: the key, a formula column (read-only, marked changed), a changed Width and an
    // unchanged Length; object 1 has its Width changed, object 2 nothing.
    static ReviewDatabase FilterDatabase() {
        ReviewDatabase database;
        database.worksheetName = "Pipe Report";
        database.keyColumn = 0;
        database.columns[0] = ReviewKeyColumn();
        ReviewHeader formula;
        formula.formula = "=LENGTH";
        formula.fieldStyle = Zeruzid::cWorksheetManager::kFunction;
        formula.readOnly = true;
        // Changed as well as read-only, so that the two column filters can be told apart: hiding
        // unchanged columns keeps this one, hiding read-only columns removes it.
        formula.changed = true;
        database.columns[1] = formula;
        database.columns[2] = ReviewColumn("Width", "Width", 3);
        database.columns[2].changed = true;
        // Has no title on purpose, to cover the list's fallback to the formula.
        database.columns[3] = ReviewColumn("", "Length", 3);
        // Cells are keyed by column index. Only the Width cell is flagged, from 100 to 120, and
        // that alone keeps this row when unchanged rows are hidden; the formula's cell is not
        // flagged although its column is.
        database.objectRows.push_back({{0, ReviewCell({}, int32_t(1), false)},
                                       {1, ReviewCell({}, "12", false)},
                                       {2, ReviewCell(100.0, 120.0, true)},
                                       {3, ReviewCell(2.5, 2.5, false)}});
        // Nothing is flagged here, so this is the row that the row filter removes.
        database.objectRows.push_back({{0, ReviewCell({}, int32_t(2), false)},
                                       {1, ReviewCell({}, "7", false)},
                                       {2, ReviewCell(80.0, 80.0, false)},
                                       {3, ReviewCell(1.0, 1.0, false)}});
        return database;
    }

    // Runs the review of the database with the user's answer; answers the result.
    int16_t Run(CValidateImportWSDialog& dialog, std::function<void(DialogUser&)> answer) {
        // The answer has to be in place before the dialog starts, because RunDialogLayout returns
        // only once the user has closed it.
        Dialogs().RespondTo("Zeruzid/ValidateImportWSDialog", std::move(answer));
        return dialog.RunDialogLayout("");
    }

    // Answers one title per list column. A field with a current and an imported value fills two
    // list columns, so its title comes twice in a row.
    static std::vector<std::string> ColumnTitles(DialogUser& user) {
        std::vector<std::string> titles;
        Standin::ListBrowser* list = user.Browser(kReviewList);
        for (int32_t column = 0; column < list->GetColumnCount(); ++column)
            titles.push_back(list->GetColumnTitle(column).GetStdString());
        return titles;
    }
};

// Hidden columns take their cells along: every row shows the cells of the columns shown, in order.
TEST_F(ValidateImportWSDialogTest, FiltersLeaveTheKeyAndWhatChanged) {
    const std::string length = "='Pipes'.'Length'";
    // The key and the formula take one list column each, Width and Length two each, current before
    // imported. Without a filter that makes 1 + 1 + 2 + 2 = 6 columns, and the first object reads
    // 1, 12, 100, 120, 2.5, 2.5. The row filter leaves the titles alone, and the column filters
    // take cells out of the rows without dropping a row.
    const struct {
        const char* name;
        bool hideRows;
        bool hideColumns;
        bool hideReadOnly;
        std::vector<std::string> titles;
        std::vector<std::string> rows;
    } cases[] = {
        {"no filter",
         false,
         false,
         false,
         {"Index", "=LENGTH", "Width", "Width", length, length},
         {"1 | 12 | 100 | 120 | 2.5 | 2.5", "2 | 7 | 80 | 80 | 1 | 1"}},
        {"read-only hidden",
         false,
         false,
         true,
         {"Index", "Width", "Width", length, length},
         {"1 | 100 | 120 | 2.5 | 2.5", "2 | 80 | 80 | 1 | 1"}},
        {"unchanged columns hidden",
         false,
         true,
         false,
         {"Index", "=LENGTH", "Width", "Width"},
         {"1 | 12 | 100 | 120", "2 | 7 | 80 | 80"}},
        {"unchanged rows hidden",
         true,
         false,
         false,
         {"Index", "=LENGTH", "Width", "Width", length, length},
         {"1 | 12 | 100 | 120 | 2.5 | 2.5"}},
        {"all hidden", true, true, true, {"Index", "Width", "Width"}, {"1 | 100 | 120"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All three options are written on each pass, since what an earlier case saved would
        // otherwise still hold.
        SaveOption("HideUnchangedRows", c.hideRows ? "True" : "False");
        SaveOption("HideUnchangedColumns", c.hideColumns ? "True" : "False");
        SaveOption("HideReadOnlyColumns", c.hideReadOnly ? "True" : "False");
        // Constructed only after the options are saved; the filters then apply from the first
        // display.
        CValidateImportWSDialog dialog(FilterDatabase());
        std::vector<std::string> titles;
        std::vector<std::string> rows;
        // Titles and rows are copied out while the dialog is open, because the list belongs to the
        // running dialog. Cancelling keeps this run from saving options of its own.
        Run(dialog, [&](DialogUser& user) {
            titles = ColumnTitles(user);
            rows = user.Browser(kReviewList)->RowLines();
            user.Cancel();
        });
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(rows, c.rows);
        // The headers come from a freshly built database, not from the dialog's copy, so
        // IsVisibleColumn has to judge a column by its contents and not by its address. It is also
        // asked after the dialog has closed, which is when an import would need the answer.
        for (const auto& [index, column] : FilterDatabase().columns) {
            // The same fallback as in the list: an untitled column goes by its formula, so it can
            // be looked up among the expected titles.
            const std::string title = (column.title.IsEmpty() ? column.formula : column.title).GetStdString();
            EXPECT_EQ(dialog.IsVisibleColumn(column),
                      std::find(c.titles.begin(), c.titles.end(), title) != c.titles.end())
                << title;
        }
    }
}

// One object row with a column of every value class; the record and style marks replace the current text.
TEST_F(ValidateImportWSDialogTest, TextsAndColoursFollowTheValueClassAndTheMarks) {
    ReviewDatabase database;
    database.worksheetName = "Duct Report";
    database.keyColumn = 0;
    database.columns[0] = ReviewKeyColumn();
    database.columns[1] = ReviewColumn("Count", "Count", 1);
    database.columns[2] = ReviewColumn("Open", "Open", 2);
    database.columns[3] = ReviewColumn("Width", "Width", 3);
    ReviewHeader shape = ReviewColumn("Shape", "Shape", 8);
    // The current value holds the key "2" and must be shown as Rectangular. The imported value
    // already holds a label, Round, and is shown unchanged.
    shape.choices = {{"1", "Round"}, {"2", "Rectangular"}};
    database.columns[4] = shape;
    database.columns[5] = ReviewColumn("Insulation", "Insulation", 4);
    database.columns[6] = ReviewColumn("Lining", "Lining", 4);
    // The mismatch is marked on the whole column, whereas a missing record is marked on the single
    // cell.
    database.columns[6].styleMismatch = true;
    database.columns[7] = ReviewColumn("Size", "Size", 1);
    ReviewHeader formula;
    formula.formula = "=AREA";
    formula.fieldStyle = Zeruzid::cWorksheetManager::kFunction;
    formula.readOnly = true;
    database.columns[8] = formula;
    // All columns but the key are marked changed, yet the Count cell is not: it shows that colour
    // and bold type follow the cell's flag and not the column's.
    for (auto& [index, column] : database.columns)
        column.changed = index != 0;
    ReviewCellValue missing = ReviewCell({}, "Mineral wool", true);
    missing.missingRecord = true;
    // This cell has the missing-record mark too, but its column has the style mismatch. The
    // mismatch text is expected, so the column's mark wins over the cell's.
    ReviewCellValue mismatch = ReviewCell({}, "Felt", true);
    mismatch.missingRecord = true;
    // Size is an integer column that receives "abc". Text that does not fit the field's style must
    // appear as it was imported, so that the user can see what is wrong.
    database.objectRows.push_back({{0, ReviewCell({}, int32_t(42), false)},
                                   {1, ReviewCell(int32_t(3), int32_t(3), false)},
                                   {2, ReviewCell(false, true, true)},
                                   {3, ReviewCell(100.0, 120.5, true)},
                                   {4, ReviewCell("2", "Round", true)},
                                   {5, missing},
                                   {6, mismatch},
                                   {7, ReviewCell(int32_t(4), "abc", true)},
                                   {8, ReviewCell({}, "0.5", true)}});
    CValidateImportWSDialog dialog(database);
    // No options are saved in this test, so no filter is on and all columns reach the list.
    Run(dialog, [](DialogUser& user) { user.OK(); });

    const std::string no = ReviewText("ValueFalse");
    const std::string yes = ReviewText("ValueTrue");
    const std::string missingText = "<" + ReviewText("MissingRecord") + ">";
    const std::string mismatchText = "<" + ReviewText("FieldStyleMismatch") + ">";
    std::vector<std::string> expected = {"single selection, sorting, column lines"};
    // Sixteen list columns: one for the key, two for each of the seven fields, one for the
    // formula. The brackets hold the field name, which the key and the formula do not have.
    for (const char* column : {"Index []", "Count [Count]", "Count [Count]", "Open [Open]", "Open [Open]",
                               "Width [Width]", "Width [Width]", "Shape [Shape]", "Shape [Shape]",
                               "Insulation [Insulation]", "Insulation [Insulation]", "Lining [Lining]",
                               "Lining [Lining]", "Size [Size]", "Size [Size]", "=AREA []"})
        expected.push_back("column " + std::string(column) + " width 100, type 0");
    // The texts follow the list columns from left to right. Whole numbers lose their decimals, so
    // 100.0 reads 100, while 120.5 keeps its fraction.
    expected.push_back("row 42 | 3 | 3 | " + no + " | " + yes + " | 100 | 120.5 | Rectangular | Round | " +
                       missingText + " | Mineral wool | " + mismatchText + " | Felt | 4 | abc | 0.5");
    // The colours as the host holds them, printed as the record prints every colour.
    const std::string white = Standin::ColorText(CRGBColor{255, 255, 255});
    // Green marks a changed imported value, red a current value replaced by one of the two marks,
    // and grey the key and the formula.
    const std::string green = Standin::ColorText(CRGBColor{146, 208, 80});
    const std::string red = Standin::ColorText(CRGBColor{255, 101, 101});
    const std::string grey = Standin::ColorText(CRGBColor{136, 136, 136});
    expected.push_back("text colour of row 0: " + grey + " " + white + " " + green + " " + red);
    // Field n has its current value in list column 2n - 1 and its imported value in 2n; Width, the
    // third field, has 5 and 6. Only the current columns are set to the right, hence the odd
    // numbers up to 13. The imported columns have no entry, and columns 0 and 15 are the key and
    // the formula.
    for (const char* header : {"0: centre", "1: right", "3: right", "5: right", "7: right", "9: right",
                               "11: right", "13: right", "15: centre"})
        expected.push_back("header justification of column " + std::string(header));
    // This piece ends with the separator while the one for a changed cell does not, which matters
    // when they are joined below.
    const std::string current = white + " right | ";
    const std::string changed = green + " left bold";
    // In order: the key, then Count with an unchanged import in white, then Open, Width and Shape
    // as changed. Insulation and Lining have red in place of the current value, and Size is
    // changed again. The formula stays grey and centred even though its cell is flagged, because a
    // read-only value is not going to be imported.
    expected.push_back("cells of row 0: " + grey + " centre | " + current + white + " left | " + current +
                       changed + " | " + current + changed + " | " + current + changed + " | " + red +
                       " right | " + changed + " | " + red + " right | " + changed + " | " + current +
                       changed + " | " + grey + " centre");
    // Compares the complete record of the list, so any additional or reordered call on the list
    // shows up here too.
    EXPECT_EQ(Shown(kReviewList).details, expected);
}

TEST_F(ValidateImportWSDialogTest, AFilterRebuildsTheListAtOnceAndIsSavedOnlyOnAccept) {
    CValidateImportWSDialog rejected(FilterDatabase());
    // Holds the column titles at three moments: on opening, after control 5 hid the unchanged
    // columns, and after control 6 hid the read-only ones. Control 4 works on rows, so it is
    // checked by the row count falling from 2 to 1.
    std::vector<std::vector<std::string>> seen;
    EXPECT_EQ(Run(rejected,
                  [&](DialogUser& user) {
                      seen.push_back(ColumnTitles(user));
                      EXPECT_TRUE(user.Press(5));
                      // The list is fetched anew after each press while the dialog is still open,
                      // so the check fails if a filter took effect only at the next start.
                      seen.push_back(ColumnTitles(user));
                      EXPECT_TRUE(user.Press(4));
                      EXPECT_EQ(user.Browser(kReviewList)->GetRowCount(), 1);
                      EXPECT_TRUE(user.Press(6));
                      seen.push_back(ColumnTitles(user));
                      user.Cancel();
                  }),
              kDialogResult_Cancel);
    EXPECT_THAT(seen, ElementsAre(ElementsAre("Index", "=LENGTH", "Width", "Width", "='Pipes'.'Length'",
                                              "='Pipes'.'Length'"),
                                  ElementsAre("Index", "=LENGTH", "Width", "Width"),
                                  ElementsAre("Index", "Width", "Width")));
    // Nothing may be written on cancel, not even "False" for options that were left alone.
    for (const char* key :
         {"HideUnchangedRows", "HideUnchangedColumns", "HideReadOnlyColumns", "AttachMissingRecords",
          "CreateMissingRecords", "CreateMissingFields", "RecalcAfterImport"})
        EXPECT_EQ(SavedOption(key), std::nullopt) << key;

    // The rejected dialog left no settings behind, so this one starts with everything off, and one
    // press on 5 and one on 13 switch those two on.
    CValidateImportWSDialog accepted(FilterDatabase());
    EXPECT_EQ(Run(accepted,
                  [](DialogUser& user) {
                      user.Press(5);
                      user.Press(13);
                      user.OK();
                  }),
              kDialogResult_OK);
    // The choice can still be read after the dialog has closed, when the caller has to act on it.
    EXPECT_TRUE(accepted.GetRecalcAfterImport());
    // Accepting writes all seven options, including those the user did not touch and those that
    // cannot be changed.
    const std::pair<const char*, const char*> saved[] = {
        {"HideUnchangedRows", "False"},    {"HideUnchangedColumns", "True"},
        {"HideReadOnlyColumns", "False"},  {"AttachMissingRecords", "False"},
        {"CreateMissingRecords", "False"}, {"CreateMissingFields", "False"},
        {"RecalcAfterImport", "True"},
    };
    for (const auto& [key, value] : saved)
        EXPECT_EQ(SavedOption(key), TXString(value)) << key;
}

// Only "True" switches an option on; the three settings that the import decides keep their saved states
// and cannot be changed.
TEST_F(ValidateImportWSDialogTest, OnlyTrueCountsAndTheImportSettingsStayAsSaved) {
    // The comparison is exact: "true" and "1" look like a yes but count as off, as does an option
    // that was never saved.
    const struct {
        const char* saved; // null: nothing saved
        const char* shown;
    } cases[] = {{"True", "on"},   {"true", "off"}, {"1", "off"},
                 {"False", "off"}, {"", "off"},     {nullptr, "off"}};
    // Set because the answer below tries to change three disabled controls on purpose, and those
    // attempts are refused.
    rejectionsExpected = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "nothing saved");
        // Each pass ends with OK and so saves all options; without clearing them, the "nothing
        // saved" case would find the values of the pass before.
        app.SavedSettings().clear();
        if (c.saved)
            for (const char* key : {"HideUnchangedRows", "AttachMissingRecords", "CreateMissingRecords",
                                    "CreateMissingFields", "RecalcAfterImport"})
                SaveOption(key, c.saved);
        CValidateImportWSDialog dialog(FilterDatabase());
        // Asked before the dialog runs, which pins down that the saved options are read on
        // construction.
        EXPECT_EQ(dialog.GetRecalcAfterImport(), std::string(c.shown) == "on");
        std::vector<std::string> values;
        Run(dialog, [&](DialogUser& user) {
            // The values are collected before the attempts to change them. The ids follow the
            // order of the saved keys: 4 is the row filter, 10 to 12 are the import settings and
            // 13 is the recalculation.
            for (TControlID id : {4, 10, 11, 12, 13})
                values.push_back(user.Value(id));
            EXPECT_FALSE(user.Press(10));
            EXPECT_FALSE(user.SetValue(11, "on"));
            EXPECT_FALSE(user.Press(12));
            // Accepts instead of cancelling, so that the check of the saved option below sees what
            // the dialog writes back.
            user.OK();
        });
        EXPECT_THAT(values, ElementsAre(c.shown, c.shown, c.shown, c.shown, c.shown));
        for (TControlID id : {10, 11, 12})
            EXPECT_FALSE(Shown(id).enabled) << id;
        for (TControlID id : {3, 4, 5, 6, 13})
            EXPECT_TRUE(Shown(id).enabled) << id;
        // A disabled setting is written back too, in its normal form: a saved "1" was read as off
        // and comes back as "False", while "True" stays "True".
        EXPECT_EQ(SavedOption("CreateMissingRecords"),
                  TXString(std::string(c.shown) == "on" ? "True" : "False"));
    }
}

TEST_F(ValidateImportWSDialogTest, ControlsAreTitledAndPlacedInTheirGroups) {
    CValidateImportWSDialog dialog(FilterDatabase());
    Run(dialog, [](DialogUser& user) { user.Cancel(); });
    EXPECT_EQ(LastShown().title, TXResStr("WorksheetManager", "menu2"));
    // An empty label or a null placement means that the point is not checked, as for the label of
    // the list and the placement of the two buttons. Ids do not give the order on screen: control
    // 6 sits between 4 and 5. Group 8 bears the worksheet's name and holds the list, and 12 is
    // nested in 11 rather than placed below it.
    const struct {
        TControlID id;
        std::string label;
        const char* placement;
    } cases[] = {
        {1, ReviewText("AcceptChanges"), nullptr},
        {2, ReviewText("RejectChanges"), nullptr},
        {7, ReviewText("Group_Filters"), "first in the dialog"},
        {4, ReviewText("Graphics_HideUnchangedRows"), "first in 7"},
        {6, ReviewText("Graphics_HideReadonlyColumns"), "below 4"},
        {5, ReviewText("Graphics_HideUnchangedColumns"), "below 6"},
        {8, "Pipe Report", "below 7"},
        {3, "", "first in 8"},
        {9, ReviewText("Group_Settings"), "right of 7"},
        {10, ReviewText("Settings_AttachRecords"), "first in 9"},
        {11, ReviewText("Settings_CreateRecords"), "below 10"},
        {12, ReviewText("Settings_CreateFields"), "first in 11"},
        {13, ReviewText("Settings_RecalcAfterImport"), "below 11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const Standin::DialogControlRecord shown = Shown(c.id);
        if (!c.label.empty())
            EXPECT_EQ(shown.label, c.label);
        if (c.placement)
            EXPECT_EQ(shown.placement, c.placement);
        // Only the list and the group around it are tied to all four edges, so these two grow with
        // the dialog. Both need it: a list tied to a group of fixed size would gain nothing.
        EXPECT_EQ(shown.edges, c.id == 3 || c.id == 8 ? "left right top bottom" : "");
    }
}

} // namespace
