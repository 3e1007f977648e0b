// The Classification and Calculation pages of the discipline settings dialogs as a user meets them: the
// family types grouped by family with their class and method, the type a selected row stands for (also in
// a family whose name holds a "-"), adding and editing types with their settings, removing a type with its
// systems, the connectors in them and the electrical circuit objects, which groups show open after a
// change, what Cancel takes back, and the registered methods of the discipline.

#include "connectors/ConnectorTypeNames.h"
#include "connectors/SystemMembership.h"
#include "definitions/CalculationMethods.h"
#include "definitions/Families.h"
#include "electrical/VWCircuitObj.h"
#include "host/ISDK.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "settings_dialogs/SettingsDialogFixture.h"
#include "standin/dialogs/ColorText.h"
#include "support/DrawingChanges.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>

namespace {

using MepSettings = VWFC::VWUI::CMepSettingsDialog;
using FamilyTypeEditor = VWFC::VWUI::CMEPSettingsDialog_NewFamilyType;
using Standin::DialogUser;
using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr TControlID kFamilyTypeRows = MepSettings::kFamilyTypeList;

// The settings dialog of a discipline with the handlers the ducting and piping dialogs bind; the piping
// dialog is not made yet, and the tests need its families.
class DisciplineDialogUnderTest : public MepSettings {
public:
    // The settings pointer is set to the member that belongs to the discipline, with ducting as
    // the fallback. The casts are needed because the branches of a conditional expression must
    // share one type, and the three members have different types.
    explicit DisciplineDialogUnderTest(MEP::eDiscipline discipline) : MepSettings(discipline) {
        fCurrentSettings = discipline == MEP::kPiping       ? static_cast<MEPSettings*>(&fPipingSettings)
                           : discipline == MEP::kElectrical ? static_cast<MEPSettings*>(&fElectricalSettings)
                                                            : static_cast<MEPSettings*>(&fDuctSettings);
    }
    using MepSettings::fEditedFamilyTypes;

protected:
    // The maps are built once, on the first call, and live until the program ends, so the returned
    // reference stays valid for every dialog. A discipline without an entry makes at() throw.
    const TEventMap& GetEventMap() const override {
        static const std::map<MEP::eDiscipline, TEventMap> maps = {
            {MEP::kPiping, BaseEventMap(MEP::kPiping)},
            {MEP::kDucting, BaseEventMap(MEP::kDucting)},
            {MEP::kElectrical, BaseEventMap(MEP::kElectrical)}};
        return maps.at(fDiscipline);
    }
};

// Fixture that stores family types, systems, connectors and circuit objects in a drawing, runs the
// dialog of one discipline with a scripted user, and looks at the drawing afterwards. Run answers
// the settings dialog itself, while the editors it opens are answered by name through RespondTo in
// the order they were queued. The helpers that find rows work on the text shown in the list, where
// a "-" inside a name appears as "_".
class FamilyTypeSettings : public SettingsDialogFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the lines below use the application it
        // prepares.
        SettingsDialogFixture::SetUp();
        // The helpers create objects of these plug-in types, so both must exist first. A failed
        // ASSERT in SetUp keeps the test body from running.
        for (const char* type : {"QV_AirTerminal", "QV_ElectricalCircuit"})
            ASSERT_TRUE(app.ParametricTypes().EnsureType(type)) << type;
    }

    // Runs the discipline's dialog with the responder; answers the result.
    int16_t Run(DisciplineDialogUnderTest& dialog, Standin::DialogResponder responder) {
        // The responder must be queued before the dialog opens, because RunDialogLayout returns
        // after the user has finished.
        app.Dialogs().Respond(std::move(responder));
        return dialog.RunDialogLayout("");
    }

    // The user answers the next family-type editor with a new type of the family and name.
    void EnterNewType(int32_t family, const char* name) {
        // Family and name are captured by value because the editor opens after this method has
        // returned. Only the pointer is copied, so the text must outlive the dialog, as a string
        // literal does.
        app.Dialogs().RespondTo("NewFamilyType", [family, name](DialogUser& user) {
            EXPECT_TRUE(user.Choose(FamilyTypeEditor::kFamilyMenu, family));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, name));
            user.OK();
        });
    }

    // A stored family type; answers its id.
    int32_t AddType(MEP::eDiscipline discipline, int32_t family, const char* name, const char* abbreviation,
                    const TXString& method = "", int32_t classIndex = -1) {
        // The id starts as -1 and Add fills in the real one, which is why the type is captured by
        // reference and its id is read after the event.
        sFamilyType type{-1, abbreviation, family, name, classIndex, method};
        InEvent([&] { FamilyTypes::Add(discipline, type); });
        return type.id;
    }

    // The stored type in use of that id; none when it was removed.
    static std::optional<sFamilyType> StoredType(MEP::eDiscipline discipline, int32_t id) {
        // The list is local, so the result is a copy of the type and can be used after the list is
        // gone.
        const std::vector<sFamilyType> types = FamilyTypes::Get(discipline);
        const auto found = std::ranges::find(types, id, &sFamilyType::id);
        return found == types.end() ? std::nullopt : std::optional(*found);
    }

    // The interface identifier's text of the module's method of that name.
    static TXString MethodText(MEP::eDiscipline discipline, const char* name) {
        std::vector<sCalculationMethod> methods;
        CalculationMethods::Get(methods, {discipline});
        const auto found = std::ranges::find(methods, TXString(name), &sCalculationMethod::name);
        // An unknown name is recorded as a failure and answered with an empty text, so that the
        // end iterator is not dereferenced.
        EXPECT_NE(found, methods.end()) << name;
        return found == methods.end() ? TXString() : found->iidText;
    }

    // Opens the group by a click when it is closed.
    static void Open(DialogUser& user, const char* group) {
        Standin::ListBrowser& list = *user.Browser(kFamilyTypeRows);
        // A click toggles a group, so clicking one that is already open would close it. The check
        // makes the call harmless to repeat.
        if (!list.IsRowExpanded(user.RowNamed(kFamilyTypeRows, group)))
            EXPECT_TRUE(user.ClickCell(kFamilyTypeRows, user.RowNamed(kFamilyTypeRows, group), 0)) << group;
    }
    // Selects the row of that name ("Supply Air-Main"), opening its group ("Supply Air") first.
    static void Select(DialogUser& user, const char* group, const std::string& row) {
        // Type rows are named group and type joined by "-". Passing the group's own name as the
        // row selects the group row itself.
        Open(user, group);
        EXPECT_TRUE(user.SelectRows(kFamilyTypeRows, {user.RowNamed(kFamilyTypeRows, row.c_str())})) << row;
    }
    static bool IsOpen(DialogUser& user, const char* group) {
        return user.Browser(kFamilyTypeRows)->IsRowExpanded(user.RowNamed(kFamilyTypeRows, group));
    }

    // An air terminal, or any plug-in object for a circuit, holding one connector of the kind that joins the
    // system; answers the connector.
    MCObjectHandle EquipmentConnector(MEP::eDiscipline discipline, const sSystem& system) {
        // The connector is joined to the system first and then put into the profile group of the
        // equipment, so a search through the top level of the drawing alone would not find it. The
        // air terminal serves as the container for circuits too.
        const MCObjectHandle equipment = Doc().CreateParametric("QV_AirTerminal");
        const MCObjectHandle group = sdk.CreateGroup();
        EXPECT_TRUE(sdk.SetCustomObjectProfileGroup(equipment, group));
        const MCObjectHandle connector = FreeConnector(discipline, system);
        EXPECT_TRUE(sdk.AddObjectToContainer(connector, group));
        return connector;
    }
    // A connector of the discipline on its own in the drawing, joined to the system.
    MCObjectHandle FreeConnector(MEP::eDiscipline discipline, const sSystem& system) {
        // Every discipline other than electrical gets a duct connector, so the helper suits
        // ducting and electrical tests.
        const MCObjectHandle connector = Place(discipline == MEP::kElectrical ? kElectrical : kDuct);
        InEvent([&] { VWFC::VWObjects::SystemMembership::AssignToSystem(connector, discipline, system); });
        return connector;
    }
    static int32_t SystemIndex(MCObjectHandle connector) {
        // Holds the id of the connector's system, or -1 once the removal of a type has taken it
        // out of the system.
        return VWFC::VWObjects::VWParametricObj(connector).GetParamLong("__SystemIndex");
    }
    // A circuit object drawing the circuit.
    MCObjectHandle CircuitObject(const sSystem& circuit) {
        const MCObjectHandle object = Doc().CreateParametric("QV_ElectricalCircuit");
        // The object is tied to its circuit by this id alone, written as text.
        Set(object, {{"SystemID", std::to_string(circuit.id)}}, false);
        return object;
    }
    static bool InDrawing(MCObjectHandle circuitObject) {
        // The handle is only compared with those in the list, so the check also works after the
        // object was deleted. Requiring exactly one match would also reveal a duplicate entry.
        return std::ranges::count(VWFC::VWObjects::VWCircuitObj::GetCircuitObjects(), circuitObject) == 1;
    }
    static bool IsStored(MEP::eDiscipline discipline, const sSystem& system) {
        sSystem found;
        // Only the result of the lookup matters; the system it fills in is dropped.
        return Systems::Get(discipline, uint32_t(system.id), found);
    }
    static std::string SettingsRecordName(MEP::eDiscipline discipline, int32_t id) {
        // The record is found by a name made of a prefix and the type's id, such as
        // "FTSettings_Ducting_7". Passing -1 gives the name a record would get if settings were
        // stored for a type without an id.
        return std::string(discipline == MEP::kElectrical ? "FTSettings_Electrical_"
                                                          : "FTSettings_Ducting_") +
               std::to_string(id);
    }
    static bool Exists(const std::string& name) { return gSDK->GetNamedObject(TXString(name)) != nullptr; }
    size_t RemovalQuestions() const {
        // Counts the alerts with this title since the last ClearAlerts; other alerts do not add to
        // it.
        return size_t(std::ranges::count(app.Alerts(), TXResStr("MEPSystem", "Alert_RemoveFamilyType_Title"),
                                         &Standin::AlertRecord::text));
    }
};

