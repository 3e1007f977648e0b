// The void definition dialog as a user meets it: the plug-in object types of the drawing and "Wall" offered
// by their texts (never the void type), their fields without internal ones, the IFC entity in place of a
// value for "IFCEntity" and "ifctypestring", the discipline fixed by a void-type provider, and OK refusing a
// name that another definition has.

#include "VoidDefinitionExamples.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "standin/document/ParametricType.h"
#include "support/DialogFixture.h"
#include "voids/CMEPSettingsDialog_ManageVoidDefinition.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using DefinitionDialog = VWFC::VWUI::CMEPSettingsDialog_ManageVoidDefinition;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using VWFC::Definitions::sVoidDefinition;

// The object type follows from the object's name when OK is pressed: the name "Wall" gives the
// wall type, while a plug-in type, a name unknown to the drawing and even an empty name give the
// parametric type.
constexpr int16_t kDefinitionWallType = ObjectKinds::Wall;
constexpr int16_t kDefinitionParametricType = ObjectKinds::Parametric;

// Each test passes a definition and a scripted user to Run. The user's expectations are checked
// while the dialog is open, and those on the edited definition after it has closed.
class VoidDefinitionDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // "Zebra_Stand" shows as "Aardvark stand": by its text it comes before "Wall", by its name after.
        app.Doc().DefineParametricType(Standin::HostTypeDefinition("Zebra_Stand", "Aardvark stand",
                                                                   {{"Width", 3, "0", "Breadth"},
                                                                    {"__Host", 1, "-1", "Host"},
                                                                    {"Kind", 4, "", ""},
                                                                    {"Tag", 4, "", "Internal__tag"},
                                                                    {"Abc", 4, "", "Zed"}}));
        // The reverse of the type above: its name comes before "Wall" and its text after. The
        // order Aardvark stand, Wall, Yak stand can therefore only come from sorting by text;
        // sorting by name would turn it round. It has no fields.
        app.Doc().DefineParametricType(Standin::HostTypeDefinition("Alpha_Stand", "Yak stand", {}));
        // A fatal failure in SetUp keeps the test body from running, so a type without a format
        // shows up here and not as a puzzling menu mismatch later.
        for (const char* type : {"Zebra_Stand", "Alpha_Stand"})
            ASSERT_NE(app.Doc().ParametricFormat(type), nullptr);
        // The exact menu comparison in the first test would fail if this format were offered as an
        // object.
        ASSERT_NE(gSDK->CreateRecordFormat("Notes", 1), nullptr) << "a plain format is no object type";
    }

    // The plug-in type of the module, its format in the drawing as the host makes it for the first object.
    void AddModuleType(const char* universalName) {
        // A failed ASSERT leaves only this helper, not the test that called it: the test is marked
        // as failed but goes on.
        ASSERT_TRUE(app.ParametricTypes().EnsureType(universalName));
        ASSERT_NE(app.Doc().ParametricFormat(universalName), nullptr);
    }

    // Runs the dialog on the definition among the others; its result, and what Get then gives.
    int16_t Run(const sVoidDefinition& definition, std::function<void(DialogUser&)> user,
                sVoidDefinition& edited, const std::vector<sVoidDefinition>& others = {}) {
        // The user has to be registered before the dialog runs, because RunDialogLayout returns
        // only once the dialog has its result.
        Dialogs().RespondTo("ManageVoidDefinitionTypes", std::move(user));
        // Counted before the dialog is constructed and again after Get, so an event written by the
        // constructor, by any control handler or by Get itself would be noticed.
        const size_t events = app.Doc().Journal().Events().size();
        DefinitionDialog dialog(definition, others);
        const int16_t result = dialog.RunDialogLayout("");
        // Taken whatever the result was. Tests that cancel look at the result or the open dialog
        // and do not rely on this value.
        edited = dialog.Get();
        EXPECT_EQ(app.Doc().Journal().Events().size(), events) << "the dialog writes nothing";
        return result;
    }

    // The entries in menu order, with the custom entry and the separator included, so that
    // ElementsAre checks the order as well as the content.
    static std::vector<std::string> Items(const DialogUser& user, TControlID id) {
        std::vector<std::string> items;
        for (const TXString& item : user.Control(id)->choices)
            items.push_back(item.GetStdString());
        return items;
    }
    // The dialog swaps controls by showing and hiding them, for example the value field and the
    // entity menu, so visibility tells which of them the user is meant to fill in.
    static bool Shows(const DialogUser& user, TControlID id) { return user.Control(id)->visible; }
    // The first entry of the object and field menus, for a name typed in.
    static std::string CustomEntry() { return TXResStr("Global", "param_Custom").GetStdString(); }
};

