/*
 * Derives pen colours from a class index or a layer ordinal by stepping the hue, and reads a
 * class's stored colours where it has attributes of its own. ShownPenRgb makes that choice,
 * falling back to PenRgb, which picks between class and layer hue. All colours travel as channels
 * from 0 to 1 and become bytes only in Hex.
 */
#include "standin/plan/PictureColours.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace {

constexpr double kChannelMaximum = 0xFFFF; // of a host colour's channels
constexpr double kGoldenAngle = 137.508;   // degrees
// Layers start half a turn of the golden angle away from the classes' hues.
constexpr double kLayerHueOffset = kGoldenAngle / 2;

// One channel of a colour of hue (degrees), saturation and lightness, by the usual HSL formula.
double Channel(double hue, double saturation, double lightness, double n) {
    // For hue 120, saturation 0.65 and lightness 0.4, a is 0.26. Red (n = 0) has k = 4 and gives
    // 0.14, green (n = 8) wraps to k = 0 and gives 0.66, blue (n = 4) has k = 8 and gives 0.14.
    const double k = std::fmod(n + hue / 30, 12);
    const double a = saturation * std::min(lightness, 1 - lightness);
    return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
}

Rgb FromHsl(double hue, double saturation, double lightness) {
    return {Channel(hue, saturation, lightness, 0), Channel(hue, saturation, lightness, 8),
            Channel(hue, saturation, lightness, 4)};
}

int Byte(double channel) {
    return int(std::lround(std::clamp(channel, 0.0, 1.0) * 255));
}

} // namespace

std::string Hex(const Rgb& colour) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string hex = "#";
    for (const double channel : {colour.red, colour.green, colour.blue}) {
        const int byte = Byte(channel);
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

Rgb ClassRgb(InternalIndex classIndex) {
    if (classIndex <= ClassList::kNone)
        return {};
    return FromHsl(std::fmod(classIndex * kGoldenAngle, 360), 0.65, 0.4);
}

Rgb LayerRgb(int ordinal) {
    // Ordinal 1 gives hue 206.262; ordinal 3 gives 481.278, which wraps to 121.278.
    return FromHsl(std::fmod(ordinal * kGoldenAngle + kLayerHueOffset, 360), 0.45, 0.3);
}

int DesignLayerOrdinal(const Document& document, const HostObject& layer) {
    int ordinal = 0;
    for (const HostObject* candidate : document.Layers()) {
        if (candidate->layer.type != eLayerType_Design)
            continue;
        ++ordinal;
        if (candidate == &layer)
            return ordinal;
    }
    return 0;
}

Rgb PenRgb(InternalIndex classIndex, int layerOrdinal) {
    // With neither a class above "None" nor a layer ordinal above 0, ClassRgb answers its default,
    // black.
    return classIndex > ClassList::kNone || layerOrdinal <= 0 ? ClassRgb(classIndex) : LayerRgb(layerOrdinal);
}

bool HasOwnAttributes(const Document& document, InternalIndex classIndex) {
    const ClassEntry* entry = classIndex > ClassList::kNone ? document.Classes().Get(classIndex) : nullptr;
    if (!entry)
        return false;
    // A copy, so that clearing the description leaves the document's class as it is.
    SClassAttributes graphic = entry->attributes;
    graphic.description.Clear(); // a description draws nothing
    return graphic != SClassAttributes{};
}

Rgb ClassPenRgb(const SClassAttributes& attributes, int16_t penPattern) {
    const TRGBColor& colour = penPattern == 1 ? attributes.penColorBack : attributes.penColorFore;
    return {colour.red / kChannelMaximum, colour.green / kChannelMaximum, colour.blue / kChannelMaximum};
}

Rgb ShownPenRgb(const Document& document, InternalIndex classIndex, int layerOrdinal) {
    // Past this test the class has an entry, which is why the lookup below is dereferenced
    // unchecked.
    if (!HasOwnAttributes(document, classIndex))
        return PenRgb(classIndex, layerOrdinal);
    const SClassAttributes& attributes = document.Classes().Get(classIndex)->attributes;
    return ClassPenRgb(attributes, attributes.penPattern);
}

} // namespace Standin
