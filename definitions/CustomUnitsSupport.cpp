#include "definitions/CustomUnitsSupport.h"

#include "definitions/DisciplineSettings.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VazavaZerev::Objects {

using namespace VWFC::Definitions;

TXString ICustomUnitsSupport::GettUnitString_X(sSpecialUnit unit) {
    const DisciplineSettings disciplines;
    const MEPSettings* settings = disciplines.For(unit.discipline);
    if (!settings)
        return {};
    switch (unit.kind) {
    case eCustomUnit_Flow:
        return Units::GetFlowMark(settings->Unit_Flow_Volume, settings->Unit_Flow_Time);
    case eCustomUnit_Temperature:
        return Units::GetUnitMark(settings->Unit_Temperature);
    case eCustomUnit_Velocity:
        return Units::GetVelocityMark(settings->Unit_Velocity_Length, settings->Unit_Velocity_Time);
    case eCustomUnit_ApparentPower:
        return Units::GetUnitMark(eUnit_ApparentPower_VoltAmpere);
    case eCustomUnit_RealPower:
        return Units::GetUnitMark(eUnit_RealPower_Watt);
    case eCustomUnit_ElectricalTension:
        return Units::GetUnitMark(eUnit_ElectricalTension_Volt);
    case eCustomUnit_Pressure:
        return Units::GetUnitMark(settings->Unit_Pressure);
    case eCustomUnit_Percentage:
        return Units::GetUnitMark(eUnit_Percentage_Percent);
    case eCustomUnit_PressureLoss:
        return Units::GetPressureLossMark(settings->Unit_Pressure, settings->Unit_PressureDrop_Length);
    default:
        return {};
    }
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
