#pragma once
// The host's conversions between numbers and their texts in document units. Document units are
// millimetres; texts use "." as decimal point.

#include "host/HostTypes.h"

enum class EMeasureKind { Dimension, Angle, Area, Volume };

// Host program variable: whether dimension texts carry unit marks (boolean, on).
inline constexpr int16_t kProgramVariable_DimensionUnitMarks = 163;

class ISDKNumbers {
public:
    // The number rounded to the document's precision (number of decimals, halves away from zero), without
    // trailing zeros after the point and without the point when nothing follows it: 2.5 reads "2.5", 3 reads
    // "3". From 1e15 up, and below 1e-6, the digits carry an exponent ("1.5e20", "1e-9"), so that no number
    // needs more than a few dozen characters. A value that is not finite gives the empty text.
    virtual TXString NumberToText(double value) = 0;
    // Reads a text that NumberToText gave, and any plain decimal number ("+1.25", ".5", "1e3", blanks
    // around). False, and the value untouched, for a text that is not a number.
    virtual bool TextToNumber(const TXString& text, double& value) = 0;
    // A measure as the host shows it in dimension texts: a length in document units, an angle in degrees,
    // an area in square metres or a volume in cubic metres (the values are millimetres, degrees, square and
    // cubic millimetres), followed by a blank and the unit mark while program variable 163 (unit marks in
    // dimension texts) is on. The shown number is the value's shortest exact digits with the point moved,
    // so that a measure the precision keeps whole (any area of 1e10 m² and more) reads back unchanged.
    virtual TXString MeasureToText(double value, EMeasureKind kind) = 0;
    // The document's length unit: the number of decimals its lengths are shown with, and its mark ("mm").
    virtual int16_t GetLengthUnitPrecision() = 0;
    virtual TXString GetLengthUnitMark() = 0;

protected:
    ~ISDKNumbers() = default;
};
