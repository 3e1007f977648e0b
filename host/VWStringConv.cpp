/*
 * Turns a number into the host's text for a measure: the value goes unchanged to MeasureToText,
 * and the methods differ only in the measure kind they pass.
 */
#include "host/VWStringConv.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

TXString VWStringConv::GetDimCoordString(double length) {
    return gSDK->MeasureToText(length, EMeasureKind::Dimension);
}

TXString VWStringConv::GetAngleDegString(double degrees) {
    return gSDK->MeasureToText(degrees, EMeasureKind::Angle);
}

TXString VWStringConv::GetAreaString(double area) {
    return gSDK->MeasureToText(area, EMeasureKind::Area);
}

TXString VWStringConv::GetVolumeString(double volume) {
    return gSDK->MeasureToText(volume, EMeasureKind::Volume);
}

} // namespace VWFC::Tools