TEST_F(FamilyTypeSettings, EachFamilyIsAGroupOfItsTypesWithTheirClassInItsColourAndTheirMethod) {
    const InternalIndex supplyClass = app.Doc().Classes().Add("M-Supply").value();
    // The pen colour of the class is what the list must show as the text colour of the class cell.
    app.Doc().Classes().SetPenFore(supplyClass, {0xc0c0, 0, 0});
    AddType(MEP::kDucting, 0, "Main-Line", "SA-1", MethodText(MEP::kDucting, "Colebrook-White equation"),
            supplyClass);
    // Neither the class index 9999 nor this method identifier is known to the drawing, so the row
    // must show an empty class and "None". The empty abbreviation must leave out the brackets.
    AddType(MEP::kDucting, 0, "Branch", "", "0A8B2C4D-1111-4E5F-8A9B-0C1D2E3F4A5B", 9999);
    DisciplineDialogUnderTest dialog(MEP::kDucting);
    Run(dialog, [](DialogUser& user) {
        const Standin::ListBrowser& list = *user.Browser(kFamilyTypeRows);
        EXPECT_THAT(list.ColumnLines(),
                    ElementsAre("Family - Family type [FamilyType] width 300, type 0, list settings 3 8",
                                "Class [Class] width 100, type 0",
                                "Friction factor method [CalculationMethod] width 100, type 0"));
        EXPECT_EQ(list.OptionsLine(), "single selection, column lines, hierarchical");
        // Indented lines are the types under their family. Within Supply Air they come in the
        // order of their names, Branch before Main_Line, although Main-Line was stored first. Each
        // family also has a default type that carries its name.
        EXPECT_THAT(list.RowLines(), ElementsAre("Supply Air |  | ", //
                                                 "  Branch |  | None",
                                                 "  Main_Line (SA_1) | M-Supply | Colebrook-White equation",
                                                 "  Supply Air |  | None", //
                                                 "Return Air |  | ", "  Return Air |  | None",
                                                 "Exhaust Air |  | ", "  Exhaust Air |  | None",
                                                 "Other Ducting |  | ", "  Other Ducting |  | None"));
        // Rows count from 0, so row 2 is Main_Line. The 16-bit red 0xc0c0 appears as the 8-bit c0.
        // Branch has no known class and therefore no line here.
        EXPECT_THAT(list.TextColorLines(), ElementsAre("2: #000000 #c00000"));
        user.OK();
    });
}

