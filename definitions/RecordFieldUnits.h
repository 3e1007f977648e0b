#pragma once
// The units in which the numbers of a plug-in object's own record are shown where the record's fields are
// listed (worksheets, the record field editor): a field holding a flow ("Flow", "TotalFlow", "__Flow",
// "AdditionalFlow"), a pressure ("Pressure", "PressureDrop"), a slope ("Slope"), a pressure loss
// ("PressureLoss"), a "Temperature" or a "Velocity" of an object type of one of the disciplines is shown
// in the unit that discipline's settings choose.

#include "definitions/CustomUnit.h"
#include "host/TXString.h"

#include <optional>

namespace VWFC::Definitions {

// The first discipline, in the order ducting, piping, electrical, that lists the object type of the
// universal name; none when no list does.
MEP::eDiscipline RecordUnitDiscipline(const TXString& universalName);

// The unit of the field of the type's own record; none for a number shown as stored.
std::optional<sSpecialUnit> RecordFieldUnit(const TXString& universalName, const TXString& fieldName);

} // namespace VWFC::Definitions
