// Every dialog door through which a number enters, walked with the same inputs: below its range, 0, beyond
// any range, no number at all and a unit mark of another kind, typed into a field of each kind (size, flow,
// count, ratio, density, voltage, current, power). Each input is refused where it is typed (by the host's
// field, or at OK with an alert naming the field and its range, nothing stored), or stored finite within the
// range and shown alike when the dialog opens again.

#include "definitions/DuctSettings.h"
#include "organisation/AOE_EditDialog.h"
#include "settings_dialogs/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDemandFactor.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"
#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"
#include "settings_dialogs/CMEPSettingsDialog_NewVoltageDefinition.h"
#include "settings_dialogs/SettingsDialogFixture.h"
#include "support/DuctFlowsPerHour.h"
#include "support/FieldList.h"
#include "support/LimitAlerts.h"

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace {

using Standin::DialogUser;
using namespace VWFC::Definitions;

constexpr const char* kDoorInputs[] = {"-1", "0", "1e308", "inf", "nan", "abc", "5 kg"};

// What became of one input at one door: whether the host's field took the text, whether OK took it, the
// refusals OK showed, the number stored after the run (in the unit the field shows) and what the field
// shows when the dialog opens again.
struct DoorOutcome {
    bool typed = false;
    bool confirmed = false;
    std::vector<std::string> refusals;
    double stored = 0;
    std::string shownAgain;
};

class DialogDoors : public SettingsDialogFixture {
protected:
    // Flows in m³/h.
    void SetUp() override {
        SettingsDialogFixture::SetUp();
        StoreDuctFlowsPerHour();
    }

    // Types the text into the field, as far as the host's field takes it, and confirms; cancels what OK
    // refuses.
    void TypeAndConfirm(DialogUser& user, TControlID field, const char* typed, DoorOutcome& outcome) {
        const Standin::DialogControl* control = user.Control(field);
        ASSERT_TRUE(control);
        outcome.typed = control->kind == Standin::ControlKind::EditInteger
                            ? Standin::ParseDialogInteger(typed).has_value()
                            : app.SDK().ReadEditReal(typed, control->editType).value.has_value();
        outcome.confirmed = outcome.typed && user.SetValue(field, typed) && user.OK();
        outcome.refusals = RefusalsShown(app);
        if (!outcome.confirmed)
            EXPECT_TRUE(user.Cancel());
    }

    // A door of the ducting settings dialog: the settings' number after the run.
    DoorOutcome DuctSettingsDoor(TControlID field, double MEPSettings::*number, const char* typed) {
        DoorOutcome outcome;
        RunSettings(MEP::kDucting, [&](DialogUser& user) { TypeAndConfirm(user, field, typed, outcome); });
        DuctSettings stored;
        stored.Reload();
        outcome.stored = stored.*number;
        if (outcome.confirmed)
            RunSettings(MEP::kDucting, [&](DialogUser& user) {
                outcome.shownAgain = user.Value(field);
                EXPECT_TRUE(user.Cancel());
            });
        return outcome;
    }

    // A door of an editor that stores nothing itself: what it answers after OK, opened again with it.
    template <class Editor, class Row>
    DoorOutcome EditorDoor(const std::function<std::unique_ptr<Editor>(const Row&)>& make, const Row& given,
                           TControlID field, double Row::*number, const char* typed) {
        DoorOutcome outcome;
        const auto editor = make(given);
        app.Dialogs().Respond([&](DialogUser& user) { TypeAndConfirm(user, field, typed, outcome); });
        const Row answered = editor->RunDialogLayout("") == kDialogResult_OK ? Answer(*editor) : given;
        outcome.stored = answered.*number;
        if (!outcome.confirmed)
            return outcome;
        const auto again = make(answered);
        app.Dialogs().Respond([&](DialogUser& user) {
            outcome.shownAgain = user.Value(field);
            EXPECT_TRUE(user.Cancel());
        });
        again->RunDialogLayout("");
        return outcome;
    }
    static sMEPMaterial Answer(const VWFC::VWUI::CMEPSettingsDialog_NewMaterial& editor) {
        return editor.Get();
    }
    static sLining Answer(VWFC::VWUI::CMEPSettingsDialog_NewInsulation& editor) {
        TInsulationRanges ranges;
        return editor.GetLining(ranges);
    }
    static MEP::Electrical::sVoltageDefinition
    Answer(const VWFC::VWUI::CMEPSettingsDialog_NewVoltageDefinition& editor) {
        return editor.Get();
    }
    static MEP::Electrical::sCircuitBreakerSize
    Answer(const VWFC::VWUI::CMEPSettingsDialog_NewCircuitBreakerSize& editor) {
        return editor.Get();
    }
    static MEP::Electrical::sDemandFactor
    Answer(const VWFC::VWUI::CMEPSettingsDialog_NewDemandFactor& editor) {
        return editor.GetFactor();
    }

    // A door of the record field editor: the parameter of a plug-in object of the type, in the unit shown.
    DoorOutcome RecordFieldDoor(const char* type, const char* field,
                                const std::function<double(double)>& shown, const char* typed) {
        EXPECT_TRUE(app.ParametricTypes().EnsureType(type));
        HostObject* object = app.Doc().CreateParametric(type);
        DoorOutcome outcome;
        RunRecordEditor(object, type, field,
                        [&](DialogUser& user, TControlID id) { TypeAndConfirm(user, id, typed, outcome); });
        HostObject* record = Standin::Document::ParametricRecord(object);
        outcome.stored = shown(
            std::stod(Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, field))
                          .value_or("nan")
                          .GetStdString()));
        if (outcome.confirmed)
            RunRecordEditor(object, type, field, [&](DialogUser& user, TControlID id) {
                outcome.shownAgain = user.Value(id);
                EXPECT_TRUE(user.Cancel());
            });
        return outcome;
    }
    void RunRecordEditor(HostObject* object, const char* type, const char* field,
                         const std::function<void(DialogUser&, TControlID)>& act) {
        Zeruzid::AOE_EditDialog editor;
        Zeruzid::fFieldList fields;
        for (const FieldRow& row : FieldsOf(app.Doc().ParametricFormat(type))) {
            Zeruzid::fField shown;
            shown.name = row.name.c_str();
            shown.displayedName = shown.name;
            shown.style = row.style;
            shown.visible = row.name == field;
            fields.push_back(shown);
        }
        editor.fRecords.push_back({type, "", fields.size()});
        editor.fFields.push_back(fields);
        editor.fObjects = {object};
        app.Dialogs().Respond([&](DialogUser& user) {
            TControlID id = 0;
            for (const Zeruzid::fField& shown : editor.fFields.front())
                if (shown.visible)
                    id = shown.controlID;
            act(user, id);
        });
        editor.RunDialogLayout("");
    }
};