// Rows split at every "-": a family name holding one ("Fire Protection Pre-Action") shows with "_", so that
// neither its types nor those of the families after it are taken for another family's.
TEST_F(FamilyTypeSettings, ASelectedTypeRowGivesThatTypeOfItsFamilyAndAnyOtherRowNone) {
    // Both families get a type of the same name and abbreviation, so the right answer can only
    // come from the family part of the row.
    AddType(MEP::kPiping, MEP::Piping::kFamilyFireProtectionDry, "Riser", "R-1");
    AddType(MEP::kPiping, MEP::Piping::kFamilyFireProtectionOther, "Riser", "R-1");
    // A case without a type stands for a group row. "Gas" is the group and "Gas-Gas" the default
    // type in it, so the two rows differ only by the part after the dash.
    const struct {
        const char* group;
        std::string row;
        std::optional<std::pair<int32_t, const char*>> type; // family and name
    } cases[] = {
        {"Hydronic Supply", "Hydronic Supply", std::nullopt},
        {"Fire Protection Dry", "Fire Protection Dry-Riser (R_1)",
         std::pair{MEP::Piping::kFamilyFireProtectionDry, "Riser"}},
        {"Fire Protection Pre_Action", "Fire Protection Pre_Action-Fire Protection Pre_Action",
         std::pair{MEP::Piping::kFamilyFireProtectionPreAction, "Fire Protection Pre-Action"}},
        {"Fire Protection Other", "Fire Protection Other-Riser (R_1)",
         std::pair{MEP::Piping::kFamilyFireProtectionOther, "Riser"}},
        {"Gas", "Gas-Gas", std::pair{MEP::Piping::kFamilyGas, "Gas"}},
        {"Gas", "Gas", std::nullopt},
    };
    DisciplineDialogUnderTest dialog(MEP::kPiping);
    Run(dialog, [&](DialogUser& user) {
        // The dialog answers with a position in the discipline's list of types, so the test reads
        // the same list to look the type up.
        const std::vector<sFamilyType> types = FamilyTypes::Get(MEP::kPiping);
        // Has to be checked before the loop, which leaves a row selected.
        EXPECT_EQ(dialog.GetSelectedFamilyType(), -1) << "nothing selected";
        for (const auto& c : cases) {
            SCOPED_TRACE(c.row);
            Open(user, c.group);
            // A failed ASSERT leaves the responder at once, skipping the remaining cases and the
            // OK. It is allowed here because the responder returns nothing.
            ASSERT_TRUE(user.SelectRows(kFamilyTypeRows, {user.RowNamed(kFamilyTypeRows, c.row.c_str())}));
            const int32_t index = dialog.GetSelectedFamilyType();
            if (!c.type) {
                EXPECT_EQ(index, -1);
                continue;
            }
            // Guards the conversion below: -1 as size_t would be a huge index far outside the
            // list.
            ASSERT_GE(index, 0);
            EXPECT_EQ(types[size_t(index)].family, c.type->first);
            EXPECT_EQ(types[size_t(index)].name, c.type->second);
        }
        user.OK();
    });
}

