// Dialogs laid out by a layout file of the module's resources: a file makes the same dialog as the calls
// of a dialog built in code, and a missing or malformed file makes none and is recorded with the resources'
// problems.

#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LayoutFileHandler final : public IDialogEventHandler {
public:
    // Every event is answered with true and otherwise ignored, since these tests look at what was
    // laid out and not at what a dialog does with its events.
    bool HandleDialogEvent(int32_t, SDialogEvent&) override { return true; }
};

// One item of each kind: a group box holding a label and a field right of it, a list below the group with
// a pull-down right of it, a check box below the list, and below that a push button and an image button
// right of it (indented), the list and the buttons bound to edges.
constexpr const char* kEveryKindLayout = R"({
  "title": "Every kind", "ok": "Go", "cancel": "Stop",
  "helpButton": true, "resizeWidth": true, "resizeHeight": false,
  "items": [
    {"id": 10, "kind": "group box", "text": "Names", "place": "first"},
    {"id": 3, "kind": "static text", "text": "Name", "width": 12, "place": {"firstIn": 10}},
    {"id": 4, "kind": "edit text", "text": "Anna", "width": 20, "height": 2, "place": {"rightOf": 3}},
    {"id": 5, "kind": "list browser", "width": 30, "height": 6, "place": {"below": 10},
     "edges": ["left", "right", "top", "bottom"]},
    {"id": 6, "kind": "pull-down menu", "width": 15, "place": {"rightOf": 5}},
    {"id": 7, "kind": "check box", "text": "Sorted", "place": {"below": 5, "space": 4}},
    {"id": 8, "kind": "push button", "text": "Apply", "place": {"below": 7}, "edges": ["left", "bottom"]},
    {"id": 9, "kind": "image button", "image": "Zeruzid/Images/Dialog/Add.png",
     "place": {"rightOf": 8, "indent": 3}, "edges": ["bottom"]}
  ]
})";

// The same dialog made with the calls of a dialog built in code.
int32_t LayoutFileTwinInCode(ISDKDialogs& sdk) {
    // The three flags follow the order of the file's members: help button, resize width, resize
    // height. The controls below are created in the order of the file's items, because the
    // description being compared lists them in that order.
    const int32_t dialog = sdk.CreateLayout("Every kind", "Go", "Stop", true, true, false);
    EXPECT_TRUE(sdk.CreateGroupBox(dialog, 10, "Names", true));
    EXPECT_TRUE(sdk.CreateStaticText(dialog, 3, "Name", 12));
    EXPECT_TRUE(sdk.CreateEditText(dialog, 4, "Anna", 20, 2));
    EXPECT_TRUE(sdk.CreateListBrowser(dialog, 5, 30, 6));
    EXPECT_TRUE(sdk.CreatePullDownMenu(dialog, 6, 15));
    EXPECT_TRUE(sdk.CreateCheckBox(dialog, 7, "Sorted", false));
    EXPECT_TRUE(sdk.CreatePushButton(dialog, 8, "Apply"));
    EXPECT_TRUE(sdk.CreateImageButton(dialog, 9, "Zeruzid/Images/Dialog/Add.png"));
    // Group 0 is the dialog itself, which the file writes as "first"; the next call names group
    // box 10, the file's {"firstIn": 10}.
    EXPECT_TRUE(sdk.SetFirstGroupItem(dialog, 0, 10));
    EXPECT_TRUE(sdk.SetFirstGroupItem(dialog, 10, 3));
    EXPECT_TRUE(sdk.SetRightItem(dialog, 3, 4, 0, 0));
    EXPECT_TRUE(sdk.SetBelowItem(dialog, 10, 5, 0, 0));
    EXPECT_TRUE(sdk.SetRightItem(dialog, 5, 6, 0, 0));
    // The last two arguments are the indent and the space. The file's "space": 4 becomes 0, 4
    // here, and the "indent": 3 of the image button becomes 3, 0 below.
    EXPECT_TRUE(sdk.SetBelowItem(dialog, 5, 7, 0, 4));
    EXPECT_TRUE(sdk.SetBelowItem(dialog, 7, 8, 0, 0));
    EXPECT_TRUE(sdk.SetRightItem(dialog, 8, 9, 3, 0));
    EXPECT_TRUE(sdk.SetEdgeBinding(dialog, 5, true, true, true, true));
    // The flags stand for left, right, top and bottom, so "left" and "bottom" in the file give
    // true, false, false, true.
    EXPECT_TRUE(sdk.SetEdgeBinding(dialog, 8, true, false, false, true));
    EXPECT_TRUE(sdk.SetEdgeBinding(dialog, 9, false, false, false, true));
    return dialog;
}