// Each row opens the dialog on Alpha_Stand stored with object type 0 and then picks or types
// another object, so the type read back cannot be the stored one carried over.
TEST_F(VoidDefinitionDialog, ObjectsArePlugInTypesAndTheWallByTheirTextsNeverTheVoidType) {
    // The void type gets a format and an object of its own, so its absence from the menu means
    // that it was left out and not that the drawing lacks it.
    AddModuleType("QV_Void");
    ASSERT_NE(app.ParametricTypes().Create("QV_Void"), nullptr) << "a void in the drawing";
    // Exactly one of chosen and typed is used in a row: a null chosen sends the user through the
    // custom entry. "Wall" comes both ways and must give the wall type each time; "Pump" exists
    // nowhere in the drawing and is still accepted.
    const struct {
        const char* chosen; // the item the user picks; none for a name typed in as the custom object
        const char* typed;
        const char* objectName;
        int16_t objectType;
    } cases[] = {
        {"Wall", "", "Wall", kDefinitionWallType},
        {"Aardvark stand", "", "Zebra_Stand", kDefinitionParametricType},
        {"Yak stand", "", "Alpha_Stand", kDefinitionParametricType},
        {nullptr, "Wall", "Wall", kDefinitionWallType},
        {nullptr, "Pump", "Pump", kDefinitionParametricType},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.objectName);
        sVoidDefinition edited;
        const int16_t result = Run(
            VoidDefinitionSelecting("Stands", 0, 0, "Alpha_Stand"),
            [&](DialogUser& user) {
                // The two fixed entries come first and only the rest is sorted. The list must
                // match completely, so an extra entry such as the void type or "Notes" fails here.
                EXPECT_THAT(Items(user, DefinitionDialog::kObjectMenu),
                            ElementsAre(CustomEntry(), "-", "Aardvark stand",
                                        TXResStr("ProvisionForVoids", "Object_Wall").GetStdString(),
                                        "Yak stand"));
                // The stored object is found by its name and shown by its text, although the
                // stored object type is 0.
                EXPECT_EQ(user.Value(DefinitionDialog::kObjectMenu), "Yak stand") << "the stored type";
                if (entry.chosen) {
                    EXPECT_TRUE(user.SetValue(DefinitionDialog::kObjectMenu, entry.chosen));
                } else {
                    // The dialog opens on a listed type, so the user moves to the custom entry
                    // before typing a name.
                    EXPECT_TRUE(user.Choose(DefinitionDialog::kObjectMenu, DefinitionDialog::kCustomEntry));
                    EXPECT_TRUE(user.SetValue(DefinitionDialog::kCustomObject, entry.typed));
                }
                EXPECT_TRUE(user.OK());
            },
            edited);
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(edited.objectName, entry.objectName);
        EXPECT_EQ(edited.objectType, entry.objectType);
    }
}

