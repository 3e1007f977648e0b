#include "settings_dialogs/CMEPSettingsDialog_NewVoltageDefinition.h"

#include "definitions/TableIndexes.h"
#include "definitions/Units.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

// The values' places in the dialog's order.
enum EVoltageValue : size_t { kMinimum, kValue, kMaximum };

CElectricalRowEditor::SValue Volts(const char* labelKey, double value) {
    return {TXResStr("Global", labelKey), Units::GetUnitMark(eUnit_ElectricalTension_Volt), value,
            std::nullopt};
}

} // namespace

CMEPSettingsDialog_NewVoltageDefinition::CMEPSettingsDialog_NewVoltageDefinition(
    const sVoltageDefinition& definition, const std::vector<sVoltageDefinition>& definitions)
    : CElectricalRowEditor("NewVoltageDefinition", TXResStr("MEPSettings", "VoltageDefinition"),
                           {definition.index,
                            definition.name,
                            {Volts("param_Minimum", definition.min), Volts("param_Value", definition.value),
                             Volts("param_Maximum", definition.max)}},
                           SmallestFreeIndex(definitions)) {}

MEP::Electrical::sVoltageDefinition CMEPSettingsDialog_NewVoltageDefinition::Get() const {
    return {Index(), Name(), Value(kValue), Value(kMinimum), Value(kMaximum)};
}

bool CMEPSettingsDialog_NewVoltageDefinition::Accepts(const std::vector<double>& values) const {
    return values[kMinimum] <= values[kValue] && values[kValue] <= values[kMaximum];
}

} // namespace VWFC::VWUI
