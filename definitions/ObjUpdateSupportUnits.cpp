/*
 * Turns one worksheet number at a time into display units. The record format's name and the field
 * name select a discipline and a kind of quantity, and that discipline's settings supply the unit.
 */
#include "definitions/ObjUpdateSupportUnits.h"

#include "definitions/DisciplineSettings.h"
#include "definitions/RecordFieldUnits.h"
#include "host/VWRecordFormatObj.h"

#include <optional>

using VWFC::VWObjects::VWRecordFormatObj;
using namespace VWFC::Definitions;

namespace VazavaZerev::Extension {

void IObjUpdateSupport_Units::Init(IObjUpdateSupportContext*) {
    fInitialized = true;
}

bool IObjUpdateSupport_Units::WSCustomUnitsTranslate(double& value, MCObjectHandle format,
                                                     const TXString& fieldName) {
    if (!fInitialized || !VWRecordFormatObj::IsRecordFormatObject(format))
        return false;
    const std::optional<sSpecialUnit> unit =
        RecordFieldUnit(VWRecordFormatObj(format).GetFormatName(), fieldName);
    // The value is written only after each test has passed, so a false answer leaves the caller's
    // number as it was.
    if (!unit)
        return false;
    const DisciplineSettings disciplines;
    value = ToDisplayUnit(*disciplines.For(unit->discipline), unit->kind, value);
    return true;
}

} // namespace VazavaZerev::Extension
