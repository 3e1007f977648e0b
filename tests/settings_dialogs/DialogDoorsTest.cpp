// Every dialog door through which a number enters, walked with the same inputs: below its range, 0, beyond
// any range, no number at all and a unit mark of another kind, and with a value well inside its own range,
// typed into a field of each kind (size, flow, count, ratio, density, voltage, current, power). Each input is
// refused where it is typed (by the host's field, or at OK with an alert naming the field and its range,
// nothing stored), or stored finite within the range and shown alike when the dialog opens again.

#include "definitions/DuctSettings.h"
#include "settings_dialogs/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDemandFactor.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"
#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"
#include "settings_dialogs/CMEPSettingsDialog_NewVoltageDefinition.h"
#include "settings_dialogs/SettingsDialogFixture.h"
#include "support/DoorInputs.h"
#include "support/DuctFlowsPerHour.h"
#include "support/LimitAlerts.h"
#include "support/RecordEditorRun.h"

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>

namespace {

using Standin::DialogUser;
using namespace VWFC::Definitions;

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

    // A door of the ducting settings dialog, `enabling` the choice that makes the field editable: the
    // settings' number after the run.
    DoorOutcome DuctSettingsDoor(TControlID field, double MEPSettings::*number, TControlID enabling,
                                 const char* typed) {
        DoorOutcome outcome;
        RunSettings(MEP::kDucting, [&](DialogUser& user) {
            if (enabling != 0)
                EXPECT_TRUE(user.SetValue(enabling, "on"));
            TypeAndConfirm(user, field, typed, outcome);
        });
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
    std::function<DoorOutcome(const char*)> DuctSettingsField(TControlID field, double MEPSettings::*number,
                                                              TControlID enabling = 0) {
        return [this, field, number, enabling](const char* typed) {
            return DuctSettingsDoor(field, number, enabling, typed);
        };
    }

    // A door of an editor that stores nothing itself: what it answers after OK, opened again with it.
    template <class Editor, class Row>
    DoorOutcome EditorDoor(const Row& given, TControlID field, double Row::*number, const char* typed) {
        DoorOutcome outcome;
        const auto editor = Opened<Editor>(given);
        app.Dialogs().Respond([&](DialogUser& user) { TypeAndConfirm(user, field, typed, outcome); });
        const Row answered = editor->RunDialogLayout("") == kDialogResult_OK ? Answer(*editor) : given;
        outcome.stored = answered.*number;
        if (!outcome.confirmed)
            return outcome;
        const auto again = Opened<Editor>(answered);
        app.Dialogs().Respond([&](DialogUser& user) {
            outcome.shownAgain = user.Value(field);
            EXPECT_TRUE(user.Cancel());
        });
        again->RunDialogLayout("");
        return outcome;
    }
    template <class Editor, class Row>
    std::function<DoorOutcome(const char*)> EditorField(const Row& given, TControlID field,
                                                        double Row::*number) {
        return [this, given, field, number](const char* typed) {
            return EditorDoor<Editor>(given, field, number, typed);
        };
    }
    // The editor of the row as its opener makes it: a lining of the ducting, a row of an electrical table
    // whose other rows hold no index.
    template <class Editor, class Row> static std::unique_ptr<Editor> Opened(const Row& row) {
        if constexpr (std::is_constructible_v<Editor, const Row&, const std::vector<Row>&>)
            return std::make_unique<Editor>(row, std::vector<Row>{});
        else if constexpr (std::is_constructible_v<Editor, MEP::eDiscipline, const Row&>)
            return std::make_unique<Editor>(MEP::kDucting, row);
        else
            return std::make_unique<Editor>(row);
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
    static sReferenceLevel Answer(const VWFC::VWUI::CMEPSettingsDialog_NewLevel& editor) {
        return editor.Get();
    }

    // A door of the record field editor: the parameter of a plug-in object of the type, in the unit shown.
    DoorOutcome RecordFieldDoor(const char* type, const char* field,
                                const std::function<double(double)>& shown, const char* typed) {
        HostObject* object = RegisteredPluginObject(app, type);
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
    std::function<DoorOutcome(const char*)> RecordField(const char* type, const char* field,
                                                        std::function<double(double)> shown) {
        return [this, type, field, shown](const char* typed) {
            return RecordFieldDoor(type, field, shown, typed);
        };
    }
    void RunRecordEditor(HostObject* object, const char* type, const char* field,
                         const std::function<void(DialogUser&, TControlID)>& act) {
        const auto editor = RecordEditor({{type, app.Doc().ParametricFormat(type), {field}}}, {object});
        app.Dialogs().Respond([&](DialogUser& user) { act(user, RecordEditorControl(*editor, field)); });
        editor->RunDialogLayout("");
    }
};

// How each door is opened and read, its field's kind and range (in the unit the field shows), the shared
// inputs it takes, a value well inside its range that it must take too (a door refusing every number would
// pass the shared inputs alone; the value its editor opens with is another, so that a door that ignores what
// is typed fails), and the refusal of the others.
struct Door {
    const char* name;
    const char* kind;
    double least;
    double greatest;
    std::set<std::string> taken;
    const char* inside;
    const char* refusal;
    std::function<DoorOutcome(const char*)> enter;
};

TEST_F(DialogDoors, EveryDialogDoorRefusesWhatLiesOutsideItsFieldsRangeAndStoresWhatLiesInside) {
    using namespace VWFC::VWUI;
    using Duct = CDuctSettingsDialog;
    using MEP::Electrical::sCircuitBreakerSize;
    using MEP::Electrical::sDemandFactor;
    using MEP::Electrical::sVoltageDefinition;
    const auto flowShown = [](double stored) { return stored * 3600 / 1e9; };
    const auto asStored = [](double stored) { return stored; };
    const Door doors[] = {
        {"record field editor: a duct's additional flow",
         "flow",
         0,
         1e6,
         {"0"},
         "1800",
         "AdditionalFlow (m³/h): from 0 m³/h to 1000000 m³/h",
         RecordField("QV_DuctComponent", "AdditionalFlow", flowShown)},
        {"record field editor: a duct's elbow segments",
         "count",
         0,
         100,
         {"0"},
         "8",
         "numElbowSegments: from 0 to 100",
         RecordField("QV_DuctComponent", "numElbowSegments", asStored)},
        {"ducting settings: air density",
         "density",
         0.01,
         30000,
         {},
         "1.2",
         "Air density (kg/m³): from 0.01 to 30000",
         DuctSettingsField(Duct::kAirDensity, &MEPSettings::AirDensity)},
        {"ducting settings: air viscosity",
         "density",
         1e-7,
         1000,
         {},
         "1.8e-5",
         "Air viscosity (Pa·s): from 1e-07 to 1000",
         DuctSettingsField(Duct::kAirViscosity, &MEPSettings::AirViscosity)},
        {"ducting settings: maximum dimension ratio",
         "ratio",
         0,
         10000,
         {"0"},
         "4",
         "Maximum dimension ratio: 0, or from 1 to 10000",
         DuctSettingsField(Duct::kMaxDimensionRatio, &MEPSettings::MaxDimensionRatio)},
        {"ducting settings: angle increment",
         "angle",
         0.01,
         360,
         {},
         "45",
         "Angles in steps of: from 0.01 to 360",
         DuctSettingsField(Duct::kAngleIncrement, &MEPSettings::AngleIncrement, Duct::kAnglesByIncrement)},
        {"ducting settings: fitting lines' length",
         "size",
         0,
         10000,
         {"0"},
         "100",
         "By length: from 0 mm to 10000 mm",
         DuctSettingsField(Duct::kFittingLineLength, &MEPSettings::FittingLines_Length,
                           Duct::kFittingLinesByLength)},
        {"level editor: height",
         "size",
         -1e7,
         1e7,
         {"-1", "0"},
         "2500",
         "Height: from -10000000 mm to 10000000 mm",
         EditorField<CMEPSettingsDialog_NewLevel>(sReferenceLevel{-1, "Roof", 3000},
                                                  CMEPSettingsDialog_NewLevel::kHeightField,
                                                  &sReferenceLevel::offset)},
        {"material editor: roughness",
         "size",
         0,
         100,
         {"0"},
         "0.15",
         "Roughness: from 0 mm to 100 mm",
         EditorField<CMEPSettingsDialog_NewMaterial>(sMEPMaterial{"Steel", 0.05, {}},
                                                     CMEPSettingsDialog_NewMaterial::kRoughnessField,
                                                     &sMEPMaterial::roughness)},
        {"lining editor: roughness",
         "size",
         0,
         100,
         {"0"},
         "0.15",
         "Roughness: from 0 mm to 100 mm",
         EditorField<CMEPSettingsDialog_NewInsulation>(sLining{7, "Felt", -1, 0.05},
                                                       CMEPSettingsDialog_NewInsulation::kRoughnessField,
                                                       &sLining::roughness)},
        {"voltage definition: value",
         "voltage",
         0,
         1e6,
         {},
         "230",
         "Value (V): above 0, at most 1000000",
         EditorField<CMEPSettingsDialog_NewVoltageDefinition>(
             sVoltageDefinition{1, "Mains", 240, 216, 264},
             CMEPSettingsDialog_NewVoltageDefinition::kValueField, &sVoltageDefinition::value)},
        {"circuit-breaker size: current",
         "current",
         0,
         1e5,
         {},
         "16",
         "Value (A): above 0, at most 100000",
         EditorField<CMEPSettingsDialog_NewCircuitBreakerSize>(
             sCircuitBreakerSize{1, 25}, CMEPSettingsDialog_NewCircuitBreakerSize::kValueField,
             &sCircuitBreakerSize::value)},
        {"demand factor: additional load",
         "power",
         0,
         1e9,
         {"0"},
         "250",
         "Additional load (VA): from 0 to 1000000000",
         EditorField<CMEPSettingsDialog_NewDemandFactor>(
             sDemandFactor{5, "Lighting", 100, 500}, CMEPSettingsDialog_NewDemandFactor::kAdditionalLoadField,
             &sDemandFactor::additionalLoad)},
    };
    for (const Door& door : doors) {
        std::vector<const char*> inputs(std::begin(kDoorInputs), std::end(kDoorInputs));
        inputs.push_back(door.inside);
        for (const char* input : inputs) {
            SCOPED_TRACE(std::string(door.name) + " (" + door.kind + "), typed " + input);
            app.ClearAlerts();
            const DoorOutcome outcome = door.enter(input);
            const bool taken = door.taken.contains(input) || input == door.inside;
            EXPECT_EQ(outcome.confirmed, taken);
            if (!outcome.typed) {
                EXPECT_TRUE(outcome.refusals.empty());
            } else if (!outcome.confirmed) {
                EXPECT_THAT(outcome.refusals, ::testing::ElementsAre(door.refusal));
            }
            ExpectStoredWithin(outcome.stored, door.least, door.greatest);
            if (taken) {
                EXPECT_DOUBLE_EQ(outcome.stored, std::stod(input));
                EXPECT_DOUBLE_EQ(std::stod(outcome.shownAgain), std::stod(input));
            }
        }
    }
}

} // namespace