TEST_F(FamilyTypeSettings, EditAndRemoveActOnTheTypeOfTheFamilyWhoseNameHoldsADash) {
    const int32_t other = AddType(MEP::kPiping, MEP::Piping::kFamilyFireProtectionOther, "Riser", "");
    // Nothing was added to this family, so its first entry is the default type, whose name holds
    // the dash.
    const int32_t preAction =
        FamilyTypes::Get(MEP::kPiping, MEP::Piping::kFamilyFireProtectionPreAction)[0].id;
    const std::string preActionRow = "Fire Protection Pre_Action-Fire Protection Pre_Action";
    app.Dialogs().RespondTo("NewFamilyType", [](DialogUser& user) {
        // The editor must be given the stored name with its "-", not the text of the row with "_".
        // Getting the latter would mean the type was read back from the list.
        EXPECT_EQ(user.Value(FamilyTypeEditor::kNameField), "Fire Protection Pre-Action");
        EXPECT_EQ(user.Value(FamilyTypeEditor::kFamilyMenu), "Fire Protection Pre-Action");
        EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kAbbreviationField, "FP-PA"));
        user.OK();
    });
    DisciplineDialogUnderTest dialog(MEP::kPiping);
    Run(dialog, [&](DialogUser& user) {
        Select(user, "Fire Protection Pre_Action", preActionRow);
        EXPECT_TRUE(user.Press(MepSettings::kEditFamilyType));
        // Stored with the editor's rule: the name too loses its "-" once edited.
        const std::string edited = "Fire Protection Pre_Action-Fire Protection Pre_Action (FP_PA)";
        // The edited row must still be selected after the refill, because the Remove below is
        // pressed without a new selection.
        EXPECT_TRUE(
            user.Browser(kFamilyTypeRows)->IsRowSelected(user.RowNamed(kFamilyTypeRows, edited.c_str())));
        EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType));
        EXPECT_EQ(user.Browser(kFamilyTypeRows)->FindRowNamed(edited.c_str()), -1);
        user.OK();
    });
    // The id stays among the edited types even though the type was removed later in the same run.
    EXPECT_THAT(dialog.fEditedFamilyTypes, ElementsAre(preAction));
    EXPECT_FALSE(StoredType(MEP::kPiping, preAction));
    // The other family's type must have survived. ASSERT is used because the next line
    // dereferences the optional.
    ASSERT_TRUE(StoredType(MEP::kPiping, other));
    EXPECT_EQ(StoredType(MEP::kPiping, other)->name, "Riser");
}

TEST_F(FamilyTypeSettings, NewAndEditedTypesAreStoredWithTheirSettings) {
    // Stored before the dialog opens, so this type is the one to edit, while the type added
    // through the editor counts as new.
    const int32_t power = AddType(MEP::kElectrical, MEP::Electrical::kFamilyPower, "Lights", "");
    // The name and the abbreviation are entered with "-" to show that both are stored with "_":
    // "Data-Net" becomes "Data_Net" and "D-1" becomes "D_1".
    app.Dialogs().RespondTo("NewFamilyType", [](DialogUser& user) {
        EXPECT_TRUE(user.Choose(FamilyTypeEditor::kFamilyMenu, MEP::Electrical::kFamilyData));
        EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, "Data-Net"));
        EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kAbbreviationField, "D-1"));
        EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCircuitPrefixField, "DN"));
        user.OK();
    });
    DisciplineDialogUnderTest dialog(MEP::kElectrical);
    Run(dialog, [&](DialogUser& user) {
        EXPECT_TRUE(user.Press(MepSettings::kNewFamilyType));
        // The new type is in sight, selected in its opened group.
        EXPECT_TRUE(IsOpen(user, "Data"));
        EXPECT_TRUE(user.Browser(kFamilyTypeRows)
                        ->IsRowSelected(user.RowNamed(kFamilyTypeRows, "Data-Data_Net (D_1)")));
        // Queued after the first editor has closed; this answer changes the prefix alone and
        // leaves the name of the type as it is, so the row is still "Power-Lights".
        app.Dialogs().RespondTo("NewFamilyType", [](DialogUser& editor) {
            EXPECT_TRUE(editor.SetValue(FamilyTypeEditor::kCircuitPrefixField, "L"));
            editor.OK();
        });
        Select(user, "Power", "Power-Lights");
        EXPECT_TRUE(user.Press(MepSettings::kEditFamilyType));
        user.OK();
    });
    const std::vector<sFamilyType> data = FamilyTypes::Get(MEP::kElectrical, MEP::Electrical::kFamilyData);
    // The id of the new type is not known to the test, so it is looked up by the name as stored.
    const auto added = std::ranges::find(data, TXString("Data_Net"), &sFamilyType::name);
    ASSERT_NE(added, data.end());
    EXPECT_EQ(added->abbreviation, "D_1");
    sFTSettings_Electrical settings;
    FamilyTypes::GetSettings(added->id, settings);
    EXPECT_EQ(settings.circuitPrefix, "DN");
    // The same variable is filled again and still holds "DN", so "L" can only come from the record
    // of the edited type.
    FamilyTypes::GetSettings(power, settings);
    EXPECT_EQ(settings.circuitPrefix, "L");
    // The list of edited types holds the one that existed before, not the one added in this run.
    EXPECT_THAT(dialog.fEditedFamilyTypes, ElementsAre(power));
    // The settings of the new type must have been stored after it received its id. Stored earlier,
    // they would sit in a record named with -1.
    EXPECT_FALSE(Exists(SettingsRecordName(MEP::kElectrical, -1)));
}

