// The radiator product chooser as a user meets it: the catalogue tree, the grid of the chosen sub-model,
// its colours by the required power and the margin, choosing a cell, and the record OK hands back.

#include "RadiatorCatalogueFixture.h"
#include "equipment/CMyDialog.h"
#include "host/TXResStr.h"

namespace {

using Standin::DialogUser;
using Standin::ListBrowser;
using ::testing::ElementsAre;
using Zeruzid::CMyDialog;
using Zeruzid::HeatingDevice;

// These numbers must match the control IDs of the dialog; kTree repeats the value that
// ChooseProduct uses.
enum : TControlID {
    kTree = 27,
    kGrid = 8,
    kRequired = 16,
    kMarginText = 17,
    kMargin = 18,
    kSelected = 22,
    kBalance = 24,
};

// Each channel is an 8-bit value times 256, so full red is 65280 and not 65535. The tests compare
// for equality, so the scale matters.
const TRGBColor kGreen{0, 204 * 256, 0};
const TRGBColor kRed{255 * 256, 0, 0};
const TRGBColor kOrange{255 * 256, 153 * 256, 51 * 256};

// Sub-model P1 of Panel/B1/T22: width 100, heights 300, 500 and 600, lengths 400 and 1000.
constexpr const char* kP1 = "100;300;500;600\n400;215;330;385\n1000;950;1500;1800\n";

class RadiatorChooserTest : public RadiatorCatalogueFixture {
protected:
    void SetUp() override {
        RadiatorCatalogueFixture::SetUp();
        WriteProduct("Panel/B1/T22/P1.csv", kP1);
    }

    // Runs the chooser on the record with the user's actions; answers whether it ended with OK.
    bool Run(const HeatingDevice& device, std::function<void(DialogUser&)> actions) {
        // Each run gets a new chooser, so a second Run in one test shares only the files and the
        // host's state with the first.
        CMyDialog chooser;
        chooser.SetDevice(device);
        // The answer has to be in place before RunDialogLayout, since the actions take place while
        // that call runs. Capturing by reference is fine because the dialog ends before Run
        // returns.
        app.Dialogs().Respond([&](DialogUser& user) {
            actions(user);
            // Actions that leave the dialog open end in Cancel, so Run answers true only if the
            // test itself pressed an enabled OK.
            if (user.IsOpen())
                user.Cancel();
        });
        const bool ok = chooser.RunDialogLayout("") == kDialogResult_OK;
        // Taken after Cancel as well; the tests look at it only after an OK.
        result = chooser.GetDevice();
        return ok;
    }

    // The grid's texts row by row, cells joined by "|".
    static std::vector<std::string> Grid(DialogUser& user) { return user.Browser(kGrid)->RowLines(); }

    static bool OkEnabled(DialogUser& user) { return user.Control(kDefaultButtonID)->enabled; }

