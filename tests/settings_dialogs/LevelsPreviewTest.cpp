// The levels preview held in a small dialog of the tests, as the settings dialog will hold it: what it
// paints for the drawing's levels (checked line by line against the host's record of the painting), the
// selected level, scrolling with the wheel, a repaint on every mouse move that reads the levels again, and
// painting without the host's icons or images.

#include "definitions/CustomLevel.h"
#include "host/TXResStr.h"
#include "host/UIIcon.h"
#include "host/VWDialog.h"
#include "settings_dialogs/VWLevelsPreviewCtrl.h"
#include "support/DialogFixture.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Standin::DialogUser;
using VWFC::Definitions::CustomLevel;
using VWFC::Definitions::sReferenceLevel;
using VWFC::VWUI::VWLevelsPreviewCtrl;

constexpr TControlID kPreview = 77;
constexpr int32_t kPreviewWidth = 600;
constexpr int32_t kPreviewHeight = 322;

class PreviewDialog : public VWFC::VWUI::VWDialog {
public:
    explicit PreviewDialog(bool takesFocus = false) : preview(kPreview, takesFocus) {}

    bool CreateDialogLayout() override {
        return CreateDialog("Levels", "OK", "Cancel", false, false, false) &&
               preview.CreateControl(this, kPreviewWidth, kPreviewHeight) && AddFirstGroupControl(&preview);
    }

    VWLevelsPreviewCtrl preview;
};

// How an entry is painted: an ordinary level, the reference layer, or the selected entry.
enum class Look { Level, ReferenceLayer, Selected };

struct Entry {
    std::string name;
    std::string elevation;
    int32_t y; // of its line, in the control
    Look look = Look::Level;
};

// The storey images: 30 x 25, as the host ships them; 0 x 0 when the host gives none.
struct Images {
    int32_t width = 30;
    int32_t height = 25;
    bool drawn = true;
};

