// The fluid editor as a user meets it: an edited fluid renamed with its id and rows kept, a new fluid
// started empty or copied from a chosen fluid of the drawing under the typed name, the empty name refused
// with the dialog kept open, and the frame the settings editors share.

#include "EditorExpectations.h"
#include "definitions/Fluids.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFluid.h"
#include "support/DialogFixture.h"

#include <algorithm>
#include <tuple>

namespace {

using FluidEditor = VWFC::VWUI::CMEPSettingsDialog_NewFluid;
using Standin::DialogUser;
using VWFC::Definitions::Fluids;
using VWFC::Definitions::sFluid;
using VWFC::Definitions::sFluidData;

class NewFluidDialog : public DialogFixture {
protected:
    using FluidRowValues = std::tuple<int32_t, int32_t, double, double, double>;

    // Flattens the rows into tuples so that one EXPECT_EQ compares count, order and every value.
    // The doubles are compared exactly, which suits rows that are copied and never calculated.
    static std::vector<FluidRowValues> RowValues(const sFluid& fluid) {
        std::vector<FluidRowValues> values;
        for (const sFluidData& row : fluid.rows)
            values.emplace_back(row.id, row.fluid, row.temperature, row.viscosity, row.density);
        return values;
    }

    // Stores a glycol with two rows beside the drawing's water; answers it as stored.
    static sFluid StoreGlycol() {
        // The rows are given with ids of −1 and the fluid with none. Its id is read from the same
        // object after Add, so it is Add that has to fill it in. Reading the fluid back gives the
        // tests the row ids as stored, which they compare against.
        sFluid glycol;
        glycol.name = "Glycol 25%";
        glycol.rows = {{-1, -1, 20, 0.0021, 1035}, {-1, -1, 60, 0.00095, 1020}};
        Fluids::Add(glycol);
        return Fluids::Get(static_cast<unsigned long>(glycol.id));
    }

    // The responder is registered first because it acts inside RunDialogLayout. The edited fluid
    // is fetched afterwards with the editor's Get.
    int16_t Run(FluidEditor& editor, Standin::DialogResponder responder) {
        Dialogs().RespondTo("NewFluid", std::move(responder));
        return editor.RunDialogLayout("");
    }

