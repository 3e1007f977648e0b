// The command "ReplaceSymbol" and its dialog as a user meets them: nothing selected is told and opens
// nothing; the list shows the selected instances with alternating colours per symbol; rows dropped leave
// their instances deselected, till undo, and untouched; the chooser fills the thumbnail pop-up; OK replaces
// in one undo event, and options and column widths become the next run's initial state whether the user
// confirmed or cancelled.

#include "ReplaceSymbolFixture.h"
#include "host/CRGBColor.h"
#include "symbols/CReplaceSymbolDialog.h"

#include <optional>

namespace {

using Dialog = VWFC::VWUI::CReplaceSymbolDialog;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The resource chooser's thumbnail pop-up.
constexpr TControlID kChooserThumbnails = 10;

class ReplaceSymbolDialogTest : public ReplaceSymbolFixture {
protected:
    void SetUp() override {
        ReplaceSymbolFixture::SetUp();
        chairA = DefineSymbol("Chair A");
        chairB = DefineSymbol("Chair B");
        table = DefineSymbol("Table");
    }

    // Runs the command, the dialog answered by the responder.
    void Run(Standin::DialogResponder responder) {
        Dialogs().Respond(std::move(responder));
        ASSERT_TRUE(app.RunExtensionMenu("ReplaceSymbol", 1));
    }
    // Presses the choose button; the chooser that opens picks the symbol and confirms, or cancels without
    // one. `meanwhile` runs in the chooser before it closes.
    void Choose(DialogUser& user, std::optional<const char*> symbol, std::function<void()> meanwhile = {}) {
        Dialogs().Respond([symbol, meanwhile](DialogUser& chooser) {
            if (symbol)
                EXPECT_TRUE(chooser.SetValue(kChooserThumbnails, *symbol));
            if (meanwhile)
                meanwhile();
            symbol ? chooser.OK() : chooser.Cancel();
        });
        EXPECT_TRUE(user.Press(Dialog::kChoose));
    }
    static std::vector<std::string> Rows(const DialogUser& user) {
        return user.Browser(Dialog::kInstanceList)->RowLines();
    }
    static bool OkEnabled(const DialogUser& user) { return user.Control(kDefaultButtonID)->enabled; }

    std::string Saved(const char* key) {
        TXString value;
        if (!sdk.GetSavedSetting("Zeruzid", TXString("ReplaceSymbolDialog/") + key, value))
            return "<none>";
        return value.GetStdString();
    }
    void Save(const char* key, const char* value) {
        sdk.SetSavedSetting("Zeruzid", TXString("ReplaceSymbolDialog/") + key, value);
    }

