#pragma once
// The unit a document shows and takes lengths in. Lengths are stored in millimetres whatever the unit: the
// unit only changes how they are written for the user and read from what the user types.

#include <optional>
#include <string>
#include <string_view>

namespace Standin {

enum class LengthUnit { Millimetre, Centimetre, Metre, Inch, Foot };

// One unit in millimetres is 10^power times factor, so that the metric units convert exactly by moving the
// decimal point. A document set to a unit shows its lengths with the unit's default decimals: a millionth of
// a millimetre or finer in every unit, as millimetre drawings have always been shown (6 decimals); that is
// 7 decimals of centimetres, 9 of metres, 8 of inches and 9 of feet.
struct LengthUnitInfo {
    const char* mark; // "mm", "cm", "m", "in", "ft": the mark shown after a length and saved in drawings
    int power;
    double factor;
    int defaultPrecision;
};

const LengthUnitInfo& InfoOf(LengthUnit unit);
// The unit of a mark as InfoOf writes it (letter case counts: "M" is no unit); none for any other text.
std::optional<LengthUnit> LengthUnitOfMark(std::string_view mark);
// The marks of every unit, for messages naming the choices: "mm, cm, m, in, ft".
std::string LengthUnitMarks();

} // namespace Standin
