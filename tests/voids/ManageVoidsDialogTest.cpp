// The manage-voids dialog's frame and void list: three panes, the list's rows (number, status, referenced
// flag, layer, size by shape, host, latest comment) in the colour of their status, the buttons enabled by
// rows and selection, and item 1 of "ProvisionForVoids" opening it in one undo event.

#include "ManageVoidsFixture.h"
#include "host/TXResStr.h"
#include "settings_dialogs/EditorExpectations.h"

#include <string>
#include <vector>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::CVoidSettings;

// Places voids in a document, runs the manage-voids dialog over them and checks what a scripted
// user reads. A test builds its drawing first, then hands Run a lambda that plays the user while
// the dialog is open, so live state is checked inside the lambda and the recorded layout or the
// document after Run returns. The lambda ends by pressing Cancel or OK. Rows are addressed by
// position where voids were numbered in order of creation, and through RowOfId where that order is
// not relied on.
class ManageVoidsList : public ManageVoidsFixture {};

TEST_F(ManageVoidsList, AnEmptyDocumentShowsThreePanesAnEmptyListAndOnlyImportEnabled) {
    // Entries stand in tab order: the index is what the user chooses on kTabs, and the id is what
    // the tab control must then report.
    const struct {
        TControlID id;
        TXString title;
    } panes[] = {{ManageDialog::kVoidsPane, TXResStr("ProvisionForVoids", "Voids")},
                 {ManageDialog::kMappingPane, TXResStr("Global", "param_Mapping")},
                 {ManageDialog::kSettingsPane, TXResStr("Global", "param_Settings")}};
    const int16_t result = Run([&](DialogUser& user) {
        for (int32_t pane = 0; pane < 3; ++pane) {
            EXPECT_TRUE(user.Choose(ManageDialog::kTabs, pane));
            EXPECT_EQ(user.Value(ManageDialog::kTabs), "pane " + std::to_string(panes[pane].id));
        }
        EXPECT_TRUE(user.Choose(ManageDialog::kTabs, 0));
        EXPECT_THAT(Rows(user), IsEmpty());
        EXPECT_FALSE(user.Control(ManageDialog::kExport)->enabled);
        EXPECT_FALSE(user.Control(ManageDialog::kComments)->enabled);
        EXPECT_FALSE(user.Control(ManageDialog::kRemoveVoid)->enabled);
        EXPECT_TRUE(user.Control(ManageDialog::kImport)->enabled);
        EXPECT_TRUE(user.Control(ManageDialog::kFocus)->enabled);
        EXPECT_TRUE(user.Control(ManageDialog::kDefaultSettings)->enabled);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);

    ExpectEditorFrame(app.Dialogs().Shown().back(), TXResStr("ProvisionForVoids", "menu_title"), "Voids");
    // The placement texts name neighbours by literal numbers, not through the ManageDialog
    // constants, so this table has to be edited by hand when the layout or the numbering changes.
    const struct {
        TControlID id;
        const char* placement;
        const char* edges;
    } places[] = {
        {ManageDialog::kTabs, "first in the dialog", "left right top bottom"},
        {ManageDialog::kVoidsPane, "pane of 3", "left right top bottom"},
        {ManageDialog::kMappingPane, "pane of 3", "left right top bottom"},
        {ManageDialog::kSettingsPane, "pane of 3", "left right top bottom"},
        {ManageDialog::kVoidsGroup, "first in 4", "left right top bottom"},
        {ManageDialog::kFocus, "first in 15", ""},
        {ManageDialog::kVoidList, "below 20", "left right top bottom"},
        {ManageDialog::kComments, "below 6", "left bottom"},
        {ManageDialog::kRemoveVoid, "right of 16", "left bottom"},
        {ManageDialog::kExport, "right of 12", "left bottom"},
        {ManageDialog::kImport, "right of 21", "left bottom"},
        {ManageDialog::kCommentGroup, "first in 28", "left right top bottom"},
        {ManageDialog::kOwnerLabel, "first in 29", ""},
        {ManageDialog::kOwnerName, "right of 24", ""},
        {ManageDialog::kCompanyLabel, "below 24", ""},
        {ManageDialog::kOwnerCompany, "right of 26", ""},
        {ManageDialog::kDefaultSettings, "below 29", "left bottom"},
    };
    for (const auto& place : places) {
        const Standin::DialogControlRecord control = Shown(place.id);
        EXPECT_EQ(control.placement, place.placement) << "control " << place.id;
        EXPECT_EQ(control.edges, place.edges) << "control " << place.id;
    }
    for (const auto& pane : panes)
        EXPECT_EQ(Shown(pane.id).label, pane.title.GetStdString());
    const Standin::DialogControlRecord list = Shown(ManageDialog::kVoidList);
    const auto title = [](const char* key) { return TXResStr("Global", key).GetStdString(); };
    // Builds the expected text of one column, with its title twice. The last parameter carries
    // more than the type: a column with images appends its choices there, as param_Referenced does
    // with "5, choices: 0=Invisible 1=Checkmark".
    const auto column = [&](const char* key, const char* width, const char* rest = "0") {
        return "column " + title(key) + " [" + title(key) + "] width " + width + ", type " + rest;
    };
    const std::string pending = title("param_Status_Pending"), accepted = title("param_Status_Accepted"),
                      rejected = title("param_Status_Rejected");
    // ElementsAre fixes count and order: one line for the list itself, then ten columns. Their
    // order gives the indexes the other tests pass to Cell: 2 is the status, 3 referenced, 4
    // level, 5 size, 6 host, 7 date, 8 owner and 9 comment, so moving a column means changing
    // those numbers too.
    EXPECT_THAT(list.details,
                ElementsAre("single selection, sorting, column lines", "column # [#] width 50, type 0",
                            column("param_ID", "50"),
                            column("param_Status", "100",
                                   ("3, choices: " + pending + "=WhiteCheckmark " + accepted + "=Checkmark " +
                                    rejected + "=Invisible")
                                       .c_str()),
                            column("param_Referenced", "50", "5, choices: 0=Invisible 1=Checkmark"),
                            column("param_Level", "75"), column("param_Size", "75"),
                            column("param_Host", "75"), column("param_Date", "75"),
                            column("param_owner", "75"), column("param_Comment", "300")));
}

// One void per case, each its own row: the size by shape and what the host is.
TEST_F(ManageVoidsList, EachRowShowsTheSizeByShapeAndWhatTheHostIsAndTheButtonsFollowTheSelection) {
    const MCObjectHandle wall = Wall();
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle format = Doc().CreateRecordFormat("Fittings");
    const MCObjectHandle group = Doc().CreateObject(ObjectKinds::Group);
    // Shape 0 shows one measure, taken from NetWidth, while 1 and 2 show width x height. Shape -1
    // must leave the size empty although NetWidth is 400, which proves that the shape decides and
    // not the presence of a value. The record format is shown by the name it was created with.
    const struct {
        const char* name;
        Overrides shape;
        MCObjectHandle host;
        const char* size;
        const char* hostText;
    } cases[] = {
        {"round in a wall", {{"Shape", "0"}, {"NetWidth", "250"}}, wall, "250 mm", "Wall"},
        {"rectangular in a slab",
         {{"Shape", "1"}, {"NetWidth", "300"}, {"NetHeight", "200"}},
         slab,
         "300 mm x 200 mm",
         "Slab"},
        {"oval in a record format",
         {{"Shape", "2"}, {"NetWidth", "400"}, {"NetHeight", "100"}},
         format,
         "400 mm x 100 mm",
         "Fittings"},
        {"no shape in a group", {{"Shape", "-1"}, {"NetWidth", "400"}}, group, "", "11"},
        {"no host", {{"Shape", "0"}, {"NetWidth", "100"}}, nullptr, "100 mm", ""},
    };
    // Incremented before use, so row 0 holds void 1 and the five cases take 1 to 5. The void added
    // after them gets 6, which leaves id equal to the number of rows and id - 1 as the last row.
    int32_t id = 0;
    for (const auto& c : cases)
        NumberedVoid(++id, c.shape, c.host);
    // Created without a host, which stores "-1", and then given a reference that no object answers
    // to. This differs from the "no host" case, yet its host cell must be just as empty.
    const MCObjectHandle lost = NumberedVoid(++id, {{"Shape", "0"}, {"NetWidth", "100"}});
    Set(lost, {{"__Host", "987654"}});

    Run([&](DialogUser& user) {
        ASSERT_EQ(Rows(user).size(), std::size(cases) + 1);
        for (int32_t row = 0; row < int32_t(std::size(cases)); ++row) {
            SCOPED_TRACE(cases[row].name);
            EXPECT_EQ(Cell(user, row, 0), std::to_string(row + 1));
            EXPECT_EQ(Cell(user, row, 1), std::to_string(row + 1));
            EXPECT_EQ(Cell(user, row, 5), cases[row].size);
            EXPECT_EQ(Cell(user, row, 6), cases[row].hostText);
        }
        EXPECT_EQ(Cell(user, id - 1, 6), "") << "a reference number naming nothing is no host";
        EXPECT_TRUE(user.Control(ManageDialog::kExport)->enabled);
        EXPECT_TRUE(user.Control(ManageDialog::kImport)->enabled);
        // Runs from no selection to one selected row, so the two buttons are seen in both states
        // within one dialog. Export and import were checked before anything was selected, as they
        // need no selection.
        for (const std::vector<int32_t>& selected : {std::vector<int32_t>{}, std::vector<int32_t>{2}}) {
            EXPECT_TRUE(user.SelectRows(kVoidList, selected));
            EXPECT_EQ(user.Control(ManageDialog::kComments)->enabled, !selected.empty());
            EXPECT_EQ(user.Control(ManageDialog::kRemoveVoid)->enabled, !selected.empty());
        }
        EXPECT_TRUE(user.Cancel());
    });
}

// The Level cell names the layer that holds the void itself: a void held by a wall has no layer of its own,
// though the wall stands on one.
TEST_F(ManageVoidsList, TheLevelIsTheVoidsOwnLayerAndEmptyForAVoidHeldByAWall) {
    // Made active before anything is drawn, so that the wall and the free void both go on this
    // layer and an empty cell can only come from the void being held.
    Doc().SetActiveLayer(Doc().CreateLayer("Ground floor"));
    const MCObjectHandle wall = GenerateWallCrossing();
    const MCObjectHandle held = HeldVoid(wall);
    ASSERT_NE(held, nullptr);
    // The generated void gets its number from the run, so 99 is chosen to stay well away from it:
    // RowOfId returns the first row with a matching ID and would mix up two equal numbers.
    const MCObjectHandle free = SimpleVoid(99);

    Run([&](DialogUser& user) {
        ASSERT_EQ(Rows(user).size(), 2u);
        EXPECT_EQ(Cell(user, RowOfId(user, Void(held).GetInfo().id), 4), "") << "held by the wall";
        EXPECT_EQ(Cell(user, RowOfId(user, Void(free).GetInfo().id), 4), "Ground floor");
        EXPECT_TRUE(user.Cancel());
    });
}

// Status 7 is none of the three named ones: its cell shows neither text nor image, but its row
// still takes the same colour as an accepted void.
TEST_F(ManageVoidsList, TheStatusCellAndTheRowsColourFollowTheStatus) {
    const struct {
        const char* status;
        const char* cell;
        const char* color; // of every cell, "" for black
    } cases[] = {
        {"0", "Pending <WhiteCheckmark>", ""},
        {"1", "Accepted <Checkmark>", "#008012"},
        {"2", "Rejected <Invisible>", "#ff0000"},
        {"7", "", "#008012"},
    };
    int32_t id = 0;
    for (const auto& c : cases)
        Set(SimpleVoid(++id), {{"Status", c.status}});
    Run([&](DialogUser& user) {
        std::vector<std::string> colors;
        for (int32_t row = 0; row < int32_t(std::size(cases)); ++row) {
            SCOPED_TRACE(cases[row].status);
            EXPECT_EQ(CellShown(user, row, kStatusCell), cases[row].cell);
            if (*cases[row].color)
                colors.push_back(std::to_string(row) + ": " + cases[row].color);
        }
        // Black rows have no line in this list, so the expected lines are "1: #008012", "2:
        // #ff0000" and "3: #008012". Comparing the whole list also proves that the pending row 0
        // was given no colour.
        EXPECT_EQ(user.Browser(kVoidList)->TextColorLines(), colors);
        EXPECT_TRUE(user.Cancel());
    });
}

// The latest comment's date, owner and text; its owner by the document's owners, unless the void is
// referenced content, whose comments name their owner themselves.
TEST_F(ManageVoidsList, TheLatestCommentsOwnerIsTheDocumentsUnlessTheVoidIsReferenced) {
    InEvent([] { CVoidSettings::SetOwners({{"SN-1", "Ann", "Bee Ltd"}, {"SN-9", "Cathy", ""}}); });
    const MCObjectHandle known = SimpleVoid(1);
    const MCObjectHandle unknown = SimpleVoid(2);
    const MCObjectHandle silent = SimpleVoid(3);
    // Switched after the first three voids are placed, so only void 4 lands on this layer. The
    // layer is what sets it apart from the known void, and its row must then read as referenced.
    Doc().SetActiveLayer(Doc().CreateLayer("Voids NNA"));
    const MCObjectHandle referenced = SimpleVoid(4);
    // Both voids get the same two comments, the later one from SN-9 under the name "Cat", while
    // the document calls that owner "Cathy". The name shown therefore tells which source was used.
    // SN-7 is missing from the document's owners, so its cell falls back to the identifier and not
    // to "Dan".
    InEvent([&] {
        for (const MCObjectHandle voidObject : {known, referenced}) {
            CVoidSettings::AddComment(voidObject, CommentBy("SN-1", "Ann", "Found", 0));
            CVoidSettings::AddComment(voidObject, CommentBy("SN-9", "Cat", "Please move", 2));
        }
        CVoidSettings::AddComment(unknown, CommentBy("SN-7", "Dan", "Too small", 1));
    });
    Run([&](DialogUser& user) {
        const struct {
            const char* name;
            MCObjectHandle voidObject;
            std::vector<std::string> cells; // date, owner, comment
        } cases[] = {
            {"an owner of the document", known, {"2023-11-17", "Cathy", "Please move"}},
            {"an owner the document does not know", unknown, {"2023-11-16", "SN-7", "Too small"}},
            {"no comment", silent, {"", "", ""}},
            {"referenced", referenced, {"2023-11-17", "Cat", "Please move"}},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const int32_t row = RowOfId(user, Void(c.voidObject).GetInfo().id);
            EXPECT_EQ((std::vector<std::string>{Cell(user, row, 7), Cell(user, row, 8), Cell(user, row, 9)}),
                      c.cells);
            EXPECT_EQ(CellShown(user, row, 3),
                      c.voidObject == referenced ? "1 <Checkmark>" : "0 <Invisible>");
        }
        EXPECT_EQ(Cell(user, RowOfId(user, 4), 4), "Voids NNA");
        EXPECT_TRUE(user.OK());
    });
    // Read once the dialog was closed with OK. The display name puts the company first with the
    // person in brackets, gives the person alone where the company is empty, and is the bare
    // identifier for the added SN-7.
    std::vector<std::string> owners;
    for (const VWFC::Definitions::sOwner& owner : CVoidSettings::GetOwners())
        owners.push_back(owner.GetDisplayName().GetStdString());
    EXPECT_THAT(owners, ElementsAre("Bee Ltd (Ann)", "Cathy", "SN-7")) << "the unknown owner added";
}

} // namespace
