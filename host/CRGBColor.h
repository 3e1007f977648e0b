#pragma once
// A colour given by 8-bit components (0 to 255), as the host's 16-bit colour takes it: each component
// times 256.

#include "host/HostTypes.h"

namespace VWFC::Tools {

class CRGBColor {
public:
    constexpr CRGBColor(uint8_t red, uint8_t green, uint8_t blue) : fRed(red), fGreen(green), fBlue(blue) {}

    constexpr operator TRGBColor() const {
        return {uint16_t(fRed * 256), uint16_t(fGreen * 256), uint16_t(fBlue * 256)};
    }

    // The index (from 1) of the host colour table's colour nearest to this one.
    uint16_t GetColorIndex() const;

private:
    uint8_t fRed;
    uint8_t fGreen;
    uint8_t fBlue;
};

} // namespace VWFC::Tools