std::string Point(int32_t x, int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// The painting the preview must leave in the host's record, worked out from the entries.
std::vector<std::string> Painting(const std::vector<Entry>& entries, Images images = {}) {
    std::vector<std::string> lines{"blank 600 x 322 over (0, 0)-(600, 322)"};
    for (const Entry& entry : entries) {
        const char* color = entry.look == Look::Selected         ? "(13, 158, 204)"
                            : entry.look == Look::ReferenceLayer ? "(255, 187, 184)"
                                                                 : "(164, 193, 204)";
        lines.push_back(std::string("pen ") + color);
        lines.push_back(std::string("brush ") + color);
        const int32_t y = entry.y;
        if (entry.look == Look::Selected)
            lines.push_back("fill " + Point(10, y - 70) + "-" + Point(500 - images.width - 3, y + 6) +
                            " in (239, 239, 239)");
        lines.push_back("line " + Point(5, y) + "-" + Point(500, y) + ", pen " + color);
        lines.push_back("text \"" + entry.name + "\" at " + Point(15, y - 3) + ", Arial 14 bold");
        lines.push_back("text \"" + entry.elevation + "\" at " + Point(500, y - 3 - images.height / 2) +
                        ", Arial 14 bold underlined");
        if (images.drawn)
            lines.push_back(std::string("image Vazavazerev/Images/NavOrgWindow/StoryPreview/") +
                            (entry.look == Look::Selected ? "MetricStory.png" : "MetricStoryD.png") +
                            " 30 x 25 at " + Point(470, y - 25));
    }
    return lines;
}

// The reference layer's entry with its line at y.
Entry ReferenceLayer(int32_t y, Look look = Look::ReferenceLayer) {
    return {TXResStr("MEPSettings", "ReferenceLayer").GetStdString(), "0", y, look};
}

class LevelsPreview : public DialogFixture {
protected:
    static int32_t AddLevel(const char* name, double offset) {
        sReferenceLevel level{-1, name, offset};
        CustomLevel::Add(level);
        return level.id;
    }

    // Runs the dialog with the responder; answers the preview's painting when it closed.
    std::vector<std::string> Run(PreviewDialog& dialog, Standin::DialogResponder responder) {
        Dialogs().Respond(std::move(responder));
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
        return Shown(kPreview).details;
    }
    std::vector<std::string> PaintingAtSetUp(PreviewDialog& dialog) {
        return Run(dialog, [](DialogUser& user) { user.Cancel(); });
    }

    static const Standin::CustomControl& Preview(DialogUser& user) { return *user.Control(kPreview)->custom; }
};

TEST_F(LevelsPreview, PaintsEachLevelAndTheReferenceLayerHighestFirst) {
    struct Level {
        const char* name;
        double offset;
    };
    const struct {
        const char* name;
        std::vector<Level> levels;
        int32_t selected; // the index of the selected level in `levels`; -2 the reference layer
        std::vector<Entry> painted;
    } cases[] = {
        {"no levels", {}, -1, {ReferenceLayer(40)}},
        {"above and below the reference layer",
         {{"Basement", -500}, {"Roof", 3000}},
         -1,
         {{"Roof", "3000", 40}, ReferenceLayer(80), {"Basement", "-500", 120}}},
        {"the lower level selected",
         {{"Roof", 3000}, {"Basement", -500}},
         1,
         {{"Roof", "3000", 40}, ReferenceLayer(80), {"Basement", "-500", 155, Look::Selected}}},
        {"the top level selected",
         {{"Roof", 3000}, {"Basement", -500}},
         0,
         {{"Roof", "3000", 75, Look::Selected}, ReferenceLayer(115), {"Basement", "-500", 155}}},
        {"the reference layer selected",
         {{"Roof", 3000}},
         -2,
         {{"Roof", "3000", 40}, ReferenceLayer(115, Look::Selected)}},
        {"fractions of a millimetre, every digit written",
         {{"Mezzanine", 2500.5}, {"Third", 1000.0 / 3}, {"Hair", 1e-7}},
         -1,
         {{"Mezzanine", "2500.5", 40},
          {"Third", "333.3333333333333", 80},
          {"Hair", "1e-7", 120},
          ReferenceLayer(160)}},
        {"equal elevations keep the order they are listed in",
         {{"Ground", 0}, {"Floor", 0}, {"Slab", 0}},
         -1,
         {ReferenceLayer(40), {"Ground", "0", 80}, {"Floor", "0", 120}, {"Slab", "0", 160}}},
        {"a level without a name is not listed",
         {{"", 1200}, {" ", 800}},
         -1,
         {{" ", "800", 40}, ReferenceLayer(80)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int32_t> ids;
        for (const Level& level : c.levels)
            ids.push_back(AddLevel(level.name, level.offset));
        PreviewDialog dialog;
        if (c.selected != -1)
            dialog.preview.SetSelectedLevel(c.selected == -2 ? VWLevelsPreviewCtrl::kReferenceLayerId
                                                             : ids[size_t(c.selected)]);
        EXPECT_EQ(PaintingAtSetUp(dialog), Painting(c.painted));
        for (sReferenceLevel level : CustomLevel::Get())
            CustomLevel::Remove(level);
    }
}

TEST_F(LevelsPreview, ManyLevelsOfEqualElevationKeepTheOrderTheyAreListedIn) {
    // Enough entries that a sort which is not stable would mix them.
    std::vector<Entry> painted{ReferenceLayer(40)};
    for (int32_t k = 1; k <= 40; ++k) {
        const std::string name = "Level " + std::to_string(k);
        AddLevel(name.c_str(), 0);
        painted.push_back({name, "0", 40 * (k + 1)});
    }
    PreviewDialog dialog;
    EXPECT_EQ(PaintingAtSetUp(dialog), Painting(painted));
}

// The highest and the lowest elevations a level may have.
TEST_F(LevelsPreview, ExtremeElevationsChangeOnlyTheOrderAndTheTexts) {
    AddLevel("Low", -1e7);
    AddLevel("High", 1e7);
    PreviewDialog dialog;
    EXPECT_EQ(PaintingAtSetUp(dialog),
              Painting({{"High", "10000000", 40}, ReferenceLayer(80), {"Low", "-10000000", 120}}));
}

TEST_F(LevelsPreview, ElevationsAreWrittenInMillimetresWhateverTheDrawingsUnit) {
    app.Doc().SetLengthUnit(Standin::LengthUnit::Metre);
    AddLevel("Roof", 3000);
    PreviewDialog dialog;
    EXPECT_EQ(PaintingAtSetUp(dialog), Painting({{"Roof", "3000", 40}, ReferenceLayer(80)}));
}

TEST_F(LevelsPreview, TenLevelsMakeAnAreaTallerThanTheControl) {
    for (int32_t k = 10; k >= 1; --k)
        AddLevel(("Level " + std::to_string(k)).c_str(), k * 3000.0);
    PreviewDialog dialog;
    const std::vector<std::string> painting = PaintingAtSetUp(dialog);
    ASSERT_FALSE(painting.empty());
    EXPECT_EQ(painting.back(),
              "image Vazavazerev/Images/NavOrgWindow/StoryPreview/MetricStoryD.png 30 x 25 at "
              "(470, 415)"); // the reference layer's, its line at 440
    // Eleven entries end at 440: with the margin of 25 the area is 465 high, taller than the control.
    EXPECT_EQ(Shown(kPreview).value,
              "600 x 322, scrolled to (0, 0) in 600 x 465, tool tips off, painted 1 time");
}

TEST_F(LevelsPreview, TheWheelScrollsOnceByItsDeltaWithinTheArea) {
    for (int32_t k = 1; k <= 10; ++k)
        AddLevel(("Level " + std::to_string(k)).c_str(), k * 1000.0);
    const struct {
        const char* action;
        int16_t delta;      // 0: a mouse move
        int32_t drawnAtTop; // the top the paint drew with
        int32_t topAfter;
    } steps[] = {
        {"the wheel down by 100", -100, 0, 100},
        {"the wheel up by 30", 30, 100, 70},
        {"a mouse move: the delta is used once", 0, 70, 70},
        {"the wheel down past the end", -1000, 70, 143},
        {"a mouse move draws at the last top", 0, 143, 143},
        {"the wheel up past the start", 500, 143, 0},
    };
    PreviewDialog dialog;
    Run(dialog, [&](DialogUser& user) {
        for (const auto& step : steps) {
            SCOPED_TRACE(step.action);
            const int32_t paints = Preview(user).paints;
            EXPECT_TRUE(step.delta ? user.TurnWheel(kPreview, 0, step.delta)
                                   : user.MoveMouse(kPreview, 300, 100));
            EXPECT_EQ(Preview(user).paints, paints + 1);
            EXPECT_EQ(Preview(user).top, step.topAfter);
            // The first line drawn is the top level's, at 40 in the area.
            EXPECT_EQ(Preview(user).painting.at(3), "line " + Point(5, 40 - step.drawnAtTop) + "-" +
                                                        Point(500, 40 - step.drawnAtTop) +
                                                        ", pen (164, 193, 204)");
        }
        user.Cancel();
    });
}

TEST_F(LevelsPreview, EveryPaintReadsTheLevelsAgain) {
    std::vector<int32_t> ids;
    for (int32_t k = 1; k <= 10; ++k)
        ids.push_back(AddLevel(("Level " + std::to_string(k)).c_str(), k * 1000.0));
    PreviewDialog dialog;
    const std::vector<std::string> painting = Run(dialog, [&](DialogUser& user) {
        EXPECT_TRUE(user.TurnWheel(kPreview, 0, -500)); // to the end of the area: top 143
        EXPECT_TRUE(user.MoveMouse(kPreview, 1, 1));
        EXPECT_EQ(Preview(user).top, 143);
        // The area shrinks below the scroll position: the paint draws where the top was, the host moves it.
        for (const int32_t id : ids) {
            sReferenceLevel level = CustomLevel::Get(id);
            CustomLevel::Remove(level);
        }
        AddLevel("Roof", 3000);
        EXPECT_TRUE(user.MoveMouse(kPreview, 2, 2));
        EXPECT_EQ(Preview(user).painting, Painting({{"Roof", "3000", 40 - 143}, ReferenceLayer(80 - 143)}));
        EXPECT_EQ(Preview(user).top, 0);
        AddLevel("Pit", -800);
        EXPECT_TRUE(user.MoveMouse(kPreview, 3, 3));
        user.Cancel();
    });
    EXPECT_EQ(painting, Painting({{"Roof", "3000", 40}, ReferenceLayer(80), {"Pit", "-800", 120}}));
}

TEST_F(LevelsPreview, ClicksAndKeysChangeNothing) {
    AddLevel("Roof", 3000);
    PreviewDialog dialog(true);
    const std::vector<std::string> painting = Run(dialog, [](DialogUser& user) {
        EXPECT_TRUE(user.Click(kPreview, 20, 40));
        EXPECT_TRUE(user.Press(kPreview));
        EXPECT_TRUE(user.DoubleClick(kPreview, 300, 80));
        EXPECT_TRUE(user.TypeKey(kPreview, 'x'));
        EXPECT_EQ(Preview(user).paints, 1);
        user.Cancel();
    });
    EXPECT_EQ(painting, Painting({{"Roof", "3000", 40}, ReferenceLayer(80)}));
}

TEST_F(LevelsPreview, WithoutImagesEverythingElseIsPaintedInItsPlace) {
    const int32_t roof = AddLevel("Roof", 3000);
    const std::vector<Entry> entries{{"Roof", "3000", 75, Look::Selected}, ReferenceLayer(115)};
    const Images none{0, 0, false};
    {
        SCOPED_TRACE("images that do not load");
        // The host's images folder holds a storey image that is no PNG image and lacks the other.
        const std::filesystem::path folder = std::filesystem::path(app.Filing().Root()) / "host-resources";
        std::filesystem::create_directories(folder / "Images/NavOrgWindow/StoryPreview");
        std::ofstream(folder / "Images/NavOrgWindow/StoryPreview/MetricStoryD.png") << "not an image";
        app.Strings().SetContainerFolder("Vazavazerev", folder);
        PreviewDialog dialog;
        dialog.preview.SetSelectedLevel(roof);
        EXPECT_EQ(PaintingAtSetUp(dialog), Painting(entries, none));
    }
    {
        SCOPED_TRACE("no icon object");
        app.WithholdInterface(VazavaZerev::UI::IID_Icon);
        PreviewDialog dialog;
        dialog.preview.SetSelectedLevel(roof);
        EXPECT_EQ(PaintingAtSetUp(dialog), Painting(entries, none));
    }
}

} // namespace
