// The host's symbol display as a dialog builds it and the user sees it: the symbol shown by name with its
// render mode and view, a name the drawing's symbols lack kept as missing; and the symbol-display update
// request, whose values the host keeps with whatever control it was handed.

#include "host/VWDialog.h"
#include "host/VWSymbolDisplayCtrl.h"
#include "support/DialogFixture.h"

#include <string>
#include <tuple>
#include <vector>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum : TControlID { kDisplay = 3, kPreview };

// A symbol display of 150 x 150 pixels with a margin of 10 that shows, at set-up, the symbol given.
class SymbolDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        return CreateDialog("Symbols", "OK", "Cancel", false, false, false) &&
               display.CreateControl(this, 150, 150, 10) && AddFirstGroupControl(&display);
    }
    void OnSetUpEvent() override { display.SetSymbol(shown, 0, 7); }

    TXString shown;
    VWFC::VWUI::VWSymbolDisplayCtrl display{kDisplay};
};

class NoPainting final : public ICustomControlHandler {
public:
    void PaintCustomControl(VWFC::VWUI::IDrawingContext&) override {}
    void HandleCustomControlEvent(const SCustomControlEvent&) override {}
};

class SymbolDisplayTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(app.Doc().CreateSymbolDefinition("Rise-1"));
        ASSERT_TRUE(app.Doc().CreateLayer("Plan"));
    }
};

// What the user sees and reads of the display: the symbol by name, a name that is no symbol definition of
// the drawing (none at all, or another object's) as missing, an empty name as no symbol.
TEST_F(SymbolDisplayTest, TheDisplayShowsTheSymbolByNameWithItsRenderModeAndView) {
    rejectionsExpected = true; // the display cannot be pressed
    struct Case {
        const char* name;
        const char* value;
    };
    for (const Case& sample : {Case{"Rise-1", "symbol Rise-1, render mode 0, view 7"},
                               Case{"Drop-1", "symbol Drop-1 (missing), render mode 0, view 7"},
                               Case{"Plan", "symbol Plan (missing), render mode 0, view 7"},
                               Case{"", "no symbol, render mode 0, view 7"}}) {
        SymbolDialog dialog;
        dialog.shown = sample.name;
        std::vector<std::string> read;
        app.Dialogs().Respond([&read](DialogUser& user) {
            read = user.Read(kDisplay).value_or(std::vector<std::string>{});
            EXPECT_FALSE(user.Press(kDisplay));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_THAT(read, ElementsAre(sample.value)) << sample.name;
        EXPECT_EQ(Shown(kDisplay).kind, "symbol display");
        EXPECT_EQ(Shown(kDisplay).value, sample.value);
        EXPECT_THAT(Shown(kDisplay).details, IsEmpty());
        EXPECT_EQ(Shown(kDisplay).rect, "12 12 162 162");
    }
}

// The update request is kept with any control, the last one counting; a symbol display also shows the
// symbol it names with the request's render mode and view. Only a symbol display takes a symbol directly;
// displays of no size or a negative margin are not made.
TEST_F(SymbolDisplayTest, TheUpdateRequestIsRecordedForAnyControl) {
    Standin::HostSDK& sdk = app.SDK();
    NoPainting painter;
    const int32_t dialog = sdk.CreateLayout("Update", "OK", "Cancel", false, false, false);
    ASSERT_TRUE(sdk.CreateSymbolDisplay(dialog, kDisplay, 150, 150, 10));
    ASSERT_TRUE(sdk.CreateCustomControl(dialog, kPreview, 600, 322, false, &painter));
    for (const auto& [width, height, margin] : {std::tuple{0, 10, 0}, {10, 0, 0}, {10, 10, -1}})
        EXPECT_FALSE(sdk.CreateSymbolDisplay(dialog, 20, width, height, margin))
            << width << " " << height << " " << margin;

    const SSymbolDisplayValues preview{400, 200, -1, 2, true, 2, false};
    EXPECT_TRUE(sdk.UpdateSymbolDisplay(dialog, kPreview, "Rise-1", {}));
    EXPECT_TRUE(sdk.UpdateSymbolDisplay(dialog, kPreview, "", preview));
    EXPECT_TRUE(sdk.UpdateSymbolDisplay(dialog, kDisplay, "Rise-1", {-1, -1, 5, 1, false, 3, true}));
    EXPECT_FALSE(sdk.UpdateSymbolDisplay(dialog, 99, "Rise-1", preview));
    EXPECT_FALSE(sdk.SetSymbolDisplay(dialog, kPreview, "Rise-1", 0, 7));
    EXPECT_FALSE(sdk.SetSymbolDisplay(dialog, 99, "Rise-1", 0, 7));

    app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.OK()); });
    EXPECT_EQ(sdk.RunLayoutDialog(dialog, nullptr, "", "", ""), kDialogResult_OK);
    EXPECT_THAT(Shown(kPreview).details,
                ::testing::Contains(
                    "symbol update \"\": 400 x 200, margin -1, render mode 2, fit, view 2, no frame"));
    EXPECT_THAT(Shown(kPreview).details, ::testing::Not(::testing::Contains(::testing::HasSubstr("Rise-1"))));
    EXPECT_EQ(Shown(kDisplay).value, "symbol Rise-1, render mode 1, view 3");
    EXPECT_THAT(
        Shown(kDisplay).details,
        ElementsAre("symbol update \"Rise-1\": -1 x -1, margin 5, render mode 1, not fit, view 3, frame"));
}

} // namespace