// Of the five fields of Zebra_Stand three are offered. "__Host" is missing for the underscores in
// its name, though its label is plain; "Tag" is missing for those in its label, though its name is
// plain. "Kind" has no label and appears under its name.
TEST_F(VoidDefinitionDialog, FieldsOfTheChosenTypeByTheirLabelsWithoutInternalOnes) {
    sVoidDefinition stored = VoidDefinitionSelecting("Stands", kDefinitionParametricType, 0, "Zebra_Stand");
    stored.fieldName = "Width";
    stored.value = "400";
    sVoidDefinition edited;
    Run(
        stored,
        [](DialogUser& user) {
            EXPECT_THAT(Items(user, DefinitionDialog::kFieldMenu),
                        ElementsAre(CustomEntry(), "-", "Breadth", "Kind", "Zed"));
            EXPECT_EQ(user.Value(DefinitionDialog::kFieldMenu), "Breadth");
            EXPECT_FALSE(Shows(user, DefinitionDialog::kCustomField)) << "a listed field is no custom one";
            EXPECT_EQ(user.Value(DefinitionDialog::kValue), "400");

            // Changing the object rebuilds the field menu at once. The field "Width" is not in the
            // new list, so the menu falls back to the custom entry and the custom field appears.
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kObjectMenu, "Wall"));
            EXPECT_THAT(Items(user, DefinitionDialog::kFieldMenu), ElementsAre(CustomEntry(), "-"))
                << "a wall has no format";
            EXPECT_TRUE(Shows(user, DefinitionDialog::kCustomField)) << "Width is no field of a wall";
            // Going back to the stand fills the field menu again; without this step "Zed" could
            // not be chosen.
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kObjectMenu, "Aardvark stand"));
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kFieldMenu, "Zed"));
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kValue, "K2"));
            EXPECT_TRUE(user.OK());
        },
        edited);
    EXPECT_EQ(edited.fieldName, "Abc") << "the field's name, not its label";
    EXPECT_EQ(edited.value, "K2");
    // Editing keeps the identifier, so the result still stands for the same definition after its
    // field and value have changed.
    EXPECT_EQ(edited.identifier, stored.identifier);
}

// A definition of IFC entities: the custom object "IFCEntity" with the field "ifctypestring".
sVoidDefinition EntityDefinition(const char* fieldName, const char* entity) {
    // Both arguments may be empty: the definition then has its object but neither a field nor an
    // entity yet.
    sVoidDefinition definition =
        VoidDefinitionSelecting("Entities", kDefinitionParametricType, 0, "IFCEntity");
    definition.fieldName = fieldName;
    definition.value = entity;
    return definition;
}

// The entity is kept in the definition's ordinary value. Only the control that edits it differs,
// and that depends on the field name.
TEST_F(VoidDefinitionDialog, AStoredEntityDefinitionOpensWithItsEntityInPlaceOfTheValue) {
    sVoidDefinition edited;
    Run(
        EntityDefinition("ifctypestring", "IfcSlab"),
        [](DialogUser& user) {
            // "IFCEntity" is no plug-in type of the drawing, so it opens under the custom entry
            // with its name typed in; its one field is nevertheless offered as a listed field.
            EXPECT_EQ(user.Value(DefinitionDialog::kObjectMenu), CustomEntry());
            EXPECT_EQ(user.Value(DefinitionDialog::kCustomObject), "IFCEntity");
            EXPECT_THAT(Items(user, DefinitionDialog::kFieldMenu),
                        ElementsAre(CustomEntry(), "-", "ifctypestring"));
            EXPECT_EQ(user.Value(DefinitionDialog::kFieldMenu), "ifctypestring");
            EXPECT_TRUE(Shows(user, DefinitionDialog::kEntityMenu));
            EXPECT_FALSE(Shows(user, DefinitionDialog::kValue));
            EXPECT_EQ(user.Value(DefinitionDialog::kEntityMenu), "IfcSlab");
            const std::vector<std::string> entities = Items(user, DefinitionDialog::kEntityMenu);
            // Only the first three entries are compared, so the rest of the host's list can change
            // without touching this test.
            EXPECT_THAT(std::vector<std::string>(entities.begin(), entities.begin() + 3),
                        ElementsAre("IfcWall", "IfcWallStandardCase", "IfcSlab"))
                << "in the order of the host's IFC support, no custom entry";
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kEntityMenu, "IfcBeam"));
            EXPECT_TRUE(user.OK());
        },
        edited);
    EXPECT_EQ(edited.objectName, "IFCEntity");
    EXPECT_EQ(edited.fieldName, "ifctypestring");
    EXPECT_EQ(edited.value, "IfcBeam");
}

