#pragma once
// The host's conversions between numbers and their texts in document units. Lengths are given and
// answered in millimetres; the document shows them in its length unit (millimetres unless the drawing is
// set to centimetres, metres, inches or feet). Texts use "." as decimal point.

#include "host/HostTypes.h"

enum class EMeasureKind { Dimension, Angle, Area, Volume };

// Host program variable: whether dimension texts carry unit marks (boolean, on).
inline constexpr int16_t kProgramVariable_DimensionUnitMarks = 163;

// Styles of NumberToStyledText and StyledTextToNumber.
inline constexpr int16_t kNumberStyleGeneral = 0, kNumberStyleDimension = 5, kNumberStyleAngle = 6;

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
    // A number as text in a style. kNumberStyleGeneral: with accuracy 0 the shortest text that reads back as
    // the same double (22.5 reads "22.5", 1e-7 "1e-7"), with accuracy n above 0 the number rounded to n
    // decimals as NumberToText writes it (trailing zeros dropped). kNumberStyleDimension: the length as
    // MeasureToText writes it (in the document's unit, with its mark while program variable 163 is on);
    // kNumberStyleAngle: the angle in degrees as MeasureToText writes it ("45°"); for both, accuracy n
    // above 0 gives n decimals in place of the document's precision. Any other style writes as the general
    // one; an accuracy below 0 counts as 0. `format` is not used: this host writes one form only (a decimal
    // point, no separators of thousands, no fractions). A value that is not finite gives the empty text.
    virtual TXString NumberToStyledText(double value, int16_t style, int16_t accuracy, int16_t format) = 0;
    // Reads a text of the style: the general style (and any style but the two measures) reads what it
    // writes and any plain number as TextToNumber; the dimension and angle styles read a measure as a user
    // types it (a number alone in the document's unit or degrees, or a number with a unit mark). False, and
    // the value untouched, for a text that is not a number of the style.
    virtual bool StyledTextToNumber(const TXString& text, int16_t style, double& value) = 0;
    // A measure as the host shows it in dimension texts: a length in document units, an angle in degrees,
    // an area in square metres or a volume in cubic metres (the values are millimetres, degrees, square and
    // cubic millimetres), followed by a blank and the unit mark while program variable 163 (unit marks in
    // dimension texts) is on. The shown number is the value's shortest exact digits with the point moved
    // (for inches and feet, the digits of the quotient), so that a measure the precision keeps whole (any
    // area of 1e10 m² and more) reads back unchanged.
    virtual TXString MeasureToText(double value, EMeasureKind kind) = 0;
    // The document's length unit: the number of decimals its lengths are shown with, and its mark ("mm",
    // "cm", "m", "in" or "ft").
    virtual int16_t GetLengthUnitPrecision() = 0;
    virtual TXString GetLengthUnitMark() = 0;
    // How many millimetres one unit of the document's lengths is: 1 for mm, 1000 for m, 25.4 for inches.
    virtual double GetLengthUnitScale() = 0;
    // The document's user origin: where the coordinates shown to the user count from, in millimetres from
    // the internal origin; (0, 0) until the user moves it.
    virtual void GetUserOrigin(WorldPt& origin) = 0;

protected:
    ~ISDKNumbers() = default;
};
