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
constexpr EFieldStyle kCoordinateX = 10;
constexpr EFieldStyle kCoordinateY = 11;
constexpr EFieldStyle kStaticText = 14;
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

} // namespace FieldStyle