// Here the field name is typed and not picked from the menu, to show that the switch depends on
// the name itself. It happens while typing, before OK.
TEST_F(VoidDefinitionDialog, TypingTheEntityFieldAsACustomFieldSwitchesToTheEntities) {
    sVoidDefinition edited;
    Run(
        EntityDefinition("", ""),
        [](DialogUser& user) {
            // An empty field name opens on the custom entry and not on the separator, although
            // "ifctypestring" could be picked for this object.
            EXPECT_EQ(user.Value(DefinitionDialog::kFieldMenu), CustomEntry());
            EXPECT_TRUE(Shows(user, DefinitionDialog::kValue));
            EXPECT_FALSE(Shows(user, DefinitionDialog::kEntityMenu));
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kCustomField, "ifctypestring"));
            EXPECT_TRUE(Shows(user, DefinitionDialog::kEntityMenu));
            EXPECT_FALSE(Shows(user, DefinitionDialog::kValue));
            EXPECT_EQ(user.Value(DefinitionDialog::kEntityMenu), "") << "no entity stored yet";
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kEntityMenu, "IfcColumn"));
            EXPECT_TRUE(user.OK());
        },
        edited);
    EXPECT_EQ(edited.fieldName, "ifctypestring");
    EXPECT_EQ(edited.value, "IfcColumn");
}

// Typing an object name does not rebuild the field menu; only an event of the object menu does. A
// change that rebuilds it on each keystroke would fail here.
TEST_F(VoidDefinitionDialog, TypingACustomObjectLeavesTheFieldsUntilTheObjectMenuChanges) {
    sVoidDefinition edited;
    Run(
        VoidDefinitionSelecting("Anything", kDefinitionParametricType, 0),
        [](DialogUser& user) {
            EXPECT_EQ(user.Value(DefinitionDialog::kObjectMenu), CustomEntry()) << "a new definition";
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kCustomObject, "IFCEntity"));
            EXPECT_THAT(Items(user, DefinitionDialog::kFieldMenu), ElementsAre(CustomEntry(), "-"));
            // The custom entry is already selected. Choosing it again is enough to make the dialog
            // read the typed name and offer its field.
            EXPECT_TRUE(user.Choose(DefinitionDialog::kObjectMenu, DefinitionDialog::kCustomEntry));
            EXPECT_THAT(Items(user, DefinitionDialog::kFieldMenu),
                        ElementsAre(CustomEntry(), "-", "ifctypestring"));
            EXPECT_TRUE(user.Cancel());
        },
        edited);
}

// The separator stands for no object and no field: nothing is typed in then, and OK stores empty names.
TEST_F(VoidDefinitionDialog, TheSeparatorNamesNoObjectAndNoField) {
    // Starts from a listed object and a listed field, so both names have something to lose when
    // the separator is chosen.
    sVoidDefinition stored = VoidDefinitionSelecting("Stands", kDefinitionParametricType, 0, "Zebra_Stand");
    stored.fieldName = "Width";
    sVoidDefinition edited;
    Run(
        stored,
        [](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kFieldMenu, "-"));
            EXPECT_FALSE(Shows(user, DefinitionDialog::kCustomField));
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kObjectMenu, "-"));
            EXPECT_FALSE(Shows(user, DefinitionDialog::kCustomObject));
            EXPECT_THAT(Items(user, DefinitionDialog::kFieldMenu), ElementsAre(CustomEntry(), "-"));
            // The change of object has rebuilt the field menu, so the separator has to be chosen
            // there once more before OK.
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kFieldMenu, "-"));
            EXPECT_TRUE(user.OK());
        },
        edited);
    EXPECT_EQ(edited.objectName, "");
    EXPECT_EQ(edited.fieldName, "");
    // An empty name is not "Wall", so the definition keeps the parametric type.
    EXPECT_EQ(edited.objectType, kDefinitionParametricType);
}

