// The void settings dialog as a user meets it: the document's settings or one void's own shown in their
// grid, OK writing the sixteen lengths and the switch into that store alone, Cancel taking back everything
// the dialog did (the record it made on opening too), and text that is no number refused.

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "support/DialogFixture.h"
#include "voids/CMEPSettingsDialog_ManageVoidSettings.h"
#include "voids/EditedVoidSettings.h"
#include "voids/VoidSettings.h"

#include <string>
#include <vector>

namespace {

using SettingsDialog = VWFC::VWUI::CMEPSettingsDialog_ManageVoidSettings;
using Standin::DialogUser;
using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sVoidSettings;

// The tag of the settings store, the same on the record and on a void that has its own settings.
constexpr OSType kSettingsDialogQVVS = MakeOSType("QVVS");

// What the user types: field id and text, giving EditedVoidSettings.
struct STyped {
    TControlID field;
    const char* text;
};
// Fields 12 to 15, 17 to 20 and 22 to 25 are the three rows of clearances with four columns each;
// 33, 35, 37 and 39 are the limits. Each text is the field id plus 100, so field 17 gets "117" and
// a length that lands in the wrong member shows up in the comparison.
const std::vector<STyped> kTypedEverywhere = {
    {12, "112"}, {13, "113"}, {14, "114"}, {15, "115"}, {17, "117"}, {18, "118"}, {19, "119"}, {20, "120"},
    {22, "122"}, {23, "123"}, {24, "124"}, {25, "125"}, {33, "133"}, {35, "135"}, {37, "137"}, {39, "139"}};

// Each test hands Run a responder that plays the user while the dialog is open, then reads the
// stores and the journal once the dialog has closed. Checks inside the responder see the dialog's
// changes before OK or Cancel settles them.
class VoidSettingsDialog : public DialogFixture {
protected:
    Standin::Document& Doc() { return app.Doc(); }
    static MCObjectHandle Record() { return gSDK->GetNamedObject("VoidSettings"); }

    // The responder has to be registered first, because RunDialogLayout returns only when the
    // dialog has been answered.
    int16_t Run(MCObjectHandle target, Standin::DialogResponder responder) {
        Dialogs().RespondTo("VoidSettings", std::move(responder));
        SettingsDialog dialog(target);
        return dialog.RunDialogLayout("");
    }

    // The lock is on by default, so switching it off makes a change that the stored settings must
    // show.
    static void TypeEverywhere(DialogUser& user) {
        for (const STyped& typed : kTypedEverywhere)
            EXPECT_TRUE(user.SetValue(typed.field, typed.text)) << typed.field;
        EXPECT_TRUE(user.SetValue(SettingsDialog::kLockOnAccepting, "off"));
    }

