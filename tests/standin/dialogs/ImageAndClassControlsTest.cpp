// The host's image push buttons and class pop-up as a dialog builds them and a user works them: the
// images the module ships, a missing image kept as missing strings are, the classes chosen by name and the
// pop-up's option flag in what the user saw.

#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum : TControlID { kAdd = 3, kEdit, kDuplicate, kRemove, kClass, kPlain };

// A dialog of four image buttons (the fourth's image may be changed), a class pop-up and a plain pull-down;
// it logs the buttons pressed and the class chosen.
class ButtonsDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        return CreateDialog("Buttons", "OK", "Cancel", false, false, false) &&
               add.CreateControl(this, "Zeruzid/Images/Dialog/Add.png") && AddFirstGroupControl(&add) &&
               edit.CreateControl(this, "Zeruzid/Images/Dialog/Edit.png") && AddRightControl(&add, &edit) &&
               duplicate.CreateControl(this, "Zeruzid/Images/Dialog/Duplicate.png") &&
               AddRightControl(&edit, &duplicate) && remove.CreateControl(this, removeImage) &&
               AddRightControl(&duplicate, &remove) && classes.CreateControl(this, 20, true) &&
               AddBelowControl(&add, &classes) && plain.CreateControl(this, 20) &&
               AddBelowControl(&classes, &plain);
    }
    void OnSetUpEvent() override {
        for (const TControlID id : {kAdd, kEdit, kDuplicate, kRemove})
            AddEventHandler(id, [this](TControlID pressed, VWFC::VWUI::VWDialogEventArgs&) {
                log.push_back("pressed " + std::to_string(pressed));
            });
        AddEventHandler(kClass, [this](TControlID, VWFC::VWUI::VWDialogEventArgs&) {
            log.push_back("class " + classes.GetSelectedItemText().GetStdString());
        });
    }

    TXString removeImage = "Zeruzid/Images/Dialog/Remove.png";
    std::vector<std::string> log;
    VWFC::VWUI::VWImageButtonCtrl add{kAdd};
    VWFC::VWUI::VWImageButtonCtrl edit{kEdit};
    VWFC::VWUI::VWImageButtonCtrl duplicate{kDuplicate};
    VWFC::VWUI::VWImageButtonCtrl remove{kRemove};
    VWFC::VWUI::VWClassPullDownMenuCtrl classes{kClass};
    VWFC::VWUI::VWPullDownMenuCtrl plain{kPlain};
};

class ImageAndClassControls : public HostFixture {
protected:
    Standin::DialogControlRecord Shown(TControlID id) {
        for (const Standin::DialogControlRecord& control : app.Dialogs().Shown().back().controls)
            if (control.id == id)
                return control;
        ADD_FAILURE() << "no control " << id;
        return {};
    }
};

TEST_F(ImageAndClassControls, ImageButtonsShowTheShippedImagesAndArePressedAsPushButtons) {
    ButtonsDialog dialog;
    std::vector<std::string> read;
    app.Dialogs().Respond([&](DialogUser& user) {
        read = user.Read(kEdit).value_or(std::vector<std::string>{});
        for (const TControlID id : {kRemove, kAdd, kDuplicate, kEdit})
            EXPECT_TRUE(user.Press(id));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.log, ElementsAre("pressed 6", "pressed 3", "pressed 5", "pressed 4"));
    EXPECT_THAT(read, ElementsAre("image Zeruzid/Images/Dialog/Edit.png"));
    EXPECT_EQ(Shown(kAdd).kind, "push button");
    EXPECT_EQ(Shown(kAdd).value, "image Zeruzid/Images/Dialog/Add.png");
    EXPECT_EQ(Shown(kDuplicate).value, "image Zeruzid/Images/Dialog/Duplicate.png");
    EXPECT_EQ(Shown(kRemove).value, "image Zeruzid/Images/Dialog/Remove.png");
    EXPECT_THAT(app.MissingImages(), IsEmpty());
}

// The exchange buttons' images ship beside the others, found by the paths a dialog names.
TEST_F(ImageAndClassControls, TheExportAndImportImagesAreShipped) {
    for (const std::string image : {"Zeruzid/Images/Dialog/Export.png", "Zeruzid/Images/Dialog/Import.png"}) {
        SCOPED_TRACE(image);
        ButtonsDialog dialog;
        dialog.removeImage = TXString(image);
        app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.OK()); });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_EQ(Shown(kRemove).value, "image " + image);
    }
    EXPECT_THAT(app.MissingImages(), IsEmpty());
}

// The button is made without its image, and works; the image is kept among the missing ones each time a
// dialog shows it, and what the user saw says so.
TEST_F(ImageAndClassControls, AMissingImageIsKeptAndTheButtonStillWorks) {
    for (int run = 0; run < 2; ++run) {
        ButtonsDialog dialog;
        dialog.removeImage = "Zeruzid/Images/Dialog/Erase.png";
        app.Dialogs().Respond([](DialogUser& user) {
            EXPECT_TRUE(user.Press(kRemove));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_THAT(dialog.log, ElementsAre("pressed 6"));
        EXPECT_EQ(Shown(kRemove).value, "image Zeruzid/Images/Dialog/Erase.png (missing)");
    }
    EXPECT_THAT(app.MissingImages(),
                ElementsAre("Zeruzid/Images/Dialog/Erase.png", "Zeruzid/Images/Dialog/Erase.png"));
}

// The class pop-up lists the drawing's classes; the user picks one by its name or its place, a name that no
// class has is refused, and what the user saw holds the pop-up's option flag (a plain pull-down has none).
TEST_F(ImageAndClassControls, TheClassPopUpIsChosenByNameAndRecordsItsOptionFlag) {
    gSDK->AddClass("Pipes");
    gSDK->AddClass("Ducts");
    ButtonsDialog dialog;
    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(kClass, "Ducts"));
        EXPECT_FALSE(user.SetValue(kClass, "Cables"));
        EXPECT_TRUE(user.Choose(kClass, 1));
        EXPECT_TRUE(user.SetValue(kClass, "Ducts"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.log, ElementsAre("class Ducts", "class Pipes", "class Ducts"));
    EXPECT_THAT(app.Dialogs().Shown().back().rejected,
                ElementsAre("Buttons: control 7 (pull-down menu): no item \"Cables\""));
    EXPECT_EQ(Shown(kClass).value, "Ducts");
    EXPECT_THAT(Shown(kClass).details, ElementsAre("item None", "item Pipes", "item Ducts"));
    EXPECT_EQ(Shown(kClass).classOption, true);
    EXPECT_EQ(Shown(kPlain).classOption, std::nullopt);
}

} // namespace