// A drawing whose family-type list is not a record format keeps no types: a new one is not stored, and its
// settings are not stored either, under no id.
TEST_F(FamilyTypeSettings, ANewTypeThatCannotBeStoredLeavesNoSettingsRecord) {
    // A group takes the name of the family-type list, so the name is in use by an object that is
    // not a record format.
    sdk.SetObjectName(sdk.CreateGroup(), "FamilyTypes_Ducting");
    EnterNewType(0, "Main");
    DisciplineDialogUnderTest dialog(MEP::kDucting);
    Run(dialog, [](DialogUser& user) {
        EXPECT_TRUE(user.Press(MepSettings::kNewFamilyType));
        // Even the default types are missing, so the list has no group rows either, and pressing
        // New adds none.
        EXPECT_THAT(user.Browser(kFamilyTypeRows)->RowLines(), IsEmpty());
        user.OK();
    });
    EXPECT_FALSE(Exists(SettingsRecordName(MEP::kDucting, -1)));
}

// Each case builds a type with a system and a second type with its own system in the same family.
// The second set must come through unchanged whatever the user answers.
TEST_F(FamilyTypeSettings, RemovingATypeWithSystemsTakesThemOutOfTheDrawingOnlyAfterOK) {
    // The answer 0 keeps the type and 1 removes it. Both disciplines run both answers, in the same
    // drawing.
    const struct {
        MEP::eDiscipline discipline;
        const char* group;
        int16_t answer;
    } cases[] = {{MEP::kDucting, "Supply Air", 0},
                 {MEP::kDucting, "Supply Air", 1},
                 {MEP::kElectrical, "Power", 0},
                 {MEP::kElectrical, "Power", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.discipline) + " answered " + std::to_string(c.answer));
        // The answer is part of the name because the type from the run answered 0 is still stored
        // when the run answered 1 begins. The rows "Supply Air-Main0" and "Supply Air-Main1"
        // cannot be confused.
        const std::string name = "Main" + std::to_string(c.answer);
        const int32_t type = AddType(c.discipline, 0, name.c_str(), "");
        const int32_t kept = AddType(c.discipline, 0, ("Kept" + std::to_string(c.answer)).c_str(), "");
        // Creates the settings record up front, so that the check below can see it disappear with
        // the type, or stay when the user declines.
        InEvent([&] { FamilyTypes::GetCreateRF_Settings(c.discipline, type); });
        const sSystem system = System(c.discipline, "M 1", 0, type);
        const sSystem other = System(c.discipline, "K 1", 0, kept);
        // The system gets one connector inside equipment and one free in the drawing, as a removal
        // has to reach both.
        const MCObjectHandle inEquipment = EquipmentConnector(c.discipline, system);
        const MCObjectHandle free = FreeConnector(c.discipline, system);
        const MCObjectHandle inOther = EquipmentConnector(c.discipline, other);
        const bool electrical = c.discipline == MEP::kElectrical;
        // Circuit objects exist for electrical systems only. The handles stay null for ducting and
        // are read only inside the electrical branch below.
        const MCObjectHandle circuit = electrical ? CircuitObject(system) : nullptr;
        const MCObjectHandle otherCircuit = electrical ? CircuitObject(other) : nullptr;
        // The drawing and its alerts are shared by the cases, so the old alerts are dropped to
        // make the count of one hold for each case.
        app.ClearAlerts();
        // The answer must be waiting before the dialog runs, because the question appears while
        // Remove is being pressed.
        app.PushQuestionAnswer(c.answer);
        DisciplineDialogUnderTest dialog(c.discipline);
        Run(dialog, [&](DialogUser& user) {
            Select(user, c.group, std::string(c.group) + "-" + name);
            EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType));
            user.OK();
        });
        const bool removed = c.answer == 1;
        EXPECT_EQ(RemovalQuestions(), 1u);
        EXPECT_EQ(!StoredType(c.discipline, type), removed);
        EXPECT_EQ(Exists(SettingsRecordName(c.discipline, type)), !removed);
        EXPECT_EQ(IsStored(c.discipline, system), !removed);
        // A connector whose system was removed must be reset to -1 and not keep the id of a system
        // that no longer exists.
        EXPECT_EQ(SystemIndex(inEquipment), removed ? -1 : system.id);
        EXPECT_EQ(SystemIndex(free), removed ? -1 : system.id);
        // These checks do not depend on the answer: the system of the kept type, its connector and
        // its circuit object stay in both runs.
        EXPECT_TRUE(IsStored(c.discipline, other));
        EXPECT_EQ(SystemIndex(inOther), other.id);
        if (electrical) {
            EXPECT_EQ(InDrawing(circuit), !removed);
            EXPECT_TRUE(InDrawing(otherCircuit));
        }
    }
}