    // The open events are looked at before the base class tears its part down.
    void TearDown() override {
        EXPECT_TRUE(Doc().Journal().OpenEvents().empty()) << "every undo event closed";
        DialogFixture::TearDown();
    }
};

TEST_F(VoidSettingsDialog, OkWritesTheSixteenLengthsAndTheLockIntoTheDocumentsSettings) {
    sVoidSettings before = CVoidSettings::Get(nullptr);
    // The dialog has no field for this switch. Storing false beforehand shows that OK keeps the
    // value it read.
    before.commentOnCreate = false;
    CVoidSettings::Set(before, nullptr);
    // Counted after the Set above, so that the difference at the end is the dialog's own doing.
    const size_t events = Doc().Journal().Events().size();

    const int16_t result = Run(nullptr, [](DialogUser& user) {
        EXPECT_EQ(user.Value(12), "50");
        EXPECT_EQ(user.Value(SettingsDialog::kCircMaxDiam), "1000");
        EXPECT_EQ(user.Value(SettingsDialog::kRoundingStep), "25");
        EXPECT_EQ(user.Value(SettingsDialog::kLockOnAccepting), "on");
        TypeEverywhere(user);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    const sVoidSettings after = CVoidSettings::Get(nullptr);
    EXPECT_EQ(after, EditedVoidSettings(before))
        << "the identifier and the creation comment switch pass through";
    // The whole dialog makes one event, however many fields were changed, so one undo takes back
    // all of it.
    ASSERT_EQ(Doc().Journal().Events().size(), events + 1);
    EXPECT_EQ(Doc().Journal().Events().back().name, "Void Settings");
    EXPECT_EQ(Doc().Journal().Events().back().method, 21);
}

TEST_F(VoidSettingsDialog, AVoidsOwnSettingsAreEditedAndTheDocumentsStayAsTheyWere) {
    MCObjectHandle voidObject = Doc().CreateObject(ObjectKinds::Group);
    sVoidSettings own = CVoidSettings::Get(nullptr);
    // Differs from the document's 25, so a "10" in the grid proves that it was filled from the
    // void.
    own.roundingStep = 10;
    CVoidSettings::Set(own, voidObject);
    // A copy, not a reference, so the last check compares with the store as it was before the
    // dialog ran.
    const Standin::TaggedValues documentStore = Record()->tagged.at(kSettingsDialogQVVS);

    Run(voidObject, [](DialogUser& user) {
        EXPECT_EQ(user.Value(SettingsDialog::kRoundingStep), "10");
        TypeEverywhere(user);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(CVoidSettings::Get(voidObject), EditedVoidSettings(own));
    EXPECT_EQ(Record()->tagged.at(kSettingsDialogQVVS), documentStore);
}

TEST_F(VoidSettingsDialog, CancelTakesBackTheRecordMadeOnOpening) {
    // The second round also needs the record to be absent at its start, which holds only if the
    // Cancel of the first round removed it.
    for (MCObjectHandle target : {MCObjectHandle(nullptr), Doc().CreateObject(ObjectKinds::Group)}) {
        SCOPED_TRACE(target ? "a void" : "the document");
        ASSERT_EQ(Record(), nullptr);
        const size_t events = Doc().Journal().Events().size();
        const int16_t result = Run(target, [](DialogUser& user) {
            // The record is there before anything is typed. It is made within the dialog's event,
            // which is why Cancel can take it back.
            EXPECT_NE(Record(), nullptr) << "made on opening";
            TypeEverywhere(user);
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        EXPECT_EQ(Record(), nullptr);
        EXPECT_EQ(Doc().Journal().Events().size(), events) << "the event is removed";
        if (target)
            EXPECT_FALSE(target->tagged.count(kSettingsDialogQVVS)) << "nor is the void given settings";
    }
}

TEST_F(VoidSettingsDialog, TextThatIsNoNumberIsRefusedAndLengthsOfZeroOrMoreAreStoredAsEntered) {
    // Tells the fixture that the refusals in this test are intended.
    rejectionsExpected = true;
    Run(nullptr, [](DialogUser& user) {
        // "12 voids" starts with a number but is refused as a whole, not read as 12. After each
        // refusal the field still shows its former value.
        for (const char* typed : {"abc", "", "12 voids"}) {
            EXPECT_FALSE(user.SetValue(SettingsDialog::kRoundingStep, typed)) << typed;
            EXPECT_EQ(user.Value(SettingsDialog::kRoundingStep), "25");
        }
        EXPECT_TRUE(user.SetValue(SettingsDialog::kCircMinDiam, "800"));
        EXPECT_TRUE(user.SetValue(SettingsDialog::kCircMaxDiam, "500"));
        // Zero is the lowest length allowed. Field 15 is the fourth clearance around rectangular
        // ducts, hence the 0 at the end of the stored row.
        EXPECT_TRUE(user.SetValue(15, "0"));
        EXPECT_TRUE(user.OK());
    });
    const sVoidSettings stored = CVoidSettings::Get(nullptr);
    EXPECT_DOUBLE_EQ(stored.roundingStep, 25);
    EXPECT_DOUBLE_EQ(stored.circMinDiam, 800);
    EXPECT_DOUBLE_EQ(stored.circMaxDiam, 500) << "a minimum above the maximum is no harm: nothing reads them";
    EXPECT_EQ(stored.aroundRectangular, (sVoidSettings::TClearances{50, 50, 50, 0}))
        << "the Other column is the last";
    // One refusal for each of the three texts; the lengths accepted afterwards add none.
    EXPECT_EQ(Dialogs().Rejections().size(), 3u);
}

// A clearance below 0 gave an opening narrower than the duct through it (-50 around a 400 duct: 300). Every
// length of the dialog is refused below 0 with the field named, the dialog staying open with nothing stored.
TEST_F(VoidSettingsDialog, ALengthBelowZeroIsRefusedNamingTheFieldAndNothingIsStored) {
    // Unlike text that is no number, a negative length is taken by the field and refused when OK
    // is pressed. The advice names a clearance by its row and column, and a limit by its label.
    const struct {
        TControlID field;
        const char* typed;
        const char* advice;
    } cases[] = {
        {12, "-50", "Around rectangular, Mechanical: from 0 to 1000000"},
        {25, "-0.5", "Around circular, Other: from 0 to 1000000"},
        {SettingsDialog::kCircMaxDiam, "-5", "Maximum circular diameter: from 0 to 1000000"},
        {SettingsDialog::kRoundingStep, "-1", "Rounding step: from 0 to 1000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared in every round, so that the single alert expected below belongs to this case.
        app.ClearAlerts();
        // Read again in each round, because the round before stored a 0 in another field.
        const sVoidSettings before = CVoidSettings::Get(nullptr);
        const int16_t result = Run(nullptr, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(c.field, c.typed));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts().front().advice, c.advice);
            EXPECT_EQ(CVoidSettings::Get(nullptr), before) << "nothing stored";
            // Correcting the value in the same dialog is enough for OK to succeed, and 0 itself
            // lies within the range.
            EXPECT_TRUE(user.SetValue(c.field, "0"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
    }
    // The zeros of the four rounds add up, as each round keeps what the earlier ones stored. Field
    // 12 is index 0 of its row and field 25 is index 3.
    const sVoidSettings stored = CVoidSettings::Get(nullptr);
    EXPECT_DOUBLE_EQ(stored.aroundRectangular[0], 0);
    EXPECT_DOUBLE_EQ(stored.aroundCircular[3], 0);
    EXPECT_DOUBLE_EQ(stored.circMaxDiam, 0);
    EXPECT_DOUBLE_EQ(stored.roundingStep, 0);
}

TEST_F(VoidSettingsDialog, TheGridShowsTheColumnsAndRowsInTheirPlaces) {
    // All sixteen fields must be dimension fields. The control is asked for while the dialog is
    // open; the placements below come from the record kept of it after closing.
    Run(nullptr, [](DialogUser& user) {
        for (const STyped& field : kTypedEverywhere)
            EXPECT_EQ(user.Control(field.field)->editType, kEditControlDimension) << field.field;
        EXPECT_TRUE(user.Cancel());
    });
    const Standin::DialogRecord& shown = LastShown();
    EXPECT_EQ(shown.title, TXResStr("ProvisionForVoids", "menu_title"));
    EXPECT_EQ(shown.savedCategory, "Zeruzid/MEPSettings");
    EXPECT_EQ(Shown(kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
    // A selection of the controls, each placed relative to another one. Field 17 lies below 12,
    // which lies below heading 27, so it belongs to the Mechanical column. Where the key is null
    // no label is compared.
    const struct {
        TControlID id;
        const char* key; // of "ProvisionForVoids"; none for a field
        const char* placement;
    } places[] = {
        {40, "Offsets", "first in the dialog"},
        {26, nullptr, "first in 40"},
        {27, "Discipline_Mechanical", "right of 26"},
        {30, "Discipline_Other", "right of 29"},
        {11, "AroundRectangular", "below 26"},
        {16, "AboveRectangular", "below 11"},
        {21, "AroundCircular", "below 16"},
        {12, nullptr, "below 27"},
        {17, nullptr, "below 12"},
        {25, nullptr, "below 20"},
        {41, "Limits", "below 40"},
        {32, "MinDistanceBetween", "first in 41"},
        {33, nullptr, "right of 32"},
        {38, "RoundingStep", "below 36"},
        {39, nullptr, "right of 38"},
        {42, "LockOnAccepting", "below 41"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.id);
        EXPECT_EQ(Shown(place.id).placement, place.placement);
        if (place.key)
            EXPECT_EQ(Shown(place.id).label, TXResStr("ProvisionForVoids", place.key).GetStdString());
    }
    // The corner of the grid is a label of blanks. The row headings lie below it and the column
    // headings start to its right, so it holds the place where the two meet.
    EXPECT_EQ(Shown(26).label, std::string(14, ' '));
}

} // namespace