    HeatingDevice result;
};

// The header line supplies the columns: its first cell, the width 100, does not appear, and the
// heights follow the "L/H" column. Grid rows therefore start with the file's second line, and
// column 0 holds the lengths.
TEST_F(RadiatorChooserTest, ASubModelShowsItsGridOfPowers) {
    Run({}, [](DialogUser& user) {
        EXPECT_TRUE(Grid(user).empty());
        ChooseProduct(user, "Panel-B1-T22-P1");
        EXPECT_THAT(user.Browser(kGrid)->ColumnLines(),
                    ElementsAre("L/H [] width 50, type 0", "300 [] width 50, type 5",
                                "500 [] width 50, type 5", "600 [] width 50, type 5"));
        EXPECT_THAT(Grid(user), ElementsAre("400 | 215 | 330 | 385", "1000 | 950 | 1500 | 1800"));
        const ListBrowser::Cell* key = user.Browser(kGrid)->CellAt(1, 0);
        EXPECT_EQ(key->style, kListBrowserTextBold);
        EXPECT_EQ(key->fillColor, (TRGBColor{150 * 256, 0, 59 * 256}));
        EXPECT_FALSE(OkEnabled(user)); // nothing chosen yet
    });
}

TEST_F(RadiatorChooserTest, PowersAreColouredByTheRequiredPowerAndTheMargin) {
    // With a single height, all powers stand in column 1, one to a row, in the order of the
    // colours below.
    WriteProduct("Panel/B1/T22/Test.csv", "100;600\n400;950\n500;899\n600;1100\n700;1101\n800;1000\n900;0\n");
    struct Case {
        const char* required;
        const char* margin;
        std::vector<TRGBColor> colours; // of 950, 899, 1100, 1101, 1000 and 0
    };
    // Green is the band of the required power plus or minus the margin, both ends included; red
    // lies below and orange above. For 1000 and 10% the band is 900 to 1100, so 899 is red, 1100
    // green and 1101 orange. With a margin of 0 only 1000 itself is green. A required power of 0
    // shrinks the band to 0, which leaves every real power orange.
    const Case cases[] = {
        {"1000", "10", {kGreen, kRed, kGreen, kOrange, kGreen, kRed}},
        {"1000", "0", {kRed, kRed, kOrange, kOrange, kGreen, kRed}},
        {"0", "10", {kOrange, kOrange, kOrange, kOrange, kOrange, kGreen}},
        {"1000", "15", {kGreen, kGreen, kGreen, kGreen, kGreen, kRed}},
    };
    for (const Case& c : cases)
        Run({}, [&](DialogUser& user) {
            ChooseProduct(user, "Panel-B1-T22-Test");
            user.SetValue(kRequired, c.required);
            user.SetValue(kMargin, c.margin);
            // Read only after both values are set, as each change builds the grid again.
            std::vector<TRGBColor> colours;
            for (int32_t row = 0; row < 6; ++row)
                colours.push_back(user.Browser(kGrid)->CellAt(row, 1)->textColor);
            EXPECT_EQ(colours, c.colours) << c.required << " W, " << c.margin << "%";
        });
}

TEST_F(RadiatorChooserTest, TheMarginLabelFollowsTheSlider) {
    Run({}, [](DialogUser& user) {
        EXPECT_EQ(user.Control(kMarginText)->label, "Margin (10%)");
        EXPECT_EQ(user.Value(kMargin), "10");
        user.SetValue(kMargin, "15");
        EXPECT_EQ(user.Control(kMarginText)->label, "Margin (+/-15%):");
    });
}

TEST_F(RadiatorChooserTest, AChosenCellBecomesTheProductOnOK) {
    HeatingDevice device;
    device.uid = "{radiator}";
    device.balance = 77; // the chooser leaves the balance to the radiator
    EXPECT_TRUE(Run(device, [](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-P1");
        user.SetValue(kRequired, "1700");
        // Row 1 and column 3 are length 1000 and height 600, where the file gives 1800.
        user.ClickCell(kGrid, 1, 3);
        EXPECT_EQ(user.Browser(kGrid)->CellAt(1, 3)->style, kListBrowserTextBold | kListBrowserTextItalic);
        EXPECT_EQ(user.Value(kSelected), "1800");
        // The field shows 1800 - 1700 = 100, yet the record handed back still has its own 77: the
        // difference is for display only.
        EXPECT_EQ(user.Value(kBalance), "100");
        EXPECT_TRUE(OkEnabled(user));
        user.OK();
    }));
    EXPECT_EQ(result.type + "|" + result.brand + "|" + result.model + "|" + result.subModel,
              "Panel|B1|T22|P1");
    // The width comes from the header's first cell, the length from the row and the height from
    // the column.
    EXPECT_DOUBLE_EQ(result.width, 100);
    EXPECT_DOUBLE_EQ(result.length, 1000);
    EXPECT_DOUBLE_EQ(result.height, 600);
    EXPECT_DOUBLE_EQ(result.modelThermalPower, 1800);
    EXPECT_DOUBLE_EQ(result.requestedThermalPower, 1700);
    EXPECT_DOUBLE_EQ(result.balance, 77);
    EXPECT_EQ(result.uid, "{radiator}");
}

// The stored length 400 and height 500 lead to row 0, column 2, whose power is 330; the balance is
// then 330 - 300 = 30. The "* " in the grid's text marks the selected row.
TEST_F(RadiatorChooserTest, TheStoredProductOpensWithItsCellChosen) {
    HeatingDevice device;
    device.type = "Panel", device.brand = "B1", device.model = "T22", device.subModel = "P1";
    device.length = 400, device.height = 500, device.modelThermalPower = 330,
    device.requestedThermalPower = 300;
    Run(device, [](DialogUser& user) {
        EXPECT_THAT(Grid(user), ElementsAre("* 400 | 215 | 330 | 385", "1000 | 950 | 1500 | 1800"));
        EXPECT_EQ(user.Browser(kGrid)->CellAt(0, 2)->style, kListBrowserTextBold | kListBrowserTextItalic);
        EXPECT_EQ(user.Value(kBalance), "30");
        EXPECT_TRUE(OkEnabled(user));
        // The tree shows the stored sub-model's row selected.
        EXPECT_EQ(user.Browser(kTree)->GetSelectedRows(),
                  std::vector<int32_t>{user.RowNamed(kTree, "Panel-B1-T22-P1")});
    });
    // A stored power of 0 means that no cell was chosen: the grid still fills from the stored
    // sub-model, but no row is selected and OK stays off.
    device.modelThermalPower = 0;
    Run(device, [](DialogUser& user) {
        EXPECT_EQ(user.Browser(kGrid)->GetRowCount(), 2);
        EXPECT_TRUE(user.Browser(kGrid)->GetSelectedRows().empty());
        EXPECT_FALSE(OkEnabled(user));
    });
}

// "Panel-B1-T22-P1" is also the beginning of "Panel-B1-T22-P10", so the row has to be found by its
// whole name and not by a prefix.
TEST_F(RadiatorChooserTest, TheStoredChoiceSelectsOnlyItsOwnRow) {
    WriteProduct("Panel/B1/T22/P10.csv", kP1);
    HeatingDevice device;
    device.type = "Panel", device.brand = "B1", device.model = "T22", device.subModel = "P1";
    Run(device, [](DialogUser& user) {
        EXPECT_EQ(user.Browser(kTree)->GetSelectedRows(),
                  std::vector<int32_t>{user.RowNamed(kTree, "Panel-B1-T22-P1")});
    });
}

// The selected row and the chosen cell are separate states. Clicking length 1000 moves the
// selection to row 1, while OK still hands back 215 at length 400 and height 300 from row 0.
TEST_F(RadiatorChooserTest, ALengthCellSelectsItsRowButKeepsTheChosenCell) {
    EXPECT_TRUE(Run({}, [](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-P1");
        user.ClickCell(kGrid, 0, 1);
        user.ClickCell(kGrid, 1, 0);
        EXPECT_EQ(user.Browser(kGrid)->GetSelectedRows(), std::vector<int32_t>{1});
        EXPECT_EQ(user.Browser(kGrid)->CellAt(0, 1)->style, kListBrowserTextBold | kListBrowserTextItalic);
        EXPECT_EQ(user.Value(kSelected), "215");
        user.OK();
    }));
    EXPECT_DOUBLE_EQ(result.modelThermalPower, 215);
    EXPECT_DOUBLE_EQ(result.length, 400);
    EXPECT_DOUBLE_EQ(result.height, 300);
}

// A new required power or margin recolours the grid by building it again, and the choice goes with
// the old cells. OK must turn off, or it could hand back a cell that the grid no longer marks.
TEST_F(RadiatorChooserTest, RebuildingTheGridForgetsACellTheUserChose) {
    WriteProduct("Panel/B1/T22/P2.csv", "100;300\n400;215\n");
    struct Case {
        const char* change;
        std::function<void(DialogUser&)> rebuild;
    };
    const Case cases[] = {
        {"required power", [](DialogUser& user) { user.SetValue(kRequired, "900"); }},
        {"margin", [](DialogUser& user) { user.SetValue(kMargin, "20"); }},
        {"sub-model", [](DialogUser& user) { ChooseProduct(user, "Panel-B1-T22-P2"); }},
    };
    // Run has to answer false: with OK disabled, the dialog can only end through the Cancel in
    // Run.
    for (const Case& c : cases)
        EXPECT_FALSE(Run({}, [&](DialogUser& user) {
            ChooseProduct(user, "Panel-B1-T22-P1");
            user.ClickCell(kGrid, 1, 2);
            c.rebuild(user);
            EXPECT_FALSE(OkEnabled(user)) << c.change;
            // A click on a length of the new grid chooses nothing either.
            user.ClickCell(kGrid, 0, 0);
            EXPECT_FALSE(OkEnabled(user)) << c.change;
        })) << c.change;
}

// ChooseProduct has already clicked "Panel-B1" on its way down, so this is a second click on an
// open container. It must leave the container open, not fold it, and take away the grid's columns
// as well as its rows.
TEST_F(RadiatorChooserTest, AContainerOpensAndEmptiesTheChoice) {
    Run({}, [](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-P1");
        EXPECT_EQ(user.Browser(kGrid)->GetRowCount(), 2);
        const int32_t brand = user.RowNamed(kTree, "Panel-B1");
        user.ClickCell(kTree, brand, 0);
        EXPECT_TRUE(user.Browser(kTree)->IsRowExpanded(brand));
        EXPECT_EQ(user.Browser(kGrid)->GetRowCount(), 0);
        EXPECT_EQ(user.Browser(kGrid)->GetColumnCount(), 0);
    });
}

// The click on "Panel" succeeds because SetUp wrote a product below that folder. The full name
// then has four folder names before the sub-model, one more than an entry may have, so the row can
// be clicked but brings up no grid.
TEST_F(RadiatorChooserTest, FoldersWithADashCannotBeChosen) {
    WriteProduct("Panel-Steel/B1/T22/P1.csv", kP1);
    Run({}, [](DialogUser& user) {
        ChooseProduct(user, "Panel-Steel-B1-T22-P1");
        EXPECT_EQ(user.Browser(kGrid)->GetRowCount(), 0);
    });
}

TEST_F(RadiatorChooserTest, BadLinesAreSkippedOrCut) {
    // An empty line is skipped; cells past the header's columns are left out; a cell that is no number
    // is shown but cannot be chosen.
    WriteProduct("Panel/B1/T22/Odd.csv", "\n100;300;500\n\n400;215;330;999;888\n500;x;\n");
    // The header is the first line that is not empty, here the second. It names two heights, so
    // 999 and 888 have no column. The separator after "x" opens no third cell, which leaves the
    // last column of that row blank.
    EXPECT_TRUE(Run({}, [](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-Odd");
        EXPECT_THAT(Grid(user), ElementsAre("400 | 215 | 330", "500 | x | "));
        user.ClickCell(kGrid, 1, 1);
        EXPECT_FALSE(OkEnabled(user));
        // A refused click does not block the next one: 330 at length 400 and height 500 can still
        // be chosen and confirmed.
        user.ClickCell(kGrid, 0, 2);
        user.OK();
    }));
    EXPECT_DOUBLE_EQ(result.modelThermalPower, 330);
    EXPECT_DOUBLE_EQ(result.length, 400);
    EXPECT_DOUBLE_EQ(result.height, 500);
}

TEST_F(RadiatorChooserTest, ACellWhosePowerLengthOrHeightIsNoUsableNumberCannotBeChosen) {
    // Heights 300, 500, -600, "tall" and 0; the lengths and powers below.
    WriteProduct("Panel/B1/T22/Bad.csv", "100;300;500;-600;tall;0\n"
                                         "400;215;;330;350;360\n"
                                         "-1;300;400\n"
                                         "long;300;400\n"
                                         "500;-5;1e999\n"
                                         "600;inf;nan\n"
                                         "0;300;400\n"
                                         "700;0\n");
    // Rows count from 0 at the first line below the header, so row 3 is "500;-5;1e999". Columns 1
    // to 5 are the heights 300, 500, -600, "tall" and 0. A power of 0 is usable, while a length or
    // height of 0 is not.
    const struct {
        const char* what;
        int32_t row;
        int32_t column;
        bool usable;
    } cases[] = {
        {"a power at a usable length and height", 0, 1, true},
        {"an empty power", 0, 2, false},
        {"a height below 0", 0, 3, false},
        {"a height that is no number", 0, 4, false},
        {"a length below 0", 1, 1, false},
        {"a length that is no number", 2, 2, false},
        {"a power below 0", 3, 1, false},
        {"a power beyond the doubles", 3, 2, false},
        {"an infinite power", 4, 1, false},
        {"a power that is not a number", 4, 2, false},
        {"a height of 0", 0, 5, false},
        {"a length of 0", 5, 1, false},
        {"a power of 0", 6, 1, true},
    };
    Run({}, [&](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-Bad");
        // All cases share one open dialog, and the first one chooses a good cell. The refused
        // click after it must switch OK off again, so a bad cell also drops the earlier choice,
        // unlike a click on a length.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            user.ClickCell(kGrid, c.row, c.column);
            EXPECT_EQ(OkEnabled(user), c.usable);
        }
    });
    // The width is the header's first cell: a sub-model of no width offers nothing to choose.
    WriteProduct("Panel/B1/T22/Flat.csv", "0;300\n400;215\n");
    // Length 400, height 300 and power 215 would all be usable, so only the width of 0 can be the
    // reason for the refusal.
    Run({}, [&](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-Flat");
        user.ClickCell(kGrid, 0, 1);
        EXPECT_FALSE(OkEnabled(user));
    });
}

