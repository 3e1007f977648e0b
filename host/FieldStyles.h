#pragma once
// The host's numbers of record field styles, and what a field of a style holds.

#include "host/HostTypes.h"
#include "host/SDKNumbers.h"

#include <optional>

namespace FieldStyle {

constexpr EFieldStyle kInteger = 1;
constexpr EFieldStyle kBoolean = 2;
constexpr EFieldStyle kReal = 3;
constexpr EFieldStyle kText = 4;
constexpr EFieldStyle kCoordinate = 7;
constexpr EFieldStyle kPopup = 8;
constexpr EFieldStyle kRadio = 9;
constexpr EFieldStyle kCoordinateX = 10;
constexpr EFieldStyle kCoordinateY = 11;
constexpr EFieldStyle kStaticText = 14;
constexpr EFieldStyle kControlPoint = 15;
constexpr EFieldStyle kClassesPopup = 18;
constexpr EFieldStyle kLayersPopup = 19;
constexpr EFieldStyle kAngle = 20;
constexpr EFieldStyle kArea = 21;
constexpr EFieldStyle kVolume = 22;

// The measure a field of the style holds; none for plain numbers, booleans and texts.
constexpr std::optional<EMeasureKind> MeasureOf(EFieldStyle style) {
    switch (style) {
    case kCoordinate:
    case kCoordinateX:
    case kCoordinateY:
        return EMeasureKind::Dimension;
    case kAngle:
        return EMeasureKind::Angle;
    case kArea:
        return EMeasureKind::Area;
    case kVolume:
        return EMeasureKind::Volume;
    default:
        return std::nullopt;
    }
}

// Whether a field of the style holds a number (an integer, a real or a measure).
constexpr bool IsNumeric(EFieldStyle style) {
    return style == kInteger || style == kReal || MeasureOf(style).has_value();
}

// How a value of a field of the style is read and written: as an integer (1), a boolean (2), a real number
// (3, 7, 10, 11, 20, 21, 22) or a text (4, 8, 9, 14, 18, 19); fields of other styles hold none of these.
enum class ValueKind { Integer, Boolean, Number, Text, None };

constexpr ValueKind ValueKindOf(EFieldStyle style) {
    if (style == kInteger)
        return ValueKind::Integer;
    if (style == kBoolean)
        return ValueKind::Boolean;
    if (IsNumeric(style))
        return ValueKind::Number;
    switch (style) {
    case kText:
    case kPopup:
    case kRadio:
    case kStaticText:
    case kClassesPopup:
    case kLayersPopup:
        return ValueKind::Text;
    default:
        return ValueKind::None;
    }
}

} // namespace FieldStyle
