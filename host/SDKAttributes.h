#pragma once
// Host operations on how an object is drawn: the pattern of its fill and of its pen (its outline), and the
// attributes in which it follows its class.

#include "host/HostTypes.h"

// The attributes in which an object may follow its class (bits): the object is drawn in its class's
// attribute (SClassAttributes) instead of its own.
enum EClassAttribute : uint16_t {
    kClassAttribute_FillColor = 1,
    kClassAttribute_LineWeight = 2,
    kClassAttribute_Opacity = 4,
    kClassAttribute_PenColor = 8,
    kClassAttribute_PenPattern = 16,
    kClassAttribute_ArrowHeads = 32,
    kClassAttribute_FillPattern = 64,
    kClassAttribute_All = 127,
};

// Fill and pen patterns by number: 0 none (nothing is drawn), 1 the background colour, 2 the foreground
// colour. A new object has the fill 1 and the pen 2.
class ISDKAttributes {
public:
    // 0 for an object that is not in the drawing.
    virtual int16_t GetFillPattern(MCObjectHandle object) = 0;
    virtual void SetFillPattern(MCObjectHandle object, int16_t pattern) = 0;
    virtual int16_t GetPenPattern(MCObjectHandle object) = 0;
    virtual void SetPenPattern(MCObjectHandle object, int16_t pattern) = 0;
    // The object follows its class in these attributes (EClassAttribute bits) from now on, besides those it
    // followed already; setting its own fill or pen pattern ends following the class in that pattern.
    // Nothing for an object that is not in the drawing.
    virtual void SetObjectAttributesByClass(MCObjectHandle object, uint16_t attributes) = 0;
    // The attributes in which the object follows its class; 0 for an object that is not in the drawing.
    virtual uint16_t GetObjectAttributesByClass(MCObjectHandle object) = 0;
    // The index of the colour of the host's colour table nearest to the colour (program variables 262 and
    // 263 hold pen colours as indexes).
    virtual uint16_t RGBToColorIndex(const TRGBColor& color) = 0;

protected:
    ~ISDKAttributes() = default;
};