// How each door is opened and read, its field's kind and range (in the unit the field shows) and the
// inputs it takes.
struct Door {
    const char* name;
    const char* kind;
    double least;
    double greatest;
    std::set<std::string> taken;
    const char* refusal;
    std::function<DoorOutcome(const char*)> enter;
};

TEST_F(DialogDoors, EveryDialogDoorRefusesWhatLiesOutsideItsFieldsRangeAndStoresWhatLiesInside) {
    using namespace VWFC::VWUI;
    using Duct = CDuctSettingsDialog;
    const auto flowShown = [](double stored) { return stored * 3600 / 1e9; };
    const auto asStored = [](double stored) { return stored; };
    const Door doors[] = {
        {"record field editor: a duct's additional flow",
         "flow",
         0,
         1e6,
         {"0"},
         "AdditionalFlow (m³/h): from 0 to 1000000",
         [&](const char* typed) {
             return RecordFieldDoor("QV_DuctComponent", "AdditionalFlow", flowShown, typed);
         }},
        {"record field editor: a duct's elbow segments",
         "count",
         0,
         100,
         {"0"},
         "numElbowSegments: from 0 to 100",
         [&](const char* typed) {
             return RecordFieldDoor("QV_DuctComponent", "numElbowSegments", asStored, typed);
         }},
        {"ducting settings: air density",
         "density",
         0.01,
         30000,
         {},
         "Air density (kg/m³): from 0.01 to 30000",
         [this](const char* typed) {
             return DuctSettingsDoor(Duct::kAirDensity, &MEPSettings::AirDensity, typed);
         }},
        {"ducting settings: air viscosity",
         "density",
         1e-7,
         1000,
         {},
         "Air viscosity (Pa·s): from 1e-07 to 1000",
         [this](const char* typed) {
             return DuctSettingsDoor(Duct::kAirViscosity, &MEPSettings::AirViscosity, typed);
         }},
        {"ducting settings: maximum dimension ratio",
         "ratio",
         0,
         10000,
         {"0"},
         "Maximum dimension ratio: from 1 to 10000",
         [this](const char* typed) {
             return DuctSettingsDoor(Duct::kMaxDimensionRatio, &MEPSettings::MaxDimensionRatio, typed);
         }},
        {"material editor: roughness",
         "size",
         0,
         100,
         {"0"},
         "Roughness: from 0 mm to 100 mm",
         [this](const char* typed) {
             return EditorDoor<CMEPSettingsDialog_NewMaterial, sMEPMaterial>(
                 [](const sMEPMaterial& material) {
                     return std::make_unique<CMEPSettingsDialog_NewMaterial>(material);
                 },
                 sMEPMaterial{"Steel", 0.15, {}}, CMEPSettingsDialog_NewMaterial::kRoughnessField,
                 &sMEPMaterial::roughness, typed);
         }},
        {"lining editor: roughness",
         "size",
         0,
         100,
         {"0"},
         "Roughness: from 0 mm to 100 mm",
         [this](const char* typed) {
             return EditorDoor<CMEPSettingsDialog_NewInsulation, sLining>(
                 [](const sLining& lining) {
                     return std::make_unique<CMEPSettingsDialog_NewInsulation>(MEP::kDucting, lining);
                 },
                 sLining{7, "Felt", -1, 0.15}, CMEPSettingsDialog_NewInsulation::kRoughnessField,
                 &sLining::roughness, typed);
         }},
        {"voltage definition: value",
         "voltage",
         0,
         1e6,
         {},
         "Value (V): above 0, at most 1000000",
         [this](const char* typed) {
             using Row = MEP::Electrical::sVoltageDefinition;
             return EditorDoor<CMEPSettingsDialog_NewVoltageDefinition, Row>(
                 [](const Row& row) {
                     return std::make_unique<CMEPSettingsDialog_NewVoltageDefinition>(row,
                                                                                      std::vector<Row>{});
                 },
                 Row{1, "Mains", 240, 216, 264}, CMEPSettingsDialog_NewVoltageDefinition::kValueField,
                 &Row::value, typed);
         }},
        {"circuit-breaker size: current",
         "current",
         0,
         1e5,
         {},
         "Value (A): above 0, at most 100000",
         [this](const char* typed) {
             using Row = MEP::Electrical::sCircuitBreakerSize;
             return EditorDoor<CMEPSettingsDialog_NewCircuitBreakerSize, Row>(
                 [](const Row& row) {
                     return std::make_unique<CMEPSettingsDialog_NewCircuitBreakerSize>(row,
                                                                                       std::vector<Row>{});
                 },
                 Row{1, 16}, CMEPSettingsDialog_NewCircuitBreakerSize::kValueField, &Row::value, typed);
         }},
        {"demand factor: additional load",
         "power",
         0,
         1e9,
         {"0"},
         "Additional load (VA): from 0 to 1000000000",
         [this](const char* typed) {
             using Row = MEP::Electrical::sDemandFactor;
             return EditorDoor<CMEPSettingsDialog_NewDemandFactor, Row>(
                 [](const Row& row) {
                     return std::make_unique<CMEPSettingsDialog_NewDemandFactor>(row, std::vector<Row>{});
                 },
                 Row{5, "Lighting", 100, 250}, CMEPSettingsDialog_NewDemandFactor::kAdditionalLoadField,
                 &Row::additionalLoad, typed);
         }},
    };
    for (const Door& door : doors) {
        for (const char* input : kDoorInputs) {
            SCOPED_TRACE(std::string(door.name) + " (" + door.kind + "), typed " + input);
            app.ClearAlerts();
            const DoorOutcome outcome = door.enter(input);
            const bool taken = door.taken.contains(input);
            EXPECT_EQ(outcome.confirmed, taken);
            if (!outcome.typed) {
                EXPECT_TRUE(outcome.refusals.empty());
            } else if (!outcome.confirmed) {
                EXPECT_THAT(outcome.refusals, ::testing::ElementsAre(door.refusal));
            }
            EXPECT_TRUE(std::isfinite(outcome.stored));
            EXPECT_GE(outcome.stored, door.least);
            EXPECT_LE(outcome.stored, door.greatest);
            if (taken) {
                EXPECT_DOUBLE_EQ(outcome.stored, std::stod(input));
                EXPECT_DOUBLE_EQ(std::stod(outcome.shownAgain), std::stod(input));
            }
        }
    }
}

} // namespace
