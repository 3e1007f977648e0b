#pragma once
// Host operations on how an object is drawn: the pattern of its fill and of its pen (its outline).

#include "host/HostTypes.h"

// Fill and pen patterns by number: 0 none (nothing is drawn), 1 the background colour, 2 the foreground
// colour. A new object has the fill 1 and the pen 2.
class ISDKAttributes {
public:
    // 0 for an object that is not in the drawing.
    virtual int16_t GetFillPattern(MCObjectHandle object) = 0;
    virtual void SetFillPattern(MCObjectHandle object, int16_t pattern) = 0;
    virtual int16_t GetPenPattern(MCObjectHandle object) = 0;
    virtual void SetPenPattern(MCObjectHandle object, int16_t pattern) = 0;
    // The index of the colour of the host's colour table nearest to the colour (program variables 262 and
    // 263 hold pen colours as indexes).
    virtual uint16_t RGBToColorIndex(const TRGBColor& color) = 0;

protected:
    ~ISDKAttributes() = default;
};