TEST_F(VoidDefinitionDialog, WithoutTheHostsIFCSupportTheEntityMenuStaysEmpty) {
    // Withheld before the dialog is constructed, so that the dialog never gets hold of the
    // interface.
    app.WithholdInterface(IID_IFCSupport);
    sVoidDefinition edited;
    const int16_t result = Run(
        EntityDefinition("ifctypestring", "IfcSlab"),
        [](DialogUser& user) {
            // The switch to the entity menu depends only on the field name, so the menu appears
            // even when there is nothing to fill it with.
            EXPECT_TRUE(Shows(user, DefinitionDialog::kEntityMenu));
            EXPECT_THAT(Items(user, DefinitionDialog::kEntityMenu), ::testing::IsEmpty());
            EXPECT_TRUE(user.OK());
        },
        edited);
    EXPECT_EQ(result, kDialogResult_OK);
    // OK reads the entity from the menu, which has no entry to select, so the stored "IfcSlab" is
    // replaced by an empty value.
    EXPECT_EQ(edited.value, "") << "no entity chosen";
}

TEST_F(VoidDefinitionDialog, TheStoredDisciplineAndKindAreSwitchedOnAndOKReadsThemBack) {
    // The numbers 1 to 5 have a radio each and 0 is "other". A number without a radio, such as 9,
    // is shown as "other" too and comes back from OK as 0, so the unknown number is not kept.
    const struct {
        int32_t discipline;
        TControlID radio;
        int32_t stored; // after OK
    } disciplines[] = {
        {1, DefinitionDialog::kPlumbing, 1},   {2, DefinitionDialog::kMechanical, 2},
        {3, DefinitionDialog::kElectrical, 3}, {4, DefinitionDialog::kArchitectural, 4},
        {5, DefinitionDialog::kStructural, 5}, {0, DefinitionDialog::kOther, 0},
        {9, DefinitionDialog::kOther, 0},
    };
    for (const auto& entry : disciplines) {
        SCOPED_TRACE(entry.discipline);
        sVoidDefinition edited;
        Run(
            VoidDefinitionSelecting("Stands", kDefinitionParametricType, entry.discipline, "Zebra_Stand"),
            [&](DialogUser& user) {
                // Counts through the control ids, which works only while the six radios have
                // consecutive ids with kArchitectural first and kOther last. A radio added outside
                // that range would go unchecked.
                for (TControlID radio = DefinitionDialog::kArchitectural; radio <= DefinitionDialog::kOther;
                     ++radio)
                    EXPECT_EQ(user.Value(radio), radio == entry.radio ? "on" : "off") << radio;
                EXPECT_TRUE(user.OK());
            },
            edited);
        EXPECT_EQ(edited.discipline, entry.stored);
    }

    // Kind 0 is by object and 1 by script. An unknown kind such as 7 switches neither radio on,
    // and OK then stores 1: by object is stored only if its radio is on, and everything else
    // counts as by script.
    const struct {
        int32_t kind;
        const char* byObject;
        const char* byScript;
        int32_t stored;
    } kinds[] = {{0, "on", "off", 0}, {1, "off", "on", 1}, {7, "off", "off", 1}};
    for (const auto& entry : kinds) {
        SCOPED_TRACE(entry.kind);
        sVoidDefinition stored = VoidDefinitionSelecting("Scripted", kDefinitionParametricType, 0);
        stored.filterKind = entry.kind;
        stored.scriptName = "Old";
        sVoidDefinition edited;
        Run(
            stored,
            [&](DialogUser& user) {
                EXPECT_EQ(user.Value(DefinitionDialog::kByObject), entry.byObject);
                EXPECT_EQ(user.Value(DefinitionDialog::kByScript), entry.byScript);
                // The script name is shown and read back for each kind, even when the definition
                // selects by object, so changing the kind does not lose it.
                EXPECT_EQ(user.Value(DefinitionDialog::kScript), "Old");
                EXPECT_TRUE(user.SetValue(DefinitionDialog::kScript, "FindDucts"));
                EXPECT_TRUE(user.OK());
            },
            edited);
        EXPECT_EQ(edited.filterKind, entry.stored);
        EXPECT_EQ(edited.scriptName, "FindDucts");
    }
}

