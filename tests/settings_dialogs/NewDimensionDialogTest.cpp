// The size editor as a user meets it: outer size, inner size and wall kept consistent as one of them is
// typed, the checks of OK in their order, the flags and texts handed back, and Cancel.

#include "definitions/MaterialExpectations.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDimension.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"
#include "support/LimitAlerts.h"

namespace {

using SizeEditor = VWFC::VWUI::CMEPSettingsDialog_NewDimension;
using Standin::DialogUser;

// Plays a user at the size editor and compares the shown fields, the alerts and the size handed
// back. NamedSize fills in a size that passes the checks of its texts and its length, and takes
// outer size, bore and wall as given, without making them agree, so that tests can open the editor
// on contradictory sizes. Run loads the size into the editor, registers the responder and runs the
// dialog. Lengths are held in millimetres, while the fields show and take the drawing's unit.
sMEPSize NamedSize(double outer, double inner, double thickness) {
    sMEPSize size;
    size.article = "4711";
    size.nominal = "DN50";
    size.outer = outer;
    size.inner = inner;
    size.thickness = thickness;
    size.maxLength = 6000;
    return size;
}

class NewDimensionDialog : public DialogFixture {
protected:
    // Runs the editor on the size with the responder; answers the result.
    int16_t Run(SizeEditor& editor, const sMEPSize& size, Standin::DialogResponder responder) {
        // The size has to be loaded before the run, as the fields open with it. It is also what
        // Cancel must hand back. A test that sets the material's sizes does so before calling Run.
        editor.SetDimension(size);
        Dialogs().Respond(std::move(responder));
        return editor.RunDialogLayout("");
    }
};

TEST_F(NewDimensionDialog, TypingOneOfOuterInnerAndThicknessDerivesTheDependentOne) {
    // The bore is the outer size less twice the wall, and the wall is half the difference of outer
    // size and bore. From 60, 56 and 2, typing outer 70 gives a bore of 70 - 4 = 66, typing bore
    // 50 gives a wall of (60 - 50) / 2 = 5, and typing wall 4 gives a bore of 60 - 8 = 52. A wall
    // of 31 gives 60 - 62 = -2, which must be shown as it is, since the judgement waits for OK.
    const struct {
        const char* name;
        sMEPSize start;
        TControlID typedInto;
        const char* typed;
        double outer, inner, thickness;
    } cases[] = {
        {"outer changed keeps the wall", NamedSize(60, 56, 2), SizeEditor::kOuterField, "70", 70, 66, 2},
        {"inner changed keeps the outer size", NamedSize(60, 56, 2), SizeEditor::kInnerField, "50", 60, 50,
         5},
        {"thickness changed keeps the outer size", NamedSize(60, 56, 2), SizeEditor::kThicknessField, "4", 60,
         52, 4},
        {"a wall of more than half the outer size is not judged while typing", NamedSize(60, 56, 2),
         SizeEditor::kThicknessField, "31", 60, -2, 31},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SizeEditor editor;
        // Declared outside the responder because the user, and with it the open dialog, is gone
        // once Run returns.
        std::string shownInner;
        std::string shownThickness;
        Run(editor, c.start, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(c.typedInto, c.typed));
            shownInner = user.Value(SizeEditor::kInnerField);
            shownThickness = user.Value(SizeEditor::kThicknessField);
            user.Cancel();
        });
        // Compared as numbers, so that the way a field writes them does not matter. A text that
        // does not begin with a number makes std::stod throw, which fails the test too.
        EXPECT_DOUBLE_EQ(std::stod(shownInner), c.inner);
        EXPECT_DOUBLE_EQ(std::stod(shownThickness), c.thickness);
        // The outer size is read from the record of the closed dialog, which still holds the last
        // shown values.
        EXPECT_DOUBLE_EQ(std::stod(Shown(SizeEditor::kOuterField).value), c.outer);
    }
}

