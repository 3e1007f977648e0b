/*
 * Supplies the voltage-specific parts of a row editor whose base class holds the index, the name
 * and the values. The three values travel as a list, so the constructor, Get and RefusesTogether
 * must all keep to the order of EVoltageValue.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewVoltageDefinition.h"

#include "definitions/TableIndexes.h"
#include "definitions/Units.h"
#include "frame/ParameterLimits.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

// The values' places in the dialog's order.
enum EVoltageValue : size_t { kMinimum, kValue, kMaximum };

// Above 0, within what a connector takes.
CElectricalRowEditor::SValue Volts(const char* labelKey, double value) {
    using VWFC::PluginSupport::FieldLimits::kVoltage;
    return {TXResStr("Global", labelKey), Units::GetUnitMark(eUnit_ElectricalTension_Volt), value,
            CElectricalRowEditor::SRange{kVoltage.least, kVoltage.greatest, true}};
}

} // namespace

// The values are listed as minimum, value, maximum; another order would make Value(kMinimum)
// answer the wrong field.
CMEPSettingsDialog_NewVoltageDefinition::CMEPSettingsDialog_NewVoltageDefinition(
    const sVoltageDefinition& definition, const std::vector<sVoltageDefinition>& definitions)
    : CElectricalRowEditor("NewVoltageDefinition", TXResStr("MEPSettings", "VoltageDefinition"),
                           {definition.index,
                            definition.name,
                            {Volts("param_Minimum", definition.min), Volts("param_Value", definition.value),
                             Volts("param_Maximum", definition.max)}},
                           NewIndex(definitions, sVoltageDefinition::HighestIndexInFile())) {}

MEP::Electrical::sVoltageDefinition CMEPSettingsDialog_NewVoltageDefinition::Get() const {
    // The record takes the nominal value first, then the minimum and maximum, unlike the dialog's
    // order.
    return {Index(), Name(), Value(kValue), Value(kMinimum), Value(kMaximum)};
}

// The minimum is named with the range the value leaves it, then the maximum.
bool CMEPSettingsDialog_NewVoltageDefinition::RefusesTogether(const std::vector<double>& values) const {
    using VWFC::PluginSupport::RefuseFieldOutsideLimits;
    using VWFC::PluginSupport::FieldLimits::kVoltage;
    // With a value of 240, a minimum of 250 is refused, since its range ends at 240. The maximum
    // is looked at only once the minimum has passed, so one alert appears at a time.
    return RefuseFieldOutsideLimits(ValueLabel(kMinimum), values[kMinimum], kVoltage.least, values[kValue],
                                    {.aboveLeast = true}) ||
           RefuseFieldOutsideLimits(ValueLabel(kMaximum), values[kMaximum], values[kValue],
                                    kVoltage.greatest);
}

} // namespace VWFC::VWUI
