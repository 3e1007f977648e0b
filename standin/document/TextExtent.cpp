#include "standin/document/TextExtent.h"

#include <algorithm>

namespace Standin {

namespace {

constexpr double kCharacterWidth = 0.6; // of the text size
constexpr double kAscent = 0.8;         // of the text size: the top of a row down to its baseline

struct TextLines {
    size_t count = 0;
    size_t longest = 0; // characters
};

// Lines end at a carriage return or a line feed, a pair of them ending one line.
TextLines LinesOf(const TXString& text) {
    TextLines lines;
    size_t length = 0;
    for (size_t i = 0; i < text.GetLength(); ++i) {
        const char16_t character = text.GetAt(i);
        if (character != '\r' && character != '\n') {
            ++length;
            continue;
        }
        if (character == '\r' && text.GetAt(i + 1) == '\n')
            ++i;
        lines.longest = std::max(lines.longest, length);
        length = 0;
        ++lines.count;
    }
    lines.longest = std::max(lines.longest, length);
    ++lines.count;
    return lines;
}

// The top of the block above the origin, for a block `height` high of rows `row` high.
double TopAboveOrigin(int16_t alignment, double height, double row) {
    switch (alignment) {
    case 2:
        return kAscent * row;
    case 3:
        return height / 2;
    case 4:
        return height - (1 - kAscent) * row;
    case 5:
        return height;
    default:
        return 0;
    }
}

// The left of the block from the origin, for a block `width` wide.
double LeftOfOrigin(int16_t justification, double width) {
    switch (justification) {
    case 2:
        return -width / 2;
    case 3:
        return -width;
    default:
        return 0;
    }
}

} // namespace

double TextSizeOf(const HostObject& object) {
    double size = kDefaultTextSize;
    if (const auto found = object.variables.find(kObjectVariable_TextSize); found != object.variables.end())
        found->second.GetReal(size);
    return size;
}

double LayerScaleOf(const HostObject& object) {
    for (const HostObject* above = object.container; above; above = above->container)
        if (above->kind == ObjectKinds::Layer)
            return above->layer.scale;
    return 1;
}

WorldRect TextExtent(const HostObject& text, double layerScale) {
    return TextExtent(text, text.text, layerScale);
}

namespace {

// A row of the text's characters, one text size high on its layer.
double RowHeight(const HostObject& text, double layerScale) {
    return TextSizeOf(text) * kMillimetresPerPoint * layerScale;
}

} // namespace

WorldRect TextExtent(const HostObject& text, const TXString& shown, double layerScale) {
    if (shown.IsEmpty())
        return {};
    const TextLines lines = LinesOf(shown);
    const double row = RowHeight(text, layerScale);
    const double width = double(lines.longest) * kCharacterWidth * row;
    const double height = double(lines.count) * row;
    const WorldPt3 origin = text.points.empty() ? WorldPt3{} : text.points.front();
    const double left = origin.x + LeftOfOrigin(text.textJustification, width);
    const double top = origin.y + TopAboveOrigin(text.textVerticalAlignment, height, row);
    return WorldRect{left, top, left + width, top - height};
}

double FirstBaselineAboveOrigin(const HostObject& text, const TXString& shown, double layerScale) {
    if (shown.IsEmpty())
        return 0;
    const double row = RowHeight(text, layerScale);
    const double height = double(LinesOf(shown).count) * row;
    return TopAboveOrigin(text.textVerticalAlignment, height, row) - kAscent * row;
}

} // namespace Standin
