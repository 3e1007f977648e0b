#pragma once
// Measures as the host writes them in dimension texts (ISDKNumbers::MeasureToText).

#include "host/HostTypes.h"

namespace VWFC::Tools {

class VWStringConv {
public:
    static TXString GetDimCoordString(double length);
    static TXString GetAngleDegString(double degrees);
    static TXString GetAreaString(double area);
    static TXString GetVolumeString(double volume);
};

} // namespace VWFC::Tools