TEST_F(FamilyTypeSettings, ATypeWithoutSystemsIsRemovedWithoutAQuestion) {
    const int32_t type = AddType(MEP::kDucting, 0, "Main", "");
    DisciplineDialogUnderTest dialog(MEP::kDucting);
    Run(dialog, [](DialogUser& user) {
        // Press answers true because the button can be pressed; that nothing was removed shows in
        // the count of types at the end.
        Select(user, "Supply Air", "Supply Air");
        EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType)) << "a group row: nothing removed";
        Select(user, "Supply Air", "Supply Air-Main");
        EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType));
        user.OK();
    });
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_FALSE(StoredType(MEP::kDucting, type));
    EXPECT_FALSE(Exists(SettingsRecordName(MEP::kDucting, type)));
    // Supply, return, exhaust and other ducting have one default type each. If the group row had
    // removed something, fewer than four would be left.
    EXPECT_EQ(FamilyTypes::Get(MEP::kDucting).size(), 4u) << "the four default types stay";
}

// A type that components use goes only after the user is told how many there are and which type they take:
// answered Cancel nothing changes; answered Remove they take the first other type of the family at once,
// regenerated with it, and Cancel of the dialog gives them their type back. The discipline's only type is
// not removed while components use it.
TEST_F(FamilyTypeSettings, ComponentsOfARemovedTypeTakeAnotherTypeTheUserIsToldOf) {
    const int32_t kitchen = AddType(MEP::kDucting, 0, "Kitchen Exhaust", "");
    const std::vector<sFamilyType> family = FamilyTypes::Get(MEP::kDucting, 0);
    // The successor below is picked from the first two entries, so there must be at least two.
    ASSERT_GE(family.size(), 2u);
    // Repeats the rule the dialog is expected to follow, the first type of the family that is not
    // the removed one, so the test does not depend on the order of the list.
    const sFamilyType successor = family[0].id == kitchen ? family[1] : family[0];
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, kAlongX,
                                       {{"Family", "0"}, {"FamilyType", std::to_string(kitchen)}});
    // This duct already has the successor type. It must not be counted among the users of the
    // removed type, and it is the second user in the last part of the test.
    const MCObjectHandle other = Create(MEP::kDucting, MEP::kSegment, {{0, 500, 0}, {1000, 500, 0}},
                                        {{"Family", "0"}, {"FamilyType", std::to_string(successor.id)}});
    // Each call runs a dialog of its own. The first argument answers the question about the
    // components, the second decides whether the dialog itself ends with OK or Cancel.
    const auto remove = [&](int16_t answer, bool confirm) {
        app.ClearAlerts();
        app.PushQuestionAnswer(answer);
        DisciplineDialogUnderTest dialog(MEP::kDucting);
        Run(dialog, [&](DialogUser& user) {
            Select(user, "Supply Air", "Supply Air-Kitchen Exhaust");
            EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType));
            confirm ? user.OK() : user.Cancel();
        });
    };
    const std::string before = Param(duct, "FamilyType");

    // The question is declined while the dialog is confirmed, so what stays unchanged is due to
    // the answer and not to a cancelled dialog.
    remove(0, true);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, TXResStr("MEPSystem", "Alert_RemoveUsedFamilyType_Title"));
    // The count is 1 because one duct has the type Kitchen Exhaust. The other duct belongs to the
    // successor.
    EXPECT_THAT(
        app.Alerts()[0].advice.GetStdString(),
        ::testing::HasSubstr(
            FillResourceText(TXResStr("MEPSystem", "Alert_FamilyTypeUsers_Advice"), "1").GetStdString()));
    EXPECT_THAT(app.Alerts()[0].advice.GetStdString(),
                ::testing::HasSubstr("Supply Air-" + successor.name.GetStdString()));
    EXPECT_TRUE(StoredType(MEP::kDucting, kitchen));
    EXPECT_EQ(Param(duct, "FamilyType"), before);

    // Here the question is accepted and the dialog cancelled. An empty text from ChangesOf means
    // the drawing is the same as before, the stored type included.
    EXPECT_EQ(ChangesOf(Doc(), [&] { remove(1, false); }), "") << "Cancel gives the duct its type back";

    // The call log keeps growing during the test, so resets are compared before and after the
    // removal instead of being read as a total.
    const auto resets = [&] {
        return std::ranges::count(app.CallLog(), "ResetObject(" + Standin::Document::Label(duct) + ")");
    };
    const auto resetsBefore = resets();
    remove(1, true);
    EXPECT_FALSE(StoredType(MEP::kDucting, kitchen));
    EXPECT_EQ(Param(duct, "FamilyType"), std::to_string(successor.id));
    EXPECT_EQ(Param(duct, "FamilyTypeAbbreviation"), successor.abbreviation.GetStdString());
    // Exactly one more reset: the duct is regenerated with its new type, but not repeatedly.
    EXPECT_EQ(resets(), resetsBefore + 1);
    EXPECT_EQ(Param(other, "FamilyType"), std::to_string(successor.id));

    // The only type left: refused with the count, nothing removed.
    InEvent([&] {
        // Removes the types of the other families too, so the successor is the last type of the
        // whole discipline and not just of its family.
        for (sFamilyType type : FamilyTypes::Get(MEP::kDucting))
            if (type.id != successor.id)
                FamilyTypes::Remove(MEP::kDucting, type);
    });
    app.ClearAlerts();
    // No answer is queued for this run, because the refusal is a message and not a question.
    DisciplineDialogUnderTest dialog(MEP::kDucting);
    Run(dialog, [&](DialogUser& user) {
        // Builds the row text as the list shows it: the abbreviation follows in brackets when
        // there is one and is left out entirely when it is empty.
        Select(
            user, "Supply Air",
            "Supply Air-" + successor.name.GetStdString() +
                (successor.abbreviation.IsEmpty() ? "" : " (" + successor.abbreviation.GetStdString() + ")"));
        EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType));
        user.OK();
    });
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    // The count is now 2: the duct that took over the successor type in the previous step and the
    // one that had it from the start.
    EXPECT_EQ(app.Alerts()[0].advice,
              FillResourceText(TXResStr("MEPSystem", "Alert_FamilyTypeLast_Advice"), "2"));
    EXPECT_TRUE(StoredType(MEP::kDucting, successor.id));
}

