/*
 * Leaves the search for the nearest table colour to the host.
 */
#include "host/CRGBColor.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

uint16_t CRGBColor::GetColorIndex() const {
    return gSDK->RGBToColorIndex(*this);
}

} // namespace VWFC::Tools
