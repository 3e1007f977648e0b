#include "standin/plan/PlanSvg.h"

#include "standin/files/WholeFile.h"
#include "standin/plan/PlanPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace Standin {

namespace {

constexpr double kPlanSide = 800;           // px: the longer side of the drawing area
constexpr double kMarginFraction = 0.05;    // of the longer side of what was drawn
constexpr double kEmptySide = 1000;         // world units: the area shown for an empty drawing
constexpr double kLocusArmFraction = 0.005; // of the longer side of the area shown
constexpr double kLegendGap = 20;           // px between the drawing area and the legend
constexpr double kLegendWidth = 260;
constexpr double kLegendRow = 20;
constexpr double kSwatch = 12;
// Picture coordinates beyond this lose their precision or are refused in SVG viewers (which draw in single
// precision); drawings reaching farther are moved and scaled into it.
constexpr double kSaneCoordinate = 1e7;

// The identity for a drawing within the sane coordinates; else the centre of what was drawn becomes the
// picture's origin, and a drawing larger than the sane range is scaled down by a power of ten to fit it.
PictureFrame FrameFor(const WorldRect& extent) {
    if (extent.IsEmpty())
        return {};
    const double farthest = std::max(
        {std::abs(extent.left), std::abs(extent.right), std::abs(extent.top), std::abs(extent.bottom)});
    if (farthest <= kSaneCoordinate)
        return {};
    // Halves first: the span of a drawing reaching both ends of the double range is no double.
    const WorldPt centre{extent.left / 2 + extent.right / 2, extent.bottom / 2 + extent.top / 2};
    const double half = std::max(extent.right / 2 - extent.left / 2, extent.top / 2 - extent.bottom / 2);
    const double fit = kSaneCoordinate / 2;
    return {centre, half > fit ? std::pow(10.0, -std::ceil(std::log10(half / fit))) : 1.0};
}

// Draws the visible design layers; answers the layers drawn.
std::vector<const HostObject*> DrawLayers(const Document& document, PlanPainter& painter,
                                          pugi::xml_node drawing) {
    std::vector<const HostObject*> layers;
    for (const HostObject* layer : document.Layers())
        if (layer->layer.visible && layer->layer.type == eLayerType_Design) {
            layers.push_back(layer);
            painter.DrawLayer(*layer, drawing);
        }
    return layers;
}

// What the drawing area shows: the extent with a margin on every side, at least a little in each direction
// so that a single point or a straight line can be scaled.
WorldRect ShownArea(const WorldRect& extent) {
    if (extent.IsEmpty())
        return {-kEmptySide / 2, kEmptySide / 2, kEmptySide / 2, -kEmptySide / 2};
    const double longer = std::max(extent.right - extent.left, extent.top - extent.bottom);
    const double margin = (longer > 0 ? longer : kEmptySide) * kMarginFraction;
    return {extent.left - margin, extent.top + margin, extent.right + margin, extent.bottom - margin};
}

void SetNumber(pugi::xml_node element, const char* name, double value) {
    element.append_attribute(name) = SvgNumber(value).c_str();
}

pugi::xml_node LegendText(pugi::xml_node parent, double x, double y, const std::string& text) {
    pugi::xml_node element = parent.append_child("text");
    SetNumber(element, "x", x);
    SetNumber(element, "y", y);
    element.text().set(text.c_str());
    return element;
}

// The legend's rows from its top: the layers drawn, then the classes used with a swatch of their pen.
// Answers the height it took.
double DrawLegend(const Document& document, const std::vector<const HostObject*>& layers,
                  const std::set<InternalIndex>& classes, pugi::xml_node legend) {
    double y = kLegendRow;
    LegendText(legend, 0, y, "Layers").append_attribute("font-weight") = "bold";
    for (const HostObject* layer : layers) {
        y += kLegendRow;
        const std::string name = SvgText(layer->name);
        LegendText(legend, 0, y, name + " (elevation " + SvgNumber(layer->layer.elevation) + ")")
            .append_attribute("data-layer") = name.c_str();
    }
    y += 1.5 * kLegendRow;
    LegendText(legend, 0, y, "Classes").append_attribute("font-weight") = "bold";
    for (const InternalIndex index : classes) {
        y += kLegendRow;
        const std::string name = SvgText(document.Classes().Get(index)->name);
        pugi::xml_node entry = legend.append_child("g");
        entry.append_attribute("data-class") = name.c_str();
        pugi::xml_node swatch = entry.append_child("rect");
        SetNumber(swatch, "x", 0);
        SetNumber(swatch, "y", y - kSwatch);
        SetNumber(swatch, "width", kSwatch);
        SetNumber(swatch, "height", kSwatch);
        swatch.append_attribute("fill") = PlanColour(index).c_str();
        LegendText(entry, 2 * kSwatch, y, name);
    }
    return y + kLegendRow;
}

void DefineArrow(pugi::xml_node svg) {
    pugi::xml_node marker = svg.append_child("defs").append_child("marker");
    marker.append_attribute("id") = PlanPainter::kArrowMarker;
    marker.append_attribute("viewBox") = "0 0 10 10";
    marker.append_attribute("refX") = "10";
    marker.append_attribute("refY") = "5";
    marker.append_attribute("markerWidth") = "8";
    marker.append_attribute("markerHeight") = "8";
    marker.append_attribute("orient") = "auto-start-reverse";
    pugi::xml_node head = marker.append_child("path");
    head.append_attribute("d") = "M0,0 L10,5 L0,10 Z";
    head.append_attribute("fill") = "#000000";
}

} // namespace