// A refill shows the groups as the user left them; a click opens or closes one.
TEST_F(FamilyTypeSettings, GroupsStayAsTheUserLeftThemAcrossChanges) {
    AddType(MEP::kDucting, 0, "Main", "");
    // The two answers are used in the order they are queued, first for Edit and then for New, so
    // the presses below must keep that order. Edit is confirmed without a change, which still
    // refills the list.
    app.Dialogs().RespondTo("NewFamilyType", [](DialogUser& user) { user.OK(); });
    // Families count from 0 in the order of the groups, so family 2 is Exhaust Air.
    EnterNewType(2, "Hood");
    DisciplineDialogUnderTest dialog(MEP::kDucting);
    Run(dialog, [](DialogUser& user) {
        for (const char* group : {"Supply Air", "Return Air", "Exhaust Air", "Other Ducting"})
            EXPECT_FALSE(IsOpen(user, group)) << group << " starts closed";
        Open(user, "Return Air");
        EXPECT_TRUE(IsOpen(user, "Return Air"));
        EXPECT_TRUE(user.ClickCell(kFamilyTypeRows, user.RowNamed(kFamilyTypeRows, "Return Air"), 0));
        EXPECT_FALSE(IsOpen(user, "Return Air")) << "closed by a second click";
        // Supply Air is opened by the selection and Return Air was closed again by the user, so
        // the refills that follow have one group of each kind to preserve.
        Select(user, "Supply Air", "Supply Air-Main");
        EXPECT_TRUE(user.Press(MepSettings::kEditFamilyType));
        EXPECT_TRUE(IsOpen(user, "Supply Air"));
        EXPECT_FALSE(IsOpen(user, "Return Air"));
        EXPECT_TRUE(user.Press(MepSettings::kNewFamilyType));
        EXPECT_TRUE(IsOpen(user, "Exhaust Air")) << "opened to show the new type";
        // Acts on Hood, which New left selected. The type has no systems, so no answer to a
        // question is needed.
        EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType));
        EXPECT_EQ(user.Browser(kFamilyTypeRows)->FindRowNamed("Exhaust Air-Hood"), -1);
        EXPECT_TRUE(IsOpen(user, "Supply Air"));
        EXPECT_FALSE(IsOpen(user, "Return Air"));
        // The group stays open although the type it was opened for is gone.
        EXPECT_TRUE(IsOpen(user, "Exhaust Air"));
        EXPECT_FALSE(IsOpen(user, "Other Ducting"));
        user.OK();
    });
}