TEST_F(NewDimensionDialog, ConfirmedSizeHoldsTheDerivedValuesAndItsLoadedFlags) {
    const struct {
        // Over the four sets each flag occurs both set and clear, so a flag that is lost or forced
        // to one value shows up.
        bool width, height, lists, sizing;
    } flagSets[] = {{true, true, true, true},
                    {false, true, false, true},
                    {true, false, true, false},
                    {false, false, false, false}};
    for (const auto& flags : flagSets) {
        sMEPSize loaded = NamedSize(60, 56, 2);
        loaded.useAsWidth = flags.width;
        loaded.useAsHeight = flags.height;
        loaded.useInLists = flags.lists;
        loaded.useForSizing = flags.sizing;
        SizeEditor editor;
        const int16_t result = Run(editor, loaded, [](DialogUser& user) {
            // The bore is not typed: its 66 at the end must come from this change, 70 less twice
            // the wall of 2.
            EXPECT_TRUE(user.SetValue(SizeEditor::kOuterField, "70"));
            EXPECT_TRUE(user.SetValue(SizeEditor::kMaxLengthField, "3000"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // Starts from the loaded size, so that article, nominal size, wall and the four flags are
        // expected unchanged.
        sMEPSize expected = loaded;
        expected.outer = 70;
        expected.inner = 66;
        expected.maxLength = 3000;
        ExpectSameSize(editor.GetDimension(), expected);
    }
}

TEST_F(NewDimensionDialog, LengthsShowAndAreTypedInTheDrawingsUnitAndStoredInMillimetres) {
    // The unit has to be set before the editor opens, because the fields are filled from it: 60 mm
    // is shown as 0.06 and 2 mm as 0.002.
    app.Doc().SetLengthUnit(Standin::LengthUnit::Metre);
    SizeEditor editor;
    const int16_t result = Run(editor, NamedSize(60, 56, 2), [](DialogUser& user) {
        EXPECT_EQ(user.Value(SizeEditor::kOuterField), "0.06");
        EXPECT_EQ(user.Value(SizeEditor::kThicknessField), "0.002");
        // Deriving works in the same unit as typing: 0.07 less twice 0.002 is 0.066. Back in
        // millimetres the stored size is 70, 66 and 2.
        EXPECT_TRUE(user.SetValue(SizeEditor::kOuterField, "0.07"));
        EXPECT_EQ(user.Value(SizeEditor::kInnerField), "0.066");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    ExpectSameSize(editor.GetDimension(), NamedSize(70, 66, 2));
}

TEST_F(NewDimensionDialog, ChangeEventWithoutEventValueDerivesNothing) {
    // Outer 60, bore 50, wall 2 do not agree: any derivation would show at once in the wall or the bore. A
    // typed change always carries a value, so the change without one is handed to the editor directly.
    SizeEditor editor;
    Run(editor, NamedSize(60, 50, 2), [&](DialogUser& user) {
        // Calls the editor's event handler while the dialog is open, as the fields are read back
        // right after it.
        const auto silentChange = [&](TControlID field) {
            SDialogEvent event(SDialogEvent::Kind::Control, field, 0);
            VWFC::VWUI::VWDialogEventArgs args(event);
            editor.ER_Events(field, args);
        };
        // A derivation from the bore would change the wall from 2 to (60 - 50) / 2 = 5.
        silentChange(SizeEditor::kInnerField);
        EXPECT_EQ(user.Value(SizeEditor::kThicknessField), "2");
        // Outer size and wall both derive the bore, which would change from 50 to 60 - 4 = 56.
        for (const TControlID field : {SizeEditor::kOuterField, SizeEditor::kThicknessField}) {
            silentChange(field);
            EXPECT_EQ(user.Value(SizeEditor::kInnerField), "50");
        }
        user.Cancel();
    });
}

TEST_F(NewDimensionDialog, OKChecksNominalThenOuterThenWallAndStaysOpenOnTheFirstFailure) {
    // Fails all three checks at once, so the alert shown tells which one comes first. The next
    // size has a nominal size and fails the other two. Their bores agree with outer size and wall,
    // 0 + 2 = 2 and -10 + 2 = -8, so disagreement is not what is refused.
    sMEPSize noNominalNoOuterNegativeWall = NamedSize(0, 2, -1);
    noNominalNoOuterNegativeWall.nominal = "";
    sMEPSize noOuterNegativeWall = NamedSize(-10, -8, -1);
    // A wall must leave a bore: 30 of 60 leaves 0 and is refused, and so is 31, which leaves -2. A
    // wall of 0 is accepted when bore and outer size are equal, but not with a bore of 61 in 60.
    // The thin wall of 0.01 leaves 60 - 0.02 = 59.98 and passes. The default size has no usable
    // nominal size and fails at the first check.
    const struct {
        const char* name;
        sMEPSize size;
        const char* alert; // none: accepted
    } cases[] = {
        {"the default size", sMEPSize{}, "dimensionDialog_Alert_NominalDiameter"},
        {"no nominal size comes first", noNominalNoOuterNegativeWall,
         "dimensionDialog_Alert_NominalDiameter"},
        {"outer size 0", NamedSize(0, 0, 0), "dimensionDialog_Alert_OuterDiameter"},
        {"outer size checked before the wall", noOuterNegativeWall, "dimensionDialog_Alert_OuterDiameter"},
        {"negative wall", NamedSize(60, 62, -1), "dimensionDialog_Alert_Thickness"},
        {"wall of half the outer size leaves no bore", NamedSize(60, 0, 30),
         "dimensionDialog_Alert_Thickness"},
        {"wall of more than half the outer size", NamedSize(60, -2, 31), "dimensionDialog_Alert_Thickness"},
        {"bore wider than the outer size", NamedSize(60, 61, 0), "dimensionDialog_Alert_Thickness"},
        {"a size without a wall", NamedSize(60, 60, 0), nullptr},
        {"a thin-walled size", NamedSize(60, 59.98, 0.01), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each refused case expects exactly one message, so those of the case before must be gone.
        app.ClearAlerts();
        SizeEditor editor;
        const int16_t result = Run(editor, c.size, [&](DialogUser& user) {
            EXPECT_EQ(user.OK(), c.alert == nullptr);
            // An accepted OK has closed the dialog already; after a refusal it is still open and
            // has to be cancelled for the run to end.
            if (user.IsOpen())
                user.Cancel();
        });
        if (c.alert) {
            EXPECT_EQ(result, kDialogResult_Cancel);
            EXPECT_THAT(InformationTexts(app.Alerts()),
                        ::testing::ElementsAre(TXResStr("MEPSettings", c.alert).GetStdString()));
        } else {
            EXPECT_EQ(result, kDialogResult_OK);
            EXPECT_THAT(InformationTexts(app.Alerts()), ::testing::IsEmpty());
        }
        // Holds for both outcomes: nothing was typed, so OK confirms the size as given, and Cancel
        // hands back the loaded one.
        ExpectSameSize(editor.GetDimension(), c.size);
    }
}

// An outer size larger than the largest run, up to the largest number, is refused at OK, naming the field and
// its limits, whether the user typed it or the editor was opened with it: the material's file could not
// hold its wall. The editor stays open, and Cancel hands back the size it was given.
TEST_F(NewDimensionDialog, AnOuterSizeLargerThanTheLargestRunIsRefused) {
    // The limit is 10000 mm, so 10001 is just beyond it. The given sizes agree with their wall of
    // 2, so that the range is what refuses them: 10001 - 4 = 9997, and for 1e308 the 4 is far
    // below the precision of a double, which leaves the bore at 1e308.
    const struct {
        const char* name;
        sMEPSize start;
        const char* typed; // none: the size as given
    } cases[] = {
        {"given just above the largest run", NamedSize(10001, 9997, 2), nullptr},
        {"given as the largest number", NamedSize(1e308, 1e308, 2), nullptr},
        {"typed just above the largest run", NamedSize(60, 56, 2), "10001"},
        {"typed as the largest number", NamedSize(60, 56, 2), "1e308"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        SizeEditor editor;
        const int16_t result = Run(editor, c.start, [&](DialogUser& user) {
            // Without a typed value the field is not touched, which shows that OK checks the size
            // the editor was opened with and not just changes to it.
            if (c.typed)
                EXPECT_TRUE(user.SetValue(SizeEditor::kOuterField, c.typed));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        // Exactly one refusal is expected. Only its end is compared, which leaves the name of the
        // field open and fixes the limits and their unit.
        EXPECT_THAT(RefusalsShown(app),
                    ::testing::ElementsAre(::testing::EndsWith(": above 0 mm, at most 10000 mm")));
        ExpectSameSize(editor.GetDimension(), c.start);
    }
}

// A piece's maximum length lies within what a material file holds, 0 for none: typed below 1 mm, below 0 or
// beyond a kilometre it is refused naming its range, and the editor stays open.
TEST_F(NewDimensionDialog, AMaximumLengthOutsideItsRangeIsRefused) {
    // 0.5 lies in the gap between 0, which means none, and the smallest length of 1 mm. 1000001 is
    // just beyond the upper limit.
    for (const char* typed : {"-1", "0.5", "1e308", "1000001"}) {
        SCOPED_TRACE(typed);
        app.ClearAlerts();
        SizeEditor editor;
        const int16_t result = Run(editor, NamedSize(60, 56, 2), [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(SizeEditor::kMaxLengthField, typed));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        EXPECT_THAT(RefusalsShown(app),
                    ::testing::ElementsAre(::testing::EndsWith(": 0, or from 1 mm to 1000000 mm")));
    }
    // The limits themselves are accepted: 0 for no maximum, 1 and 1000000 as the ends of the
    // range. The alerts need no clearing here because just the result is looked at.
    for (const char* typed : {"0", "1", "6000", "1000000"}) {
        SCOPED_TRACE(typed);
        SizeEditor editor;
        EXPECT_EQ(Run(editor, NamedSize(60, 56, 2),
                      [&](DialogUser& user) {
                          EXPECT_TRUE(user.SetValue(SizeEditor::kMaxLengthField, typed));
                          EXPECT_TRUE(user.OK());
                      }),
                  kDialogResult_OK);
    }
}

// A material lists each nominal size once: OK refuses one that another size of the material has, letter case
// ignored and as the file would hold it, and stays open.
TEST_F(NewDimensionDialog, ANominalSizeAnotherSizeOfTheMaterialHasIsRefused) {
    // The sizes the nominal size is compared with. The edited size itself, DN50, is not among
    // them, so it can keep its name.
    std::vector<sMEPSize> others(3);
    others[0].nominal = "DN40";
    others[1].nominal = "DN65";
    others[2].nominal = "DN80;1";
    // The whole text has to match apart from letter case: dn65 is refused because of DN65, while
    // DN6, which is merely its beginning, is accepted. A ";" is kept as it is, so "DN80;1" is
    // refused and "DN80,1" counts as a different size.
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {{"DN65", true},    {"dn65", true},  {"DN80;1", true},
                 {"DN80,1", false}, {"DN50", false}, {"DN6", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.ClearAlerts();
        SizeEditor editor;
        // Given before the run, since OK compares against this list.
        editor.SetMaterialSizes(others, nullptr);
        const int16_t result = Run(editor, NamedSize(60, 56, 2), [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(SizeEditor::kNominalField, c.typed));
            EXPECT_EQ(user.OK(), !c.refused);
            if (user.IsOpen())
                user.Cancel();
        });
        EXPECT_EQ(result, c.refused ? kDialogResult_Cancel : kDialogResult_OK);
        if (c.refused) {
            EXPECT_THAT(InformationTexts(app.Alerts()),
                        ::testing::ElementsAre(
                            TXResStr("MEPSettings", "dimensionDialog_Alert_NominalInUse").GetStdString()));
        } else {
            EXPECT_THAT(InformationTexts(app.Alerts()), ::testing::IsEmpty());
        }
    }
}

TEST_F(NewDimensionDialog, AnEmptyArticleAndNoMaximumLengthAreTaken) {
    sMEPSize size = NamedSize(60, 56, 2);
    // The article may be missing, unlike the nominal size, whose absence is refused at OK.
    size.article = "";
    size.maxLength = 0;
    SizeEditor editor;
    EXPECT_EQ(Run(editor, size, [](DialogUser& user) { EXPECT_TRUE(user.OK()); }), kDialogResult_OK);
    // Both must come back as they were, not filled with some default at OK.
    ExpectSameSize(editor.GetDimension(), size);
}

// A line end becomes a blank; a ";" stays, written in quotes in the material's file.
TEST_F(NewDimensionDialog, LineEndsOfTheTextsAreReplacedAtOKAndSemicolonsKept) {
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"DN;50", "DN;50"}, {"a\r\nb", "a b"}, {"a\nb\rc", "a b c"}, {";\n", "; "}, {"DN 50", "DN 50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        SizeEditor editor;
        const int16_t result = Run(editor, NamedSize(60, 56, 2), [&](DialogUser& user) {
            // The same text goes into both fields, as article and nominal size must be treated
            // alike.
            EXPECT_TRUE(user.SetValue(SizeEditor::kArticleField, c.typed));
            EXPECT_TRUE(user.SetValue(SizeEditor::kNominalField, c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(editor.GetDimension().article.GetStdString(), c.stored);
        EXPECT_EQ(editor.GetDimension().nominal.GetStdString(), c.stored);
    }
}

TEST_F(NewDimensionDialog, CancelAnswersTheLoadedSizeEvenAfterARefusedOK) {
    const sMEPSize loaded = NamedSize(60, 56, 2);
    SizeEditor editor;
    const int16_t result = Run(editor, loaded, [](DialogUser& user) {
        // This also derives a new bore, 80 - 4 = 76, which Cancel has to discard together with the
        // typed value.
        EXPECT_TRUE(user.SetValue(SizeEditor::kOuterField, "80"));
        EXPECT_TRUE(user.SetValue(SizeEditor::kNominalField, ""));
        EXPECT_FALSE(user.OK());
        // The entries are valid again at this point, so it is Cancel and not a failed check that
        // keeps them from being handed back.
        EXPECT_TRUE(user.SetValue(SizeEditor::kNominalField, "DN65"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    ExpectSameSize(editor.GetDimension(), loaded);
}

TEST_F(NewDimensionDialog, SixLabelledRowsUnderTheSizeTitle) {
    SizeEditor editor;
    Run(editor, NamedSize(60, 56, 2), [](DialogUser& user) { user.Cancel(); });
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "dimensiondialog_Title"), "NewDimension");
    // The rows stand in the order of the layout, because the loop below counts the control numbers
    // up along with them. The values are those of NamedSize, shown in millimetres.
    const struct {
        const char* labelKey;
        const char* fieldKind;
        const char* helpKey;
        const char* value;
    } rows[] = {
        {"dimensionDialog_ST_Article", "edit text", "dimensionDialog_ET_Article_Help", "4711"},
        {"dimensionDialog_ST_NominalDiameter", "edit text", "dimensionDialog_ET_NominalDiameter_Help",
         "DN50"},
        {"dimensionDialog_ST_OuterDiameter", "edit real", "dimensionDialog_ER_OuterDiameter_Help", "60"},
        {"dimensionDialog_ST_InnerDiameter", "edit real", "dimensionDialog_ER_InnerDiameter_Help", "56"},
        {"dimensionDialog_ST_Thickness", "edit real", "dimensionDialog_ER_Thickness_Help", "2"},
        {"dimensionDialog_ST_MaxLength", "edit real", "dimensionDialog_ER_MaxLength_Help", "6000"},
    };
    // Relies on the numbering of the controls: a field has the number after its label, and the
    // next label follows that field. Adding a control in between, or reordering the numbers, makes
    // the loop look at the wrong ones.
    TControlID label = SizeEditor::kArticleLabel;
    for (const auto& row : rows) {
        // A label stands below the label of the row before, two numbers back. The article row is
        // the first and has 0 there.
        ExpectEditorRow(LastShown(), {label, label == SizeEditor::kArticleLabel ? 0 : label - 2,
                                      "right-aligned static text", TXResStr("MEPSettings", row.labelKey),
                                      label + 1, row.fieldKind});
        EXPECT_EQ(Shown(label + 1).help, TXResStr("MEPSettings", row.helpKey).GetStdString());
        EXPECT_EQ(Shown(label + 1).value, row.value);
        label += 2;
    }
}

} // namespace