TEST_F(VoidDefinitionDialog, APlaceholderTypeTakesItsProvidersDisciplineAndLocksTheRadios) {
    rejectionsExpected = true;
    // All rows are stored with discipline 4, architectural, which none of the three providers has.
    // A radio or a result of 2, 1 or 3 can therefore only come from the provider.
    const struct {
        const char* type;
        TControlID radio;
        int32_t discipline;
    } cases[] = {
        {"QV_DuctPlaceholder", DefinitionDialog::kMechanical, 2},
        {"QV_PipePlaceholder", DefinitionDialog::kPlumbing, 1},
        {"QV_CablecarrierPlaceholder", DefinitionDialog::kElectrical, 3},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.type);
        AddModuleType(entry.type);
        sVoidDefinition edited;
        Run(
            VoidDefinitionSelecting("Placeholders", kDefinitionParametricType, 4, entry.type),
            [&](DialogUser& user) {
                EXPECT_NE(user.Value(DefinitionDialog::kObjectMenu), CustomEntry())
                    << "listed by its type's text";
                for (TControlID radio = DefinitionDialog::kArchitectural; radio <= DefinitionDialog::kOther;
                     ++radio) {
                    // The provider's discipline is already shown when the dialog opens, before the
                    // user has touched a control.
                    EXPECT_EQ(user.Value(radio), radio == entry.radio ? "on" : "off") << radio;
                    EXPECT_FALSE(user.Control(radio)->enabled) << radio;
                }
                EXPECT_FALSE(user.Press(DefinitionDialog::kArchitectural)) << "the user cannot change it";
                EXPECT_TRUE(user.OK());
            },
            edited);
        // OK stores the provider's discipline in place of the stored 4, although the user changed
        // nothing.
        EXPECT_EQ(edited.discipline, entry.discipline);
    }

    // The lock belongs to the chosen object and not to the dialog: changing to an object without a
    // provider frees the radios again. The duct placeholder type is still in the drawing from the
    // loop above.
    sVoidDefinition edited;
    Run(
        VoidDefinitionSelecting("Placeholders", kDefinitionParametricType, 4, "QV_DuctPlaceholder"),
        [](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(DefinitionDialog::kObjectMenu, "Wall"));
            EXPECT_TRUE(user.Control(DefinitionDialog::kArchitectural)->enabled) << "a wall has no provider";
            EXPECT_TRUE(user.Press(DefinitionDialog::kStructural));
            EXPECT_TRUE(user.OK());
        },
        edited);
    EXPECT_EQ(edited.discipline, 5);
    EXPECT_EQ(edited.objectType, kDefinitionWallType);
}

// The list of definitions passed to the dialog includes the edited one, as the rows with "Ducts"
// need: its own name must not count as a duplicate. The comparison is case-sensitive, so "walls"
// is accepted beside "Walls".
TEST_F(VoidDefinitionDialog, ANameAnotherDefinitionHasIsRefusedItsOwnIsKept) {
    const sVoidDefinition walls = VoidDefinitionSelecting("Walls", kDefinitionWallType, 4, "Wall");
    const sVoidDefinition ducts =
        VoidDefinitionSelecting("Ducts", kDefinitionParametricType, 2, "Zebra_Stand");
    // The row {"Walls", "Ducts 2"} runs like this: OK on "Walls" is refused with one alert and the
    // dialog stays open, then OK on "Ducts 2" closes it. A null stored means that no name is
    // accepted and the user cancels in the end.
    const struct {
        // The names tried one after the other, each confirmed with OK; all but the one stored are refused.
        std::vector<const char*> typed;
        size_t refused;
        const char* stored;
    } cases[] = {
        {{"Walls"}, 1, nullptr}, {{"Walls", "Ducts"}, 1, "Ducts"},     {{"Ducts"}, 0, "Ducts"},
        {{"walls"}, 0, "walls"}, {{"Walls", "Ducts 2"}, 1, "Ducts 2"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.typed.back());
        // Alerts add up over the rows, so they are cleared for the count below to belong to this
        // row alone.
        app.ClearAlerts();
        sVoidDefinition edited;
        const int16_t result = Run(ducts,
                                   [&](DialogUser& user) {
                                       for (const char* name : entry.typed) {
                                           EXPECT_TRUE(user.SetValue(DefinitionDialog::kName, name));
                                           // This compares pointers, not texts. It holds for the
                                           // last element because name is copied from the same
                                           // vector; a row that repeated one literal could match
                                           // too early.
                                           const bool accepted = name == entry.typed.back() && entry.stored;
                                           EXPECT_EQ(user.OK(), accepted) << name;
                                           EXPECT_EQ(user.IsOpen(), !accepted) << name;
                                       }
                                       // After a refused last name the dialog is still open and
                                       // has to be closed by the user; this is what gives the
                                       // cancel result expected below.
                                       if (user.IsOpen())
                                           EXPECT_TRUE(user.Cancel());
                                   },
                                   edited, {walls, ducts});
        // Fatal, because the lines below read the first alert and must not do so when there is
        // none.
        ASSERT_EQ(app.Alerts().size(), entry.refused);
        if (entry.refused) {
            EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
            EXPECT_EQ(app.Alerts()[0].text, TXResStr("ProvisionForVoids", "DuplicateEntry"));
            EXPECT_EQ(app.Alerts()[0].advice, "");
        }
        EXPECT_EQ(result, entry.stored ? kDialogResult_OK : kDialogResult_Cancel);
        if (entry.stored) {
            EXPECT_EQ(edited.name, entry.stored);
            // A new name does not make a new definition: the identifier stays that of "Ducts"
            // under "Ducts 2" as well.
            EXPECT_EQ(edited.identifier, ducts.identifier);
        }
    }
}