// The sub-model's file is read as the table files are: a power that is no number, a length beyond any
// radiator, a short row and a line that is not UTF-8 are named with their lines in one alert, once while
// the file stays as it is; those cells cannot be chosen.
TEST_F(RadiatorChooserTest, TheFaultsOfASubModelFileAreToldOnceWithTheirLines) {
    WriteProduct("Panel/B1/T22/Odd.csv", "100;300;500\n400;215;abc\n1e308;300;400\n500;300\n600;300;4\xFC\n");
    // Starts the count at zero, so that the checks on the number of alerts cover this file alone.
    app.ClearAlerts();
    Run({}, [](DialogUser& user) {
        ChooseProduct(user, "Panel-B1-T22-Odd");
        // The power 300 in this cell is good; its row's length alone makes it unusable.
        user.ClickCell(kGrid, 1, 1);
        EXPECT_FALSE(OkEnabled(user)) << "a length of 1e308";
        EXPECT_TRUE(user.SetValue(kMargin, "15")); // the grid read again
    });
    // ASSERT and not EXPECT, because the next lines read the first alert and must not run without
    // one.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, FillResourceText(GlobalText("Alert_TableRowsNotRead"), "Odd.csv"));
    EXPECT_THAT(app.Alerts()[0].advice.GetStdString(),
                ::testing::StartsWith("Line 2: Power \"abc\" is not a number\n"
                                      "Line 3: Length 1e308 found, above 0, at most 10000\n"
                                      "Line 4: 2 cells, where the table takes 3\n"
                                      "Line 5: the file is not UTF-8 text"));
    // This run has a chooser of its own, so what has been told must be remembered beyond a single
    // dialog.
    Run({}, [](DialogUser& user) { ChooseProduct(user, "Panel-B1-T22-Odd"); });
    EXPECT_EQ(app.Alerts().size(), 1u) << "told once while the file stays as it is";
}

// The stored power of 330 does not help here: without a file there are no columns, no cell to
// match and so nothing for OK to confirm.
TEST_F(RadiatorChooserTest, AMissingFileGivesAnEmptyGrid) {
    HeatingDevice device;
    device.type = "Panel", device.brand = "B1", device.model = "T22", device.subModel = "Gone";
    device.modelThermalPower = 330;
    Run(device, [](DialogUser& user) {
        EXPECT_EQ(user.Browser(kGrid)->GetColumnCount(), 0);
        EXPECT_FALSE(OkEnabled(user));
    });
}

} // namespace