TEST_F(FamilyTypeSettings, CancelTakesBackAddedEditedAndRemovedTypesWithTheirSystemsAndCircuitObjects) {
    const int32_t power = AddType(MEP::kElectrical, MEP::Electrical::kFamilyPower, "Lights", "");
    const int32_t data = AddType(MEP::kElectrical, MEP::Electrical::kFamilyData, "Net", "");
    // The circuit gets a connector in equipment, a free connector and a circuit object, so that
    // Cancel has every kind of removed or changed object to restore.
    const sSystem circuit = System(MEP::kElectrical, "L 1", MEP::Electrical::kFamilyPower, power);
    EquipmentConnector(MEP::kElectrical, circuit);
    FreeConnector(MEP::kElectrical, circuit);
    CircuitObject(circuit);
    System(MEP::kElectrical, "N 1", MEP::Electrical::kFamilyData, data);
    // Queued first, so it answers New; the answer queued after it renames the type opened by Edit.
    EnterNewType(MEP::Electrical::kFamilyData, "Phones");
    app.Dialogs().RespondTo("NewFamilyType", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, "Network"));
        EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCircuitPrefixField, "N"));
        user.OK();
    });
    app.PushQuestionAnswer(1);
    // The dialog is created, run and destroyed inside the measured call, so anything it leaves
    // behind in the drawing at any of these stages would show as a change.
    const std::string changes = ChangesOf(Doc(), [&] {
        DisciplineDialogUnderTest dialog(MEP::kElectrical);
        EXPECT_EQ(Run(dialog,
                      [](DialogUser& user) {
                          EXPECT_TRUE(user.Press(MepSettings::kNewFamilyType));
                          Select(user, "Data", "Data-Net");
                          EXPECT_TRUE(user.Press(MepSettings::kEditFamilyType));
                          Select(user, "Power", "Power-Lights");
                          EXPECT_TRUE(user.Press(MepSettings::kRemoveFamilyType));
                          // Shows that the removal took effect inside the dialog. Without it an
                          // ignored press would also leave the drawing unchanged and the test
                          // would prove nothing.
                          EXPECT_EQ(user.Browser(kFamilyTypeRows)->FindRowNamed("Power-Lights"), -1);
                          user.Cancel();
                      }),
                  kDialogResult_Cancel);
    });
    EXPECT_EQ(changes, "");
    // The one question belongs to Power-Lights, whose circuit is in use. Adding and editing ask
    // nothing.
    EXPECT_EQ(RemovalQuestions(), 1u);
}

TEST_F(FamilyTypeSettings, TheCalculationPageListsTheMethodsRegisteredForTheDiscipline) {
    const struct {
        MEP::eDiscipline discipline;
        // The names are expected in the order of the list, not as a set. Both lists are empty for
        // electrical, so its pages must show no rows at all.
        std::vector<std::string> calculation;
        std::vector<std::string> sizing;
    } cases[] = {
        {MEP::kDucting,
         {"Altshul-Tsal equation", "Zigrang equation", "Colebrook-White equation", "Haaland equation",
          "Serghide equation"},
         {"Velocity | Zeruzid | This method calculates based on the velocity and flow.",
          "Friction | Zeruzid | This method calculates based on the max allowed pressure drop."}},
        {MEP::kElectrical, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discipline);
        DisciplineDialogUnderTest dialog(c.discipline);
        Run(dialog, [&](DialogUser& user) {
            // Both lists have the same three columns, and these are there even when the discipline
            // has no methods.
            for (TControlID id : {MepSettings::kCalculationMethodList, MepSettings::kSizingMethodList})
                EXPECT_THAT(user.Browser(id)->ColumnLines(),
                            ElementsAre("Name [CMethod_Name] width 150, type 0",
                                        "Provided by [CMethod_ProvidedBy] width 150, type 0",
                                        "Description [CMethod_Description] width 600, type 0"));
            std::vector<std::string> names;
            Standin::ListBrowser& calculation = *user.Browser(MepSettings::kCalculationMethodList);
            // Calculation methods are read cell by cell, because their description needs only to
            // be present. The sizing methods below are compared as whole lines, description
            // included.
            for (int32_t row = 0; row < calculation.GetRowCount(); ++row) {
                names.push_back(calculation.CellAt(row, 0)->text.GetStdString());
                EXPECT_EQ(calculation.CellAt(row, 1)->text, "Zeruzid");
                EXPECT_FALSE(calculation.CellAt(row, 2)->text.IsEmpty());
            }
            // With no rows the loop does not run and names stays empty, which is what the
            // electrical case expects.
            EXPECT_EQ(names, c.calculation);
            EXPECT_EQ(user.Browser(MepSettings::kSizingMethodList)->RowLines(), c.sizing);
            user.OK();
        });
    }
}

} // namespace
