// A thumbnail pop-up that the dialog fills image by image: images of the drawing's symbol definitions by
// internal index and of resource-list entries, the selected image, the categories handed to it, and what
// the dialog hears when the user picks an image or another category.

#include "host/DataReferenceSupport.h"
#include "host/VCOMImpl.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "support/DialogFixture.h"

#include <functional>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;

constexpr TControlID kPopup = 3;

// Fills the pop-up at set-up as the test asks and notes the data of every pop-up event.
class ImagesDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        if (!CreateDialog("Images", "OK", "Cancel", false, false, false) || !popup.CreateControl(this) ||
            !AddFirstGroupControl(&popup))
            return false;
        AddEventHandler(kPopup, [this](TControlID, VWFC::VWUI::VWDialogEventArgs& args) {
            events.push_back(args.GetEventData());
        });
        return true;
    }
    void OnSetUpEvent() override { fill(popup); }

    std::function<void(VWFC::VWUI::VWThumbnailPopupCtrl&)> fill;
    VWFC::VWUI::VWThumbnailPopupCtrl popup{kPopup};
    std::vector<int32_t> events;
};

class ThumbnailImagesTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        pump = app.Doc().CreateSymbolDefinition("Pump");
        layer = app.Doc().CreateLayer("Plan");
        VCOMPtr<VazavaZerev::Extension::IDataReferenceSupport> references(IID_DataReferenceSupport);
        pumpIndex = references->GetReferenceNumber(pump);
        layerIndex = references->GetReferenceNumber(layer);
        app.Resources().Add(list = app.Resources().BuildFromFile(16, ""), {{}, "Valve"});
    }

    HostObject* pump = nullptr;
    HostObject* layer = nullptr;
    InternalIndex pumpIndex = 0;
    InternalIndex layerIndex = 0;
    int32_t list = 0;
};

// Only symbol definitions of the drawing and entries that exist become images; the definition behind an
// image is its internal index, none for a resource entry.
TEST_F(ThumbnailImagesTest, ImagesShowDefinitionsByInternalIndexAndResourceEntries) {
    ImagesDialog dialog;
    std::vector<int32_t> added;
    dialog.fill = [&](VWFC::VWUI::VWThumbnailPopupCtrl& popup) {
        for (const InternalIndex index : {pumpIndex, layerIndex, InternalIndex{0}, InternalIndex{99999}})
            added.push_back(popup.AddImage(index));
        for (const int32_t entry : {1, 0, 2})
            added.push_back(popup.AddResourceImage(list, entry));
        added.push_back(popup.AddResourceImage(list + 1, 1));
    };
    app.Dialogs().Respond([&](DialogUser& user) {
        std::vector<std::string> names;
        for (const auto& image : user.Control(kPopup)->images)
            names.push_back(image.name.GetStdString());
        EXPECT_THAT(names, ElementsAre("Pump", "Valve"));
        EXPECT_EQ(dialog.popup.GetImageDefinition(0), pumpIndex);
        EXPECT_EQ(dialog.popup.GetImageDefinition(1), 0) << "a resource entry";
        EXPECT_EQ(dialog.popup.GetImageDefinition(2), 0) << "no such image";
        EXPECT_EQ(dialog.popup.GetSelectedImage(), -1) << "adding selects nothing";
        user.Cancel();
    });
    dialog.RunDialogLayout("");
    EXPECT_THAT(added, ElementsAre(0, -1, -1, -1, 1, -1, -1, -1));
}

TEST_F(ThumbnailImagesTest, SelectionAndRemovalOfImages) {
    ImagesDialog dialog;
    dialog.fill = [&](VWFC::VWUI::VWThumbnailPopupCtrl& popup) {
        popup.AddImage(pumpIndex);
        popup.AddResourceImage(list, 1);
    };
    app.Dialogs().Respond([&](DialogUser& user) {
        struct Case {
            int32_t select;
            int32_t selected;
            const char* shown;
        };
        for (const Case& c : {Case{1, 1, "Valve"}, Case{2, 1, "Valve"}, Case{-2, 1, "Valve"},
                              Case{-1, -1, ""}, Case{0, 0, "Pump"}}) {
            SCOPED_TRACE(c.select);
            dialog.popup.SelectImage(c.select);
            EXPECT_EQ(dialog.popup.GetSelectedImage(), c.selected);
            EXPECT_EQ(user.Value(kPopup), c.shown);
        }
        dialog.popup.RemoveAllImages();
        EXPECT_EQ(dialog.popup.GetImageCount(), 0);
        EXPECT_EQ(dialog.popup.GetSelectedImage(), -1);
        user.Cancel();
    });
    dialog.RunDialogLayout("");
}

// The user picks an image by its name or another category; picking the category shown tells the dialog
// nothing.
TEST_F(ThumbnailImagesTest, TheUserPicksImagesAndCategories) {
    rejectionsExpected = true;
    ImagesDialog dialog;
    dialog.fill = [&](VWFC::VWUI::VWThumbnailPopupCtrl& popup) {
        EXPECT_EQ(popup.GetCategory(), -1) << "no categories yet";
        popup.SetCategories("Symbols", {"Unfiled", "Pumps", "Valves"}, 7);
        EXPECT_EQ(popup.GetCategory(), 2) << "the current category kept within the categories";
        popup.AddImage(pumpIndex);
        popup.AddResourceImage(list, 1);
    };
    app.Dialogs().Respond([&](DialogUser& user) {
        EXPECT_EQ(user.Control(kPopup)->categories.title, "Symbols");
        EXPECT_TRUE(user.SetValue(kPopup, "Valve"));
        EXPECT_EQ(dialog.popup.GetSelectedImage(), 1);
        EXPECT_FALSE(user.SetValue(kPopup, "Gate")) << "no such image";
        EXPECT_TRUE(user.Choose(kPopup, 2)) << "the category shown";
        EXPECT_TRUE(user.Choose(kPopup, 0));
        EXPECT_EQ(dialog.popup.GetCategory(), 0);
        EXPECT_FALSE(user.Choose(kPopup, 3));
        user.Cancel();
    });
    dialog.RunDialogLayout("");
    EXPECT_THAT(dialog.events, ElementsAre(kThumbnailEvent_ImageChosen, kThumbnailEvent_CategoryChanged));
    EXPECT_EQ(app.Dialogs().Rejections().size(), 2u);
}

} // namespace
