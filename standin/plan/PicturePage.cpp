#include "standin/plan/PicturePage.h"

#include "standin/files/WholeFile.h"
#include "standin/plan/PictureColours.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace Standin {

namespace {

constexpr double kAreaSide = 800;        // px: the longer side of the drawing area
constexpr double kMarginFraction = 0.05; // of the longer side of what was drawn
constexpr double kEmptySide = 1000;      // drawing units: the area shown for an empty drawing
constexpr double kLegendGap = 20;        // px between the drawing area and the legend
constexpr double kLegendWidth = 260;
constexpr double kLegendRow = 20;
constexpr double kSwatch = 12;
constexpr double kDashGap = 3;              // px
constexpr double kDashedSwatchLength = 1.5; // swatches
constexpr double kDashedSwatchWidth = 2;    // px
constexpr int16_t kSolid = 2;

pugi::xml_node LegendText(pugi::xml_node parent, double x, double y, const std::string& text) {
    pugi::xml_node element = parent.append_child("text");
    SetNumber(element, "x", x);
    SetNumber(element, "y", y);
    element.text().set(text.c_str());
    return element;
}

// A legend row: a swatch of the colour and the text beside it, in a <g> carrying `key` = `name`. A dashed pen
// (a negative pen pattern) is shown as a line of its dashes instead of a square.
void LegendEntry(pugi::xml_node legend, double y, const char* key, const std::string& name,
                 const std::string& colour, const std::string& text, int16_t penPattern = 2) {
    pugi::xml_node entry = legend.append_child("g");
    entry.append_attribute(key) = name.c_str();
    if (penPattern < 0) {
        pugi::xml_node line = entry.append_child("line");
        SetNumber(line, "x1", 0);
        SetNumber(line, "y1", y - kSwatch / 2);
        SetNumber(line, "x2", kSwatch * kDashedSwatchLength);
        SetNumber(line, "y2", y - kSwatch / 2);
        line.append_attribute("stroke") = colour.c_str();
        SetNumber(line, "stroke-width", kDashedSwatchWidth);
        line.append_attribute("stroke-dasharray") = DashArray(penPattern).c_str();
    } else {
        pugi::xml_node swatch = entry.append_child("rect");
        SetNumber(swatch, "x", 0);
        SetNumber(swatch, "y", y - kSwatch);
        SetNumber(swatch, "width", kSwatch);
        SetNumber(swatch, "height", kSwatch);
        swatch.append_attribute("fill") = colour.c_str();
    }
    LegendText(entry, 2 * kSwatch, y, text);
}

// The legend's rows from its top: the layers drawn that hold objects, in their colours, then the classes used
// that give a colour (objects of "None" are in their layer's). Answers the height it took.
double DrawLegend(const Document& document, const std::vector<const HostObject*>& layers,
                  const std::set<InternalIndex>& classes, pugi::xml_node legend) {
    double y = kLegendRow;
    LegendText(legend, 0, y, "Layers").append_attribute("font-weight") = "bold";
    for (const HostObject* layer : layers) {
        if (!layer->firstMember)
            continue;
        y += kLegendRow;
        const std::string name = SvgText(layer->name);
        LegendEntry(legend, y, "data-layer", name, Hex(LayerRgb(DesignLayerOrdinal(document, *layer))),
                    name + " (elevation " + SvgNumber(layer->layer.elevation) + ")");
    }
    if (std::ranges::none_of(classes, [](InternalIndex index) { return index != ClassList::kNone; }))
        return y + kLegendRow;
    y += 1.5 * kLegendRow;
    LegendText(legend, 0, y, "Classes").append_attribute("font-weight") = "bold";
    for (const InternalIndex index : classes) {
        if (index == ClassList::kNone)
            continue;
        y += kLegendRow;
        const ClassEntry* entry = document.Classes().Get(index);
        const std::string name = SvgText(entry->name);
        LegendEntry(legend, y, "data-class", name, Hex(ShownPenRgb(document, index, 0)), name,
                    HasOwnAttributes(document, index) ? entry->attributes.penPattern : kSolid);
    }
    return y + kLegendRow;
}

void AppendDigits(std::string& text, uint64_t number) {
    char buffer[24];
    text.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
}

// A number of millionths written as std::to_chars writes the number they make in its shortest form, where
// that is the fixed form (a tie goes to it): its whole part, and its fraction without trailing zeros. False,
// with nothing written, where the form with an exponent is shorter (0.00001, 1000000).
bool AppendFixedMillionths(std::string& text, int64_t millionths) {
    const uint64_t size = millionths < 0 ? uint64_t(-millionths) : uint64_t(millionths);
    const uint64_t whole = size / 1000000;
    uint64_t fraction = size % 1000000;
    int fractionDigits = 6;
    while (fraction != 0 && fraction % 10 == 0) {
        fraction /= 10;
        --fractionDigits;
    }
    int wholeDigits = 1;
    for (uint64_t rest = whole; rest >= 10; rest /= 10)
        ++wholeDigits;
    int significant = 0; // digits, from the first that is not 0 to the last
    if (whole != 0 && fraction != 0) {
        significant = wholeDigits + fractionDigits;
    } else if (whole != 0) {
        significant = wholeDigits;
        for (uint64_t rest = whole; rest % 10 == 0; rest /= 10)
            --significant;
    } else {
        significant = 1;
        for (uint64_t rest = fraction; rest >= 10; rest /= 10)
            ++significant;
    }
    const int fixedLength = wholeDigits + (fraction != 0 ? 1 + fractionDigits : 0);
    const int exponentLength = significant + (significant > 1 ? 1 : 0) + 4; // d.ddde+XX, XX below 10 here
    if (exponentLength < fixedLength)
        return false;
    if (millionths < 0)
        text += '-';
    AppendDigits(text, whole);
    if (fraction != 0) {
        text += '.';
        char digits[6];
        for (int k = fractionDigits - 1; k >= 0; --k, fraction /= 10)
            digits[k] = char('0' + fraction % 10);
        text.append(digits, size_t(fractionDigits));
    }
    return true;
}

} // namespace