void BuildPlanSvg(const Document& document, pugi::xml_document& svgDocument) {
    svgDocument.reset();
    pugi::xml_node svg = svgDocument.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    DefineArrow(svg);
    pugi::xml_node background = svg.append_child("rect");
    background.append_attribute("width") = "100%";
    background.append_attribute("height") = "100%";
    background.append_attribute("fill") = "#ffffff";

    pugi::xml_node plan = svg.append_child("svg");
    plan.append_attribute("id") = "plan";
    pugi::xml_node drawing = plan.append_child("g");
    drawing.append_attribute("id") = "drawing";
    drawing.append_attribute("stroke-linejoin") = "round";
    drawing.append_attribute("font-family") = "sans-serif";
    PlanPainter measured(document);
    std::vector<const HostObject*> layers = DrawLayers(document, measured, drawing);
    const PictureFrame frame = FrameFor(measured.Extent());
    std::optional<PlanPainter> framed;
    if (frame.scale != 1 || frame.origin.x != 0 || frame.origin.y != 0) {
        while (drawing.first_child())
            drawing.remove_child(drawing.first_child());
        framed.emplace(document, frame);
        layers = DrawLayers(document, *framed, drawing);
    }
    PlanPainter& painter = framed ? *framed : measured;

    const WorldRect area = ShownArea(painter.Extent());
    const double areaWidth = area.right - area.left;
    const double areaHeight = area.top - area.bottom;
    const double longer = std::max(areaWidth, areaHeight);
    painter.DrawLoci(longer * kLocusArmFraction);
    const double scale = kPlanSide / longer; // px per world unit
    const double planWidth = areaWidth * scale;
    const double planHeight = areaHeight * scale;
    SetNumber(plan, "x", 0);
    SetNumber(plan, "y", 0);
    SetNumber(plan, "width", planWidth);
    SetNumber(plan, "height", planHeight);
    const std::string viewBox = SvgNumber(area.left) + " " + SvgNumber(-area.top) + " " +
                                SvgNumber(areaWidth) + " " + SvgNumber(areaHeight);
    plan.append_attribute("viewBox") = viewBox.c_str();
    SetNumber(drawing, "stroke-width", 1 / scale); // one pixel

    pugi::xml_node legend = svg.append_child("g");
    legend.append_attribute("id") = "legend";
    legend.append_attribute("font-family") = "sans-serif";
    legend.append_attribute("font-size") = "12";
    const std::string shift = "translate(" + SvgNumber(planWidth + kLegendGap) + " 0)";
    legend.append_attribute("transform") = shift.c_str();
    const double legendHeight = DrawLegend(document, layers, painter.ClassesUsed(), legend);

    const double width = planWidth + kLegendGap + kLegendWidth;
    const double height = std::max(planHeight, legendHeight);
    SetNumber(svg, "width", width);
    SetNumber(svg, "height", height);
    const std::string outerBox = "0 0 " + SvgNumber(width) + " " + SvgNumber(height);
    svg.append_attribute("viewBox") = outerBox.c_str();
}

bool SavePlanSvg(const Document& document, const std::string& path) {
    pugi::xml_document svg;
    BuildPlanSvg(document, svg);
    std::ostringstream text;
    svg.save(text, "  ");
    return SaveWholeFile(path, text.str()).empty();
}

} // namespace Standin
