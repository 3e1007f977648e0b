#include "definitions/CustomUnitsSupport.h"

#include "definitions/DisciplineSettings.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VazavaZerev::Objects {

using namespace VWFC::Definitions;

TXString ICustomUnitsSupport::GettUnitString_X(sSpecialUnit unit) {
    const DisciplineSettings disciplines;
    const MEPSettings* settings = disciplines.For(unit.discipline);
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
    const DisciplineSettings disciplines;
    const MEPSettings* settings = disciplines.For(unit.discipline);
    if (!settings)
        return;
    const double shown =
        Units::Truncate(ToDisplayUnit(*settings, unit.kind, value), DisplayPrecision(*settings, unit.kind));
    text = gSDK->NumberToText(shown);
    if (withMark) {
        text += " ";
        text += GettUnitString_X(unit);
    }
}

} // namespace VazavaZerev::Objects
