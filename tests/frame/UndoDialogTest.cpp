// A dialog whose life is one undo event: changes made while it is open are taken back when the user
// cancels, and kept as one undo event when the user confirms.

#include "frame/VWUndoDialog.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWButtonCtrls.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TControlID kRename = 3;

// Its button renames the pump and makes a group, recording both into whatever undo event is open.
class RenameDialog : public VWFC::VWUI::VWUndoDialog {
public:
    explicit RenameDialog(MCObjectHandle pump) : VWUndoDialog(21, "Rename pump"), fPump(pump) {
        AddEventHandler(kRename, [this](TControlID, VWFC::VWUI::VWDialogEventArgs&) { Change(); });
    }
    bool CreateDialogLayout() override {
        return CreateDialog("Rename", "OK", "Cancel", false, false, false) &&
               fButton.CreateControl(this, "Rename") && AddFirstGroupControl(&fButton);
    }
    void OnDDXInitialize() override {}

private:
    void Change() {
        CUndoSupport undo;
        undo.AddBothSwapObject(fPump);
        gSDK->SetObjectName(fPump, "Renamed pump");
        MCObjectHandle group = gSDK->CreateGroup();
        undo.AddAfterSwapObject(group);
        gSDK->SetObjectName(group, "Made in the dialog");
    }

    MCObjectHandle fPump;
    VWFC::VWUI::VWPushButtonCtrl fButton{kRename};
};

class UndoDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        pump = app.Doc().CreateObject(ObjectKinds::Locus);
        app.Doc().SetName(pump, "Pump");
    }

    // Runs the dialog: the user renames, then confirms or cancels.
    void RenameAnd(bool confirm) {
        RenameDialog dialog(pump);
        Dialogs().Respond([&](DialogUser& user) {
            ASSERT_TRUE(app.Doc().Journal().IsOpen()) << "the event opens before the dialog shows";
            EXPECT_EQ(app.Doc().Journal().OpenEvents().back().name, "Rename pump");
            EXPECT_TRUE(user.Press(kRename));
            confirm ? user.OK() : user.Cancel();
        });
        dialog.RunDialogLayout("");
    }

    HostObject* pump = nullptr;
};

TEST_F(UndoDialogTest, CancelTakesBackEveryChangeMadeWhileTheDialogExisted) {
    RenameAnd(false);

    EXPECT_EQ(app.Doc().Find("Pump"), pump);
    EXPECT_EQ(app.Doc().Find("Renamed pump"), nullptr);
    EXPECT_EQ(app.Doc().Find("Made in the dialog"), nullptr);
    EXPECT_FALSE(app.Doc().Journal().IsOpen());
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty());
}

TEST_F(UndoDialogTest, ConfirmedChangesAreOneUndoEvent) {
    RenameAnd(true);

    EXPECT_EQ(app.Doc().Find("Renamed pump"), pump);
    EXPECT_NE(app.Doc().Find("Made in the dialog"), nullptr);
    EXPECT_FALSE(app.Doc().Journal().IsOpen());
    ASSERT_EQ(app.Doc().Journal().Events().size(), 1u);
    const Standin::UndoEvent& event = app.Doc().Journal().Events()[0];
    EXPECT_EQ(event.name, "Rename pump");
    EXPECT_EQ(event.method, 21);
    std::vector<Standin::UndoRecordKind> kinds;
    for (const Standin::UndoRecord& record : event.records)
        kinds.push_back(record.kind);
    EXPECT_THAT(kinds, ElementsAre(Standin::UndoRecordKind::BothSwap, Standin::UndoRecordKind::AfterSwap));
}

} // namespace