    MCObjectHandle chairA = nullptr;
    MCObjectHandle chairB = nullptr;
    MCObjectHandle table = nullptr;
};

TEST_F(ReplaceSymbolDialogTest, NothingSelectedIsToldAndOpensNoDialog) {
    Place(chairA, {0, 0}, 0, false);
    ASSERT_TRUE(app.RunExtensionMenu("ReplaceSymbol", 1));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    EXPECT_THAT(Dialogs().Shown(), IsEmpty());
    EXPECT_EQ(DefinitionOf(Instances()[0]), "Chair A");
}

TEST_F(ReplaceSymbolDialogTest, ASelectionWithoutInstancesListsNothingAndOKStaysDisabled) {
    sdk.SetSelected(sdk.CreateLine({0, 0}, {100, 0}), true);
    Place(chairA, {0, 0}, 0, false);
    Run([this](DialogUser& user) {
        EXPECT_THAT(Rows(user), IsEmpty());
        Choose(user, "Chair B");
        EXPECT_EQ(user.Value(Dialog::kThumbnails), "Chair B");
        EXPECT_FALSE(OkEnabled(user));
        EXPECT_FALSE(user.Control(Dialog::kDeselect)->enabled);
        user.Cancel();
    });
    const Standin::DialogRecord& shown = Dialogs().Shown().front();
    EXPECT_EQ(shown.title.GetStdString(), "Replace Symbols");
    EXPECT_EQ(shown.savedCategory.GetStdString(), "Zeruzid");
    EXPECT_EQ(shown.savedTag.GetStdString(), "/ReplaceSymbolDialog");
}

// The first column's colour switches at each change of symbol down the list; the row above the first counts
// as a symbol without name, so an instance whose definition is gone starts black.
TEST_F(ReplaceSymbolDialogTest, RowsShowSymbolLayerAndClassAndColoursAlternatePerSymbol) {
    struct Case {
        const char* what;
        std::vector<const char*> symbols; // nullptr: an instance whose definition was deleted
        std::vector<bool> grey;
    };
    const Case cases[] = {
        {"one symbol", {"Chair A", "Chair A"}, {true, true}},
        {"back and forth", {"Chair A", "Table", "Table", "Chair A"}, {true, false, false, true}},
        {"definition gone first", {nullptr, "Chair A", "Table"}, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const MCObjectHandle instance : Instances())
            sdk.DeleteObjectNoUndo(instance);
        const MCObjectHandle orphanDefinition = DefineSymbol("Orphan");
        for (const char* symbol : c.symbols)
            Place(symbol ? sdk.GetNamedObject(symbol) : orphanDefinition);
        sdk.DeleteObjectNoUndo(orphanDefinition);
        Run([&](DialogUser& user) {
            Standin::ListBrowser* list = user.Browser(Dialog::kInstanceList);
            ASSERT_EQ(list->GetRowCount(), int32_t(c.grey.size()));
            for (int32_t row = 0; row < list->GetRowCount(); ++row) {
                TRGBColor color;
                ASSERT_TRUE(list->GetItemTextColor(row, Dialog::kSymbolColumn, color));
                const TRGBColor expected = c.grey[size_t(row)] ? VWFC::Tools::CRGBColor(128, 128, 128)
                                                               : VWFC::Tools::CRGBColor(0, 0, 0);
                EXPECT_EQ(color, expected) << "row " << row;
            }
            user.Cancel();
        });
    }
}

// The rows dropped leave their instances deselected in the command's event: undoing it selects them again,
// after Cancel too.
TEST_F(ReplaceSymbolDialogTest, DeselectingEveryRowDisablesOKAndLeavesTheInstancesUntouchedTillUndo) {
    HostObject* meeting = Doc().CreateLayer("Meeting");
    sdk.SetActiveLayer(meeting);
    const MCObjectHandle chair = Place(chairA);
    sdk.SetObjectClass(chair, sdk.AddClass("Furniture"));
    const MCObjectHandle desk = Place(table, {2000, 0});
    Run([&](DialogUser& user) {
        EXPECT_THAT(Rows(user), ElementsAre("Chair A | Meeting | Furniture", "Table | Meeting | None"));
        Choose(user, "Chair B");
        EXPECT_TRUE(OkEnabled(user));
        EXPECT_FALSE(user.Control(Dialog::kDeselect)->enabled);
        EXPECT_TRUE(user.SelectRows(Dialog::kInstanceList, {1}));
        EXPECT_TRUE(user.Press(Dialog::kDeselect));
        EXPECT_FALSE(sdk.IsSelected(desk));
        EXPECT_TRUE(sdk.IsSelected(chair));
        EXPECT_THAT(Rows(user), ElementsAre("Chair A | Meeting | Furniture"));
        EXPECT_TRUE(user.SelectRows(Dialog::kInstanceList, {0}));
        EXPECT_TRUE(user.Press(Dialog::kDeselect));
        EXPECT_THAT(Rows(user), IsEmpty());
        EXPECT_FALSE(OkEnabled(user));
        user.Cancel();
    });
    EXPECT_FALSE(sdk.IsSelected(chair));
    EXPECT_EQ(Instances(), (std::vector<MCObjectHandle>{chair, desk}));
    EXPECT_EQ(DefinitionOf(chair), "Chair A");
    EXPECT_EQ(ClassOf(chair), "Furniture");
    ASSERT_TRUE(Doc().UndoLastEvent().has_value());
    EXPECT_TRUE(sdk.IsSelected(chair));
    EXPECT_TRUE(sdk.IsSelected(desk));
}

// OK replaces the instances still listed with the symbol chosen, in one event; the row removed keeps its
// instance as it was.
TEST_F(ReplaceSymbolDialogTest, OKReplacesTheListedInstancesInOneEvent) {
    sdk.AddClass("Furniture-New");
    const MCObjectHandle first = Place(chairA, {0, 0});
    ASSERT_TRUE(sdk.SetObjectName(first, "Chair 1"));
    AttachPlain(first, "Asset", "A-1");
    Place(chairA, {800, 0}, 30);
    const MCObjectHandle desk = Place(table, {400, 1000});
    const size_t events = EventCount();
    Run([this](DialogUser& user) {
        EXPECT_EQ(user.Value(Dialog::kMergeRecords), "on");
        EXPECT_EQ(user.Value(Dialog::kDeselectNew), "on");
        EXPECT_EQ(user.Value(Dialog::kOriginalClass), "on");
        EXPECT_FALSE(user.Control(Dialog::kClassPopup)->enabled);
        EXPECT_TRUE(user.SelectRows(Dialog::kInstanceList, {2}));
        EXPECT_TRUE(user.Press(Dialog::kDeselect));
        Choose(user, "Chair B");
        EXPECT_TRUE(user.Press(Dialog::kNewClass));
        EXPECT_TRUE(user.SetValue(Dialog::kClassPopup, "Furniture-New"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_EQ(EventCount(), events + 1);
    EXPECT_THAT(LastEvent().nestedNames, ElementsAre("Replace symbols"));
    const std::vector<MCObjectHandle> instances = Instances();
    ASSERT_EQ(instances.size(), 3u);
    EXPECT_EQ(instances[0], desk);
    EXPECT_EQ(DefinitionOf(desk), "Table");
    for (const MCObjectHandle chair : {instances[1], instances[2]}) {
        EXPECT_EQ(DefinitionOf(chair), "Chair B");
        EXPECT_EQ(ClassOf(chair), "Furniture-New");
        EXPECT_FALSE(sdk.IsSelected(chair));
    }
    EXPECT_EQ(sdk.GetObjectName(instances[1]), "Chair 1");
    EXPECT_EQ(RecordValue(instances[1], "Asset"), "A-1");
}

// The chooser starts from the first instance's symbol; its Cancel leaves the pop-up as it was, and so does a
// name that no symbol definition of the drawing bears by the time it closes.
TEST_F(ReplaceSymbolDialogTest, ThePopUpShowsOnlyASymbolDefinitionTheChooserConfirmed) {
    Place(table);
    Place(chairA);
    Run([this](DialogUser& user) {
        Choose(user, std::nullopt);
        EXPECT_EQ(Dialogs().Shown().back().title, "Choose a Resource");
        EXPECT_EQ(ShownControl(Dialogs().Shown().back(), kChooserThumbnails).value, "Table");
        EXPECT_EQ(user.Value(Dialog::kThumbnails), "");
        EXPECT_FALSE(OkEnabled(user));
        Choose(user, "Chair B", [this] { ASSERT_TRUE(sdk.SetObjectName(chairB, "Chair C")); });
        EXPECT_EQ(user.Value(Dialog::kThumbnails), "");
        Choose(user, "Chair C");
        EXPECT_EQ(user.Value(Dialog::kThumbnails), "Chair C");
        Choose(user, std::nullopt);
        EXPECT_EQ(user.Value(Dialog::kThumbnails), "Chair C");
        EXPECT_TRUE(OkEnabled(user));
        user.Cancel();
    });
}

// A definition deleted while the dialog is open replaces nothing: no event, every instance as it was.
TEST_F(ReplaceSymbolDialogTest, ASymbolGoneBeforeOKReplacesNothing) {
    const MCObjectHandle chair = Place(chairA);
    const size_t events = EventCount();
    Run([this](DialogUser& user) {
        Choose(user, "Chair B");
        sdk.DeleteObjectNoUndo(chairB);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(EventCount(), events);
    EXPECT_EQ(Instances(), std::vector<MCObjectHandle>{chair});
    EXPECT_EQ(DefinitionOf(chair), "Chair A");
}

// Options and column widths chosen in one run open the next, after Cancel as after OK; saved widths that
// are no widths give the default.
TEST_F(ReplaceSymbolDialogTest, OptionsAndWidthsAreTheNextRunsStateAfterCancelAndOK) {
    sdk.AddClass("Furniture-New");
    Save("LB_COL1_WIDTH", "220");
    Save("LB_COL2_WIDTH", "wide");
    Save("LB_COL3_WIDTH", "-4");
    Place(chairA);
    Run([](DialogUser& user) {
        EXPECT_TRUE(user.Press(Dialog::kReplaceRecords));
        EXPECT_TRUE(user.Press(Dialog::kKeepSelection));
        EXPECT_TRUE(user.Press(Dialog::kNewClass));
        EXPECT_TRUE(user.SetValue(Dialog::kClassPopup, "Furniture-New"));
        user.Cancel();
    });
    EXPECT_THAT(Shown(Dialog::kInstanceList).details,
                ::testing::IsSupersetOf({::testing::HasSubstr("220"), ::testing::HasSubstr("175")}));
    const std::pair<const char*, const char*> afterCancel[] = {
        {"MergeRecords", "FALSE"},         {"KeepSelection", "TRUE"}, {"ChangeClass", "TRUE"},
        {"NewClassName", "Furniture-New"}, {"LB_COL1_WIDTH", "220"},  {"LB_COL2_WIDTH", "175"},
        {"LB_COL3_WIDTH", "175"}};
    for (const auto& [key, value] : afterCancel)
        EXPECT_EQ(Saved(key), value) << key;

    Run([this](DialogUser& user) {
        EXPECT_EQ(user.Value(Dialog::kReplaceRecords), "on");
        EXPECT_EQ(user.Value(Dialog::kMergeRecords), "off");
        EXPECT_EQ(user.Value(Dialog::kKeepSelection), "on");
        EXPECT_EQ(user.Value(Dialog::kNewClass), "on");
        EXPECT_EQ(user.Value(Dialog::kClassPopup), "Furniture-New");
        EXPECT_TRUE(user.Control(Dialog::kClassPopup)->enabled);
        EXPECT_TRUE(user.Press(Dialog::kOriginalClass));
        EXPECT_TRUE(user.Press(Dialog::kMergeRecords));
        Choose(user, "Chair B");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(Saved("MergeRecords"), "TRUE");
    EXPECT_EQ(Saved("ChangeClass"), "FALSE");
    EXPECT_EQ(Saved("NewClassName"), "");
    EXPECT_EQ(Saved("KeepSelection"), "TRUE");
    ASSERT_EQ(Instances().size(), 1u);
    EXPECT_TRUE(sdk.IsSelected(Instances()[0]));
}

} // namespace
