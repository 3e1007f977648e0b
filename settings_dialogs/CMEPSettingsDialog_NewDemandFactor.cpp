/*
 * Describes a demand factor to CElectricalRowEditor as an index, a name and two bounded numbers,
 * and builds a demand factor again from what that editor holds.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewDemandFactor.h"

#include "definitions/TableIndexes.h"
#include "definitions/Units.h"
#include "frame/ParameterLimits.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

namespace {

// The values' places in the dialog's order.
enum EDemandValue : size_t { kFactor, kAdditionalLoad };

} // namespace

// The two value rows must stay in the order of EDemandValue, because GetFactor fetches them by
// that position. The index for a new factor is worked out here, from the rows as they are at
// construction.
CMEPSettingsDialog_NewDemandFactor::CMEPSettingsDialog_NewDemandFactor(
    const sDemandFactor& factor, const std::vector<sDemandFactor>& factors)
    : CElectricalRowEditor(
          "NewDemandFactor", TXResStr("MEPSettings", "DemandFactor"),
          {factor.index,
           factor.name,
           {{TXResStr("MEPSettings", "DemandFactor"), Units::GetUnitMark(eUnit_Percentage_Percent),
             factor.factor, SRange{sDemandFactor::kLowestFactor, sDemandFactor::kHighestFactor}},
            {TXResStr("MEPSettings", "AdditionalLoad"), Units::GetUnitMark(eUnit_ApparentPower_VoltAmpere),
             factor.additionalLoad,
             SRange{PluginSupport::FieldLimits::kAdditionalLoad.least,
                    PluginSupport::FieldLimits::kAdditionalLoad.greatest}}}},
          NewIndex(factors, sDemandFactor::HighestIndexInFile())) {}

// The braces fill sDemandFactor by position, so this order must match the order of its fields.
MEP::Electrical::sDemandFactor CMEPSettingsDialog_NewDemandFactor::GetFactor() const {
    return {Index(), Name(), Value(kFactor), Value(kAdditionalLoad)};
}

} // namespace VWFC::VWUI