    static std::string GiveNameText() { return TXResStr("Global", "Alert_GiveName_Title").GetStdString(); }
};

TEST_F(NewFluidDialog, EditingHidesTheChoiceOfAFluidAndKeepsIdAndRows) {
    const sFluid glycol = StoreGlycol();
    // Guards the comparison of rows at the end, which would pass without proving anything if the
    // stored glycol had no rows.
    ASSERT_EQ(glycol.rows.size(), 2u);
    FluidEditor editor(glycol);
    const int16_t result = Run(editor, [&](DialogUser& user) {
        EXPECT_EQ(user.Value(FluidEditor::kNameField), glycol.name.GetStdString());
        EXPECT_FALSE(user.Control(FluidEditor::kExistingBox)->visible);
        EXPECT_FALSE(user.Control(FluidEditor::kExistingMenu)->visible);
        // Although the drawing has fluids to offer, the pull-down is left unfilled when editing,
        // not merely hidden.
        EXPECT_TRUE(user.Control(FluidEditor::kExistingMenu)->choices.empty());
        EXPECT_TRUE(user.SetValue(FluidEditor::kNameField, "Glycol 30%"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(editor.Get().id, glycol.id);
    EXPECT_EQ(editor.Get().name.GetStdString(), "Glycol 30%");
    EXPECT_EQ(RowValues(editor.Get()), RowValues(glycol));
    EXPECT_THAT(InformationTexts(app.Alerts()), ::testing::IsEmpty());
}

// A new fluid: the user may tick the box, choose a fluid of the pull-down (possible only while the box is
// ticked), clear the box again, and types a name.
TEST_F(NewFluidDialog, ANewFluidIsEmptyOrACopyOfTheChosenFluidUnderTheTypedName) {
    const sFluid glycol = StoreGlycol();
    // Read after the glycol is stored, so that the list holds it too. This is the list, in this
    // order, that the pull-down is compared with entry by entry.
    const std::vector<sFluid> stored = Fluids::Get();
    const sFluid water = Fluids::Get(1ul);
    ASSERT_EQ(water.rows.size(), 12u);
    // The position in the stored list serves as the index in the pull-down, counted from 0. This
    // holds because the responder checks that both have the same entries in the same order before
    // it chooses one.
    const auto menuIndex = [&](const sFluid& fluid) {
        return int32_t(std::ranges::find(stored, fluid.id, &sFluid::id) - stored.begin());
    };
    // A default fluid, with id −1 and no rows, is what a new fluid without a source must come back
    // as. The cases refer to it by reference, so it has to be declared before them and outlive
    // them.
    const sFluid none;
    // A copy needs both a ticked box and a chosen entry: ticking alone gives an empty fluid, and
    // clearing the box again drops the choice already made. A name of three blanks is accepted and
    // returned untrimmed, and so is the source's own name. Only cases with the box ticked choose
    // an entry, since the menu is disabled otherwise.
    const struct Case {
        const char* name;
        bool tick;
        const sFluid* chosen; // null: no entry chosen
        bool clearAgain;
        const char* typed;
        const sFluid& expected; // its id and rows
    } cases[] = {
        {"box cleared", false, nullptr, false, "Brine", none},
        {"box ticked, the glycol chosen", true, &glycol, false, "Glycol copy", glycol},
        {"box ticked, water chosen", true, &water, false, "Warm water", water},
        {"box ticked, nothing chosen", true, nullptr, false, "Oil", none},
        {"the glycol chosen, then the box cleared", true, &glycol, true, "Fresh", none},
        {"a name of blanks", false, nullptr, false, "   ", none},
        {"the source's own name", true, &glycol, false, "Glycol 25%", glycol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FluidEditor editor(sFluid{});
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(FluidEditor::kNameField), "");
            // Asks for the control again at each use, so that the enabled state is read after the
            // box has been changed.
            const auto menu = [&user]() -> const Standin::DialogControl& {
                return *user.Control(FluidEditor::kExistingMenu);
            };
            EXPECT_TRUE(user.Control(FluidEditor::kExistingBox)->visible);
            // Stops the responder if the counts differ, because the loop below indexes the choices
            // by the stored list's size.
            ASSERT_EQ(menu().choices.size(), stored.size());
            for (size_t entry = 0; entry < stored.size(); ++entry)
                EXPECT_EQ(menu().choices[entry].GetStdString(), stored[entry].name.GetStdString());
            EXPECT_EQ(user.Value(FluidEditor::kExistingMenu), "") << "no entry chosen by the dialog";
            EXPECT_FALSE(menu().enabled);
            if (c.tick) {
                EXPECT_TRUE(user.SetValue(FluidEditor::kExistingBox, "on"));
                EXPECT_TRUE(menu().enabled);
            }
            if (c.chosen)
                EXPECT_TRUE(user.Choose(FluidEditor::kExistingMenu, menuIndex(*c.chosen)));
            if (c.clearAgain) {
                EXPECT_TRUE(user.SetValue(FluidEditor::kExistingBox, "off"));
                EXPECT_FALSE(menu().enabled);
            }
            EXPECT_TRUE(user.SetValue(FluidEditor::kNameField, c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // A copy comes back with the id of its source, not with a new one or −1. An edited fluid
        // also comes back with its own id, so the id alone does not tell the two apart.
        EXPECT_EQ(editor.Get().id, c.expected.id);
        EXPECT_EQ(editor.Get().name.GetStdString(), c.typed);
        EXPECT_EQ(RowValues(editor.Get()), RowValues(c.expected));
    }
    EXPECT_THAT(InformationTexts(app.Alerts()), ::testing::IsEmpty());
    EXPECT_EQ(RowValues(Fluids::Get(static_cast<unsigned long>(glycol.id))), RowValues(glycol))
        << "the editor writes nothing";
}

// The missing id decides, not the contents: the given name and row are dropped on opening, and
// even after Cancel the editor gives back an empty fluid instead of the one passed in.
TEST_F(NewFluidDialog, AFluidGivenWithoutAnIdOpensAsANewEmptyFluid) {
    sFluid given;
    given.name = "Leftover";
    given.rows = {{4, -1, 10, 0.001, 1000}};
    FluidEditor editor(given);
    const int16_t result = Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(FluidEditor::kNameField), "");
        EXPECT_TRUE(user.Control(FluidEditor::kExistingBox)->visible);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_EQ(editor.Get().id, -1);
    EXPECT_TRUE(editor.Get().name.IsEmpty());
    EXPECT_TRUE(editor.Get().rows.empty());
}

TEST_F(NewFluidDialog, AnEmptyNameIsRefusedAndTheEditorStaysOpenWithTheEntries) {
    const sFluid glycol = StoreGlycol();
    FluidEditor editor(sFluid{});
    const int16_t result = Run(editor, [this](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(FluidEditor::kExistingBox, "on"));
        EXPECT_TRUE(user.SetValue(FluidEditor::kExistingMenu, "Glycol 25%"));
        // The glycol is already chosen here and OK is still refused for want of a name, so
        // choosing a source does not fill in the name field.
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.IsOpen());
        EXPECT_THAT(InformationTexts(app.Alerts()), ::testing::ElementsAre(GiveNameText()));
        EXPECT_EQ(user.Value(FluidEditor::kExistingBox), "on");
        EXPECT_EQ(user.Value(FluidEditor::kExistingMenu), "Glycol 25%");
        // Only the name is typed after the refusal. The glycol's id and rows expected below
        // therefore show that the choice made before the refusal is still used by the second OK.
        EXPECT_TRUE(user.SetValue(FluidEditor::kNameField, "Glycol 40%"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(editor.Get().id, glycol.id);
    EXPECT_EQ(editor.Get().name.GetStdString(), "Glycol 40%");
    EXPECT_EQ(RowValues(editor.Get()), RowValues(glycol));
}

TEST_F(NewFluidDialog, TheFrameIsThatOfTheSettingsEditors) {
    rejectionsExpected = true;
    FluidEditor editor(sFluid{});
    Run(editor, [](DialogUser& user) {
        EXPECT_FALSE(user.MoveWindow({120, 80, 600, 400})); // fixed size
        user.Cancel();
    });
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "NewFluid"), "NewFluid");
    // The check box stands where the first row has its label, and the pull-down takes the place of
    // the field. The 0 marks the name row as the first, and the check box row names the label
    // above it.
    ExpectEditorRow(LastShown(), {FluidEditor::kNameLabel, 0, "static text", TXResStr("Global", "param_Name"),
                                  FluidEditor::kNameField, "edit text"});
    ExpectEditorRow(LastShown(), {FluidEditor::kExistingBox, FluidEditor::kNameLabel, "check box",
                                  TXResStr("MEPSettings", "dialog_CB_ExistingFluid"),
                                  FluidEditor::kExistingMenu, "pull-down menu"});
}

} // namespace
