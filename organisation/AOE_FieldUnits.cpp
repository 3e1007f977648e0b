/*
 * Converts a record field's numbers between their stored form and the display unit of a
 * discipline, and gives that unit's mark. Without a unit, or when no settings are found for its
 * discipline, numbers pass through unchanged and the mark is empty.
 */
#include "organisation/AOE_FieldUnits.h"

#include "definitions/RecordFieldUnits.h"

namespace Zeruzid {

using VWFC::Definitions::sSpecialUnit;

std::optional<sSpecialUnit> AOE_FieldUnits::UnitOf(const TXString& record, const TXString& field) const {
    return VWFC::Definitions::RecordFieldUnit(record, field);
}

const VWFC::Definitions::MEPSettings* AOE_FieldUnits::SettingsOf(MEP::eDiscipline discipline) const {
    // Made on the first call, from const methods, hence the mutable member. Callers come here only
    // with a unit, so a dialog that shows only plain numbers makes no settings.
    if (!fSettings)
        fSettings = std::make_unique<VWFC::Definitions::DisciplineSettings>();
    return fSettings->For(discipline);
}

TXString AOE_FieldUnits::Mark(const std::optional<sSpecialUnit>& unit) const {
    const VWFC::Definitions::MEPSettings* settings = unit ? SettingsOf(unit->discipline) : nullptr;
    return settings ? DisplayUnitMark(*settings, unit->kind) : TXString();
}

double AOE_FieldUnits::Shown(const std::optional<sSpecialUnit>& unit, double stored) const {
    const VWFC::Definitions::MEPSettings* settings = unit ? SettingsOf(unit->discipline) : nullptr;
    return settings ? ToDisplayUnit(*settings, unit->kind, stored) : stored;
}

double AOE_FieldUnits::Stored(const std::optional<sSpecialUnit>& unit, double shown) const {
    const VWFC::Definitions::MEPSettings* settings = unit ? SettingsOf(unit->discipline) : nullptr;
    return settings ? FromDisplayUnit(*settings, unit->kind, shown) : shown;
}

} // namespace Zeruzid
