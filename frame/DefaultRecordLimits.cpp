/*
 * Takes a text snapshot of a default record's limited fields and later compares it with the stored
 * values, writing back the old text where a changed one is refused. Show chooses the record and
 * drops any snapshot; Keep has to run before the edit is stored.
 */
#include "frame/DefaultRecordLimits.h"

#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"

namespace VWFC::PluginSupport {

void DefaultRecordLimits::Show(MCObjectHandle shown, bool isObject) {
    fDefaults = isObject ? nullptr : shown;
    fKept.clear();
}

void DefaultRecordLimits::Hide() {
    Show(nullptr, false);
}

void DefaultRecordLimits::Keep() {
    fKept.clear();
    if (!fDefaults)
        return;
    const Tools::CGenericParamProvider record(fDefaults);
    for (const ParameterLimit& limit : LimitsOfType(LimitedTypeOf(fDefaults)))
        if (record.GetParamIndex(limit.name) >= 0)
            fKept.emplace_back(limit.name, record.GetParamString(limit.name));
}

void DefaultRecordLimits::RefuseStoredOutsideLimits() {
    if (!fDefaults || fKept.empty())
        return;
    Tools::CGenericParamProvider record(fDefaults);
    const std::span<const ParameterLimit> limits = LimitsOfType(LimitedTypeOf(fDefaults));
    // The exchange empties fKept first, so each snapshot serves one check.
    for (const auto& [name, former] : std::exchange(fKept, {})) {
        const TXString stored = record.GetParamString(name);
        // An unchanged value is skipped, even one already outside its limits.
        if (stored != former && RefuseTypedOutsideLimits(record, limits, name, stored))
            record.SetParamString(name, former);
    }
}

} // namespace VWFC::PluginSupport