void AppendSvgNumber(std::string& text, double value) {
    // Rounding to 1e-6 matters only where a double still holds such digits. Below 1e9, the rounded number's
    // shortest form is the digits of its millionths (at most fifteen, which a double tells apart).
    if (std::abs(value) < 1e9) {
        const double millionths = std::round(value * 1e6);
        if (millionths == 0) {
            text += '0';
            return;
        }
        if (AppendFixedMillionths(text, int64_t(millionths)))
            return;
    }
    double rounded = std::abs(value) < 1e9 ? std::round(value * 1e6) / 1e6 : value;
    if (rounded == 0 || !std::isfinite(rounded))
        rounded = 0;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded).ptr;
    text.append(buffer, end);
}

std::string SvgNumber(double value) {
    std::string text;
    AppendSvgNumber(text, value);
    return text;
}

std::string SvgText(const TXString& text) {
    std::u16string shown = text.GetU16();
    for (char16_t& c : shown)
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF)
            c = 0xFFFD;
    return TXString(std::move(shown)).GetStdString();
}

std::string DashArray(int16_t penPattern, double pixel) {
    return SvgNumber((2 - 2.0 * penPattern) * pixel) + " " + SvgNumber(kDashGap * pixel);
}

void SetNumber(pugi::xml_node element, const char* name, double value) {
    element.append_attribute(name) = SvgNumber(value).c_str();
}

WorldRect ShownArea(const WorldRect& extent) {
    if (extent.IsEmpty())
        return {-kEmptySide / 2, kEmptySide / 2, kEmptySide / 2, -kEmptySide / 2};
    const double longer = std::max(extent.right - extent.left, extent.top - extent.bottom);
    const double margin = (longer > 0 ? longer : kEmptySide) * kMarginFraction;
    return {extent.left - margin, extent.top + margin, extent.right + margin, extent.bottom - margin};
}

bool SavePicture(const pugi::xml_document& svg, const std::string& path) {
    std::ostringstream text;
    svg.save(text, "  ");
    return SaveWholeFile(path, text.str()).empty();
}

PicturePage::PicturePage(pugi::xml_document& svg, const char* areaId) {
    svg.reset();
    fRoot = svg.append_child("svg");
    fRoot.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    pugi::xml_node background = fRoot.append_child("rect");
    background.append_attribute("width") = "100%";
    background.append_attribute("height") = "100%";
    background.append_attribute("fill") = "#ffffff";
    fArea = fRoot.append_child("svg");
    fArea.append_attribute("id") = areaId;
    fDrawing = fArea.append_child("g");
    fDrawing.append_attribute("id") = "drawing";
    fDrawing.append_attribute("stroke-linejoin") = "round";
    fDrawing.append_attribute("font-family") = "sans-serif";
}

double PicturePage::Show(const WorldRect& area) {
    const double width = area.right - area.left;
    const double height = area.top - area.bottom;
    const double scale = kAreaSide / std::max(width, height); // px per unit
    fAreaWidth = width * scale;
    fAreaHeight = height * scale;
    SetNumber(fArea, "x", 0);
    SetNumber(fArea, "y", 0);
    SetNumber(fArea, "width", fAreaWidth);
    SetNumber(fArea, "height", fAreaHeight);
    const std::string viewBox =
        SvgNumber(area.left) + " " + SvgNumber(-area.top) + " " + SvgNumber(width) + " " + SvgNumber(height);
    fArea.append_attribute("viewBox") = viewBox.c_str();
    SetNumber(fDrawing, "stroke-width", 1 / scale); // one pixel
    return scale;
}

void PicturePage::AddLegend(const Document& document, const std::vector<const HostObject*>& layers,
                            const std::set<InternalIndex>& classes) {
    pugi::xml_node legend = fRoot.append_child("g");
    legend.append_attribute("id") = "legend";
    legend.append_attribute("font-family") = "sans-serif";
    legend.append_attribute("font-size") = "12";
    const std::string shift = "translate(" + SvgNumber(fAreaWidth + kLegendGap) + " 0)";
    legend.append_attribute("transform") = shift.c_str();
    const double legendHeight = DrawLegend(document, layers, classes, legend);

    const double width = fAreaWidth + kLegendGap + kLegendWidth;
    const double height = std::max(fAreaHeight, legendHeight);
    SetNumber(fRoot, "width", width);
    SetNumber(fRoot, "height", height);
    const std::string outerBox = "0 0 " + SvgNumber(width) + " " + SvgNumber(height);
    fRoot.append_attribute("viewBox") = outerBox.c_str();
}

} // namespace Standin