class LayoutFiles : public HostFixture {
protected:
    // The base set-up comes first because the last step here already uses app.
    void SetUp() override {
        HostFixture::SetUp();
        // The process id in the folder's name keeps test processes that run at the same time from
        // writing into each other's files.
        root = fs::path(testing::TempDir()) / ("standin-layouts-" + std::to_string(::getpid()));
        fs::create_directories(root / "DialogLayout");
        // The images are needed because the every-kind layout names Add.png and its test expects
        // no missing image.
        fs::copy(fs::path(ZERUZID_SOURCE_DIR) / "resources" / "Images", root / "Images",
                 fs::copy_options::recursive);
        // The root takes the place of the leading "Zeruzid" in a path:
        // "Zeruzid/DialogLayout/Case.vs" is the file DialogLayout/Case.vs below it.
        app.SetResourceRoot(root.string());
    }
    void TearDown() override {
        fs::remove_all(root);
        HostFixture::TearDown();
    }

    void Write(const std::string& name, const std::string& content) {
        // The stream is a temporary, closed at the end of this statement, so the whole content is
        // on disk before a test asks for the layout. A file of the same name is replaced.
        std::ofstream(root / "DialogLayout" / name) << content;
    }

    // Runs the dialog and answers, one line a control, what the user saw of it: id, kind, label, value,
    // placement, edges and layout rectangle; the dialog's title, buttons and flags come first.
    std::vector<std::string> RunAndDescribe(int32_t dialog) {
        std::string flags;
        // The responder has to be in place before the dialog runs. It takes the resize flags from
        // the dialog while it is open, then cancels, which is the result expected below.
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            const Standin::Dialog& shown = user.GetDialog();
            flags = std::string(shown.resizeWidth ? "wide" : "fixed width") + ", " +
                    (shown.resizeHeight ? "tall" : "fixed height");
            user.Cancel();
        });
        EXPECT_EQ(app.SDK().RunLayoutDialog(dialog, &handler, "", "", ""), kDialogResult_Cancel);
        const Standin::DialogRecord& record = app.Dialogs().Shown().back();
        // The title line is element 0, so the controls start at element 1; the tests that index
        // the result rely on this.
        std::vector<std::string> lines{record.title.GetStdString() + ": " + flags};
        for (const Standin::DialogControlRecord& control : record.controls)
            lines.push_back(std::to_string(control.id) + " " + control.kind + " \"" + control.label +
                            "\" = \"" + control.value + "\" " + control.placement + " [" + control.edges +
                            "] " + control.rect);
        return lines;
    }

    fs::path root;
    // Passed by address to each run. It keeps no state, so one handler can serve both dialogs of a
    // comparison.
    LayoutFileHandler handler;
};

TEST_F(LayoutFiles, AFileMakesTheDialogThatTheSameCallsInCodeMake) {
    Write("Every kind.vs", kEveryKindLayout);
    const int32_t fromFile = app.SDK().CreateLayoutFromFile("Zeruzid/DialogLayout/Every kind.vs");
    ASSERT_NE(fromFile, 0);
    const std::vector<std::string> seen = RunAndDescribe(fromFile);
    // The twin is built and run only after the first dialog has been described, so the two runs do
    // not overlap.
    EXPECT_EQ(seen, RunAndDescribe(LayoutFileTwinInCode(app.SDK())));
    // The fixed lines from here on catch a mistake that both ways of building the dialog would
    // share, which the comparison above cannot show.
    EXPECT_EQ(seen.front(), "Every kind: wide, fixed height");
    EXPECT_EQ(seen[1], "1 OK button \"Go\" = \"\"  [] ");
    // The rectangle reads left, top, right, bottom: this list is 222 - 12 = 210 wide and 220 - 90
    // = 130 high.
    EXPECT_EQ(seen[6], "5 list browser \"\" = \"\" below 10 [left right top bottom] 12 90 222 220");
    EXPECT_THAT(app.Strings().Errors(), IsEmpty());
    EXPECT_THAT(app.MissingImages(), IsEmpty());
}

