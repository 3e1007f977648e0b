// The layer chooser over a drawing with design layers and a sheet layer: which layers it lists for a
// layer type, the ticks preset by internal index, and the layers ticked on OK and on Cancel.

#include "frame/CSelectLayersDialog.h"
#include "frame/FrameDialogControls.h"
#include "services/UtilityReferenceNumbers.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::VWUI::CSelectLayersDialog;

// Runs the layer chooser over a drawing whose layers stand in the order Design Layer-1, Ground,
// Sheet-1, Roof, and compares the layers it gives back with the ticks. Run does the common work:
// it builds the dialog for a layer type, presets the ticks, lets the scripted user act, checks how
// the dialog was closed and returns the layer list. Row numbers in the scripts depend on the layer
// type, as unlisted layers take up no row. The recorded list control stays readable through Shown
// after Run has returned.
class SelectLayersDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // This layer is already in the drawing, so it is looked up by name. The others are created
        // after it, and that order gives the expected row order.
        design = app.Doc().Find("Design Layer-1");
        ground = app.Doc().CreateLayer("Ground");
        sheet = app.Doc().CreateLayer("Sheet-1");
        // The type has to be set by hand after creation. The tests count on it to keep Sheet-1 out
        // of the design layer list and to make it the only row of the sheet layer list.
        sheet->layer.type = eLayerType_Sheet;
        roof = app.Doc().CreateLayer("Roof");
    }

    // The dialog takes and gives layers as these numbers, not as handles. Asking again for the
    // same layer has to give the same number, since the tests call this both for the preset and
    // for the expected result.
    static int32_t Index(MCObjectHandle layer) { return Utility::AssignOrGetRefNumber(layer); }

    // Runs the chooser with the preset layers; the responder plays the user.
    std::vector<int32_t> Run(eLayerType type, const std::vector<int32_t>& preset,
                             const std::function<void(DialogUser&)>& respond, int16_t expected) {
        CSelectLayersDialog dialog(type);
        // The preset goes in before the dialog runs, because the rows are already ticked when the
        // scripted user first sees them.
        dialog.SetLayerList(preset);
        Dialogs().RespondTo("Zeruzid/SelectLayers", respond);
        EXPECT_EQ(dialog.RunDialogLayout(""), expected);
        return dialog.GetLayerList();
    }

    HostObject* design = nullptr;
    HostObject* ground = nullptr;
    HostObject* sheet = nullptr;
    HostObject* roof = nullptr;
};

TEST_F(SelectLayersDialogTest, ListsTheLayersOfItsTypeInDrawingOrder) {
    struct Case {
        eLayerType type;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {eLayerType_All,
         {"row no <Invisible> | Design Layer-1", "row no <Invisible> | Ground",
          "row no <Invisible> | Sheet-1", "row no <Invisible> | Roof"}},
        {eLayerType_Design,
         {"row no <Invisible> | Design Layer-1", "row no <Invisible> | Ground", "row no <Invisible> | Roof"}},
        {eLayerType_Sheet, {"row no <Invisible> | Sheet-1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Run(
            c.type, {}, [](DialogUser& user) { user.OK(); }, kDialogResult_OK);
        std::vector<std::string> rows;
        // The details also hold a line for the list's settings and one for each column, so only
        // those that begin with "row " are compared.
        for (const std::string& line : Shown(kLayerList).details)
            if (line.rfind("row ", 0) == 0)
                rows.push_back(line);
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_F(SelectLayersDialogTest, TickColumnAndNameColumn) {
    Run(
        eLayerType_All, {}, [](DialogUser& user) { user.OK(); }, kDialogResult_OK);

    EXPECT_EQ(LastShown().title, "Select Layers");
    const std::vector<std::string>& details = Shown(kLayerList).details;
    ASSERT_GE(details.size(), 3u);
    EXPECT_EQ(details[0], "single selection, column lines, click-all data change");
    EXPECT_EQ(details[1], "column Visible [LBCOL1] width 50, type 2, choices: yes=Dash no=Invisible");
    EXPECT_EQ(details[2], "column Name [LBCOL2] width 150, type 0");
    EXPECT_EQ(Shown(kLayerList).edges, "left right top bottom");
}

TEST_F(SelectLayersDialogTest, PresetLayersAreTickedAndGivenBackOnOK) {
    // Roof is given before Ground on purpose: the result is expected as Ground, Roof, which shows
    // that it is built from the rows and not copied from the preset.
    const std::vector<int32_t> preset = {Index(roof), Index(ground)};
    const auto layers = Run(
        eLayerType_Design, preset,
        [](DialogUser& user) {
            // A cell's choice is its position in the column's choices, where yes comes first: 0 is
            // ticked and 1 is not. With design layers only, Sheet-1 has no row, so Roof is row 2
            // here.
            EXPECT_EQ(user.Browser(kLayerList)->CellChoice(1, kTick), 0); // Ground: yes
            EXPECT_EQ(user.Browser(kLayerList)->CellChoice(2, kTick), 0); // Roof: yes
            EXPECT_EQ(user.Browser(kLayerList)->CellChoice(0, kTick), 1);
            user.OK();
        },
        kDialogResult_OK);
    EXPECT_THAT(layers, ElementsAre(Index(ground), Index(roof))) << "in row order";
}

TEST_F(SelectLayersDialogTest, ClicksTickAndUntickLayers) {
    const auto layers = Run(
        eLayerType_All, {Index(ground)},
        [](DialogUser& user) {
            // All layers are listed here, so row 2 is Sheet-1. Ground starts ticked and its click
            // clears it, while the other two clicks set a tick, which leaves rows 0 and 2.
            EXPECT_TRUE(user.ClickCell(kLayerList, 1, kTick)); // Ground off
            EXPECT_TRUE(user.ClickCell(kLayerList, 2, kTick)); // Sheet-1 on
            EXPECT_TRUE(user.ClickCell(kLayerList, 0, kTick)); // Design Layer-1 on
            user.OK();
        },
        kDialogResult_OK);
    EXPECT_THAT(layers, ElementsAre(Index(design), Index(sheet)));
}

TEST_F(SelectLayersDialogTest, PresetLayerThatIsNotListedIsDroppedOnOK) {
    // Sheet-1 is preset but has no row among the design layers. As OK collects ticked rows, its
    // index is lost and Roof alone remains.
    const auto layers = Run(
        eLayerType_Design, {Index(sheet), Index(roof)}, [](DialogUser& user) { user.OK(); },
        kDialogResult_OK);
    EXPECT_THAT(layers, ElementsAre(Index(roof)));
}

TEST_F(SelectLayersDialogTest, CancelKeepsThePresetList) {
    // Neither entry has a row: one is a sheet layer and the other a number not taken from a layer.
    // Both must still come back, and the tick set on row 0 before Cancel must not.
    const std::vector<int32_t> preset = {Index(sheet), 12345};
    const auto layers = Run(
        eLayerType_Design, preset,
        [](DialogUser& user) {
            user.ClickCell(kLayerList, 0, kTick);
            user.Cancel();
        },
        kDialogResult_Cancel);
    EXPECT_EQ(layers, preset);
}

TEST_F(SelectLayersDialogTest, OKWithNothingTickedGivesAnEmptyList) {
    const auto layers = Run(
        eLayerType_Sheet, {}, [](DialogUser& user) { user.OK(); }, kDialogResult_OK);
    EXPECT_THAT(layers, IsEmpty()) << "Sheet-1 is listed but not ticked";
}

} // namespace
