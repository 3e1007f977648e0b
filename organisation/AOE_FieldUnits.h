#pragma once
// The units the record field editor shows the numbers of a plug-in object's own record in: those a worksheet
// shows in the unit the discipline's settings choose (RecordFieldUnit) in that unit, marked with it; every
// other number as stored. The settings are read once, when the first such number is met.

#include "definitions/CustomUnit.h"
#include "definitions/DisciplineSettings.h"
#include "host/TXString.h"

#include <memory>
#include <optional>

namespace Zeruzid {

class AOE_FieldUnits {
public:
    // The unit of the record's field; none for a number shown as stored.
    std::optional<VWFC::Definitions::sSpecialUnit> UnitOf(const TXString& record,
                                                          const TXString& field) const;

    // The mark of the unit, as the field's label shows it; empty for none.
    TXString Mark(const std::optional<VWFC::Definitions::sSpecialUnit>& unit) const;
    // A stored number in the unit, and a number in the unit as stored; as they are for none.
    double Shown(const std::optional<VWFC::Definitions::sSpecialUnit>& unit, double stored) const;
    double Stored(const std::optional<VWFC::Definitions::sSpecialUnit>& unit, double shown) const;

private:
    const VWFC::Definitions::MEPSettings* SettingsOf(MEP::eDiscipline discipline) const;

    mutable std::unique_ptr<VWFC::Definitions::DisciplineSettings> fSettings;
};

} // namespace Zeruzid