TEST_F(LayoutFiles, AMissingOrMalformedFileMakesNoDialogAndIsRecorded) {
    // Each case gives the start of the message expected after the file's path. In the "not JSON"
    // case the text has 11 characters, so the parser stops at column 12, one past its end.
    const struct {
        const char* what;
        const char* content; // none: no file
        const char* error;
    } cases[] = {
        {"no file", nullptr, "no such layout file"},
        {"not JSON", "{\"items\": [", "not JSON: parse error at line 1, column 12"},
        {"an unknown kind", R"({"items": [{"id": 3, "kind": "slider", "place": "first"}]})",
         "items[0].kind: unknown kind \"slider\""},
        {"an id taken twice",
         R"({"items": [{"id": 3, "kind": "check box", "place": "first"},
                       {"id": 3, "kind": "push button", "place": {"below": 3}}]})",
         "items[1].id: the id 3 is taken by an earlier item"},
        {"a place naming an unknown id",
         R"({"items": [{"id": 3, "kind": "check box", "place": {"below": 4}}]})",
         "items[0].place: no other item has the id 4"},
        {"a place naming the item itself",
         R"({"items": [{"id": 3, "kind": "check box", "place": {"rightOf": 3}}]})",
         "items[0].place: no other item has the id 3"},
        {"the first of a group that is no group box",
         R"({"items": [{"id": 3, "kind": "check box", "place": "first"},
                       {"id": 4, "kind": "check box", "place": {"firstIn": 3}}]})",
         "items[1].place: the item 3 is no group box"},
        {"two places at once",
         R"({"items": [{"id": 3, "kind": "check box", "place": "first"},
                       {"id": 4, "kind": "check box", "place": {"below": 3, "rightOf": 3}}]})",
         "items[1].place: expected one of \"firstIn\", \"rightOf\" and \"below\""},
        {"a misspelt member of a place",
         R"({"items": [{"id": 3, "kind": "check box", "place": "first"},
                       {"id": 4, "kind": "check box", "place": {"belw": 3}}]})",
         "items[1].place.belw: not a member of a place"},
        {"distances for the first of a group",
         R"({"items": [{"id": 3, "kind": "group box", "place": "first"},
                       {"id": 4, "kind": "check box", "place": {"firstIn": 3, "space": 2}}]})",
         "items[1].place: the first control of a group takes no distances"},
        {"an item without a place", R"({"items": [{"id": 3, "kind": "check box"}]})",
         "items[0].place: missing"},
        {"the id of the OK button", R"({"items": [{"id": 1, "kind": "check box", "place": "first"}]})",
         "items[0].id: expected a whole number from 3"},
        {"a member the kind does not take",
         R"({"items": [{"id": 3, "kind": "list browser", "text": "Rows", "place": "first"}]})",
         "items[0].text: not taken by a list browser"},
        {"an image button without its image",
         R"({"items": [{"id": 3, "kind": "image button", "place": "first"}]})", "items[0].image: missing"},
        {"an unknown edge",
         R"({"items": [{"id": 3, "kind": "check box", "place": "first", "edges": ["middle"]}]})",
         "items[0].edges[0]: expected \"left\", \"right\", \"top\" or \"bottom\""},
        {"a misspelt member of the layout", R"({"titel": "Oops", "items": []})",
         "titel: not a member of a layout"},
        {"a title that is no text", R"({"title": 4, "items": []})", "title: expected a text"},
        {"no items", R"({"title": "Empty"})", "items: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records grow from case to case, so each case is measured against the counts taken
        // just before it.
        const size_t shown = app.Dialogs().Shown().size();
        const size_t errors = app.Strings().Errors().size();
        // Takes away the file of the case before, so that a case without content really finds
        // none. Removing a file that is not there is no error, which covers the first pass.
        fs::remove(root / "DialogLayout" / "Case.vs");
        if (c.content)
            Write("Case.vs", c.content);
        EXPECT_EQ(app.SDK().CreateLayoutFromFile("Zeruzid/DialogLayout/Case.vs"), 0);
        // Exactly one problem is recorded for each file. This must be an ASSERT, because the next
        // check reads the last element of the list.
        ASSERT_EQ(app.Strings().Errors().size(), errors + 1);
        // Only the start is compared, which leaves room for whatever the message adds after it,
        // such as a parser's own explanation.
        EXPECT_THAT(app.Strings().Errors().back(),
                    ::testing::StartsWith("Zeruzid/DialogLayout/Case.vs: " + std::string(c.error)));
        EXPECT_EQ(app.Dialogs().Shown().size(), shown);
    }
}

TEST_F(LayoutFiles, APlaceMayNameAnItemFurtherDownAndTheFileIsFoundWhateverTheLetterCase) {
    // Item 4 refers to item 3 before the file has described it, so a place can be settled only
    // once all the items are known.
    Write("Forward.vs", R"({"items": [{"id": 4, "kind": "check box", "text": "Later", "place": {"below": 3}},
                                      {"id": 3, "kind": "push button", "text": "First", "place": "first"}]})");
    // The folders, the name and the extension each differ in case from what was written to disk.
    const int32_t dialog = app.SDK().CreateLayoutFromFile("zeruzid/dialoglayout/forward.VS");
    ASSERT_NE(dialog, 0);
    // The controls keep the file's order, 4 before 3, while the rectangles follow the places: the
    // button ends at 34 and the check box starts below it at 40. Without a title, texts or flags
    // the title is empty, the size is fixed and no Cancel button is listed.
    EXPECT_THAT(RunAndDescribe(dialog),
                ElementsAre(": fixed width, fixed height", "1 OK button \"\" = \"\"  [] ",
                            "4 check box \"Later\" = \"off\" below 3 [] 12 40 67 58",
                            "3 push button \"First\" = \"\" first in the dialog [] 12 12 68 34"));
    EXPECT_THAT(app.Strings().Errors(), IsEmpty());
}

} // namespace
