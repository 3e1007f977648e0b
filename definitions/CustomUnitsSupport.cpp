/*
 * Answers unit queries by finding the discipline's settings and passing them to the conversion
 * functions of CustomUnit. The settings are read on the first query that needs them and then kept
 * in the instance, so later changes to them do not show in its answers.
 */
#include "definitions/CustomUnitsSupport.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VazavaZerev::Objects {

using namespace VWFC::Definitions;

const MEPSettings* ICustomUnitsSupport::SettingsFor(MEP::eDiscipline discipline) {
    if (!fSettings)
        fSettings.emplace();
    return fSettings->For(discipline);
}

// A discipline without settings gives an empty mark instead of an error.
TXString ICustomUnitsSupport::GettUnitString_X(sSpecialUnit unit) {
    const MEPSettings* settings = SettingsFor(unit.discipline);
    return settings ? DisplayUnitMark(*settings, unit.kind) : TXString();
}

double ICustomUnitsSupport::ConvertMetric2X(sSpecialUnit, double) {
    return 0.0;
}

double ICustomUnitsSupport::ConvertX2Metric(sSpecialUnit, double) {
    return 0.0;
}

double ICustomUnitsSupport::ConvertStr2Metric(sSpecialUnit, const TXString& text) {
    double value = 0.0;
    gSDK->TextToNumber(text, value);
    return value;
}

void ICustomUnitsSupport::ConvertMetric2X(sSpecialUnit unit, double value, TXString& text, bool withMark) {
    const MEPSettings* settings = SettingsFor(unit.discipline);
    // The caller's text stays untouched here, so it should hold something sensible beforehand.
    if (!settings)
        return;
    text = DisplayText(*settings, unit.kind, value, withMark);
}

} // namespace VazavaZerev::Objects