// Cancelling at once is enough, because the record of the dialog last shown can still be read
// after it has closed.
TEST_F(VoidDefinitionDialog, TheControlsStandInTheirPlacesWithTheirTexts) {
    sVoidDefinition edited;
    Run(
        VoidDefinitionSelecting("Walls", kDefinitionWallType, 4, "Wall"),
        [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); }, edited);
    const Standin::DialogRecord& shown = LastShown();
    EXPECT_EQ(shown.title, TXResStr("ProvisionForVoids", "DefineFilter"));
    EXPECT_EQ(shown.savedCategory, "Zeruzid/MEPSettings");
    EXPECT_EQ(shown.savedTag, "ManageVoidDefinitionTypes");
    EXPECT_EQ(Shown(kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
    // The ids are written as plain numbers, so renumbering a control fails here even if the
    // dialog's own constants change with it. Each placement names another control by its id: 20 is
    // below 19 and 21 below 20, which puts plumbing and electrical under mechanical, while 22,
    // other, stands to the right of 19. An empty label means that the control shows no text of its
    // own.
    const struct {
        TControlID id;
        std::string label;
        const char* placement;
    } places[] = {
        {24, TXResStr("Global", "param_Description").GetStdString(), "first in the dialog"},
        {25, "", "right of 24"},
        {23, TXResStr("Global", "param_Discipline").GetStdString(), "below 24"},
        {17, TXResStr("ProvisionForVoids", "Discipline_Architectural").GetStdString(), "first in 23"},
        {18, TXResStr("ProvisionForVoids", "Discipline_Structural").GetStdString(), "right of 17"},
        {19, TXResStr("ProvisionForVoids", "Discipline_Mechanical").GetStdString(), "right of 18"},
        {22, TXResStr("ProvisionForVoids", "Discipline_Other").GetStdString(), "right of 19"},
        {20, TXResStr("ProvisionForVoids", "Discipline_Plumbing").GetStdString(), "below 19"},
        {21, TXResStr("ProvisionForVoids", "Discipline_Electrical").GetStdString(), "below 20"},
        {26, "By Object", "below 23"},
        {27, "By Script", "below 26"},
        {5, "", "first in 26"},
        {10, "", "right of 5"},
        {6, TXResStr("ProvisionForVoids", "FilterByParam").GetStdString(), "below 5"},
        {15, TXResStr("ProvisionForVoids", "Field").GetStdString(), "first in 6"},
        {7, "", "right of 15"},
        {16, "", "below 15"},
        {8, "", "right of 16"},
        {12, TXResStr("ProvisionForVoids", "Value").GetStdString(), "below 16"},
        {13, "", "right of 12"},
        {14, "", "below 13"},
        {28, TXResStr("Global", "param_Name").GetStdString(), "first in 27"},
        {29, "", "right of 28"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.id);
        EXPECT_EQ(Shown(place.id).placement, place.placement);
        EXPECT_EQ(Shown(place.id).label, place.label);
    }
}

} // namespace
