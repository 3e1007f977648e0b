/*
 * Builds the picture in passes. The layers are drawn once to measure them and, if the extent calls
 * for a frame of its own, cleared and drawn again inside it. Only then are the sizes that depend
 * on the result filled in, followed by the legend.
 */
#include "standin/plan/PlanSvg.h"

#include "standin/plan/PicturePage.h"
#include "standin/plan/PlanPainter.h"

#include <algorithm>
#include <optional>

namespace Standin {

namespace {

// A drawing 1000 units wide and 400 high gets arms of 5 units to each side of a locus.
constexpr double kLocusArmFraction = 0.005; // of the longer side of the area shown
// Texts smaller than this in the picture (px) are drawn at this size, so that they can be read.
constexpr double kReadableTextSize = 8;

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

void DefineArrow(pugi::xml_node svg) {
    pugi::xml_node marker = svg.prepend_child("defs").append_child("marker");
    marker.append_attribute("id") = PlanPainter::kArrowMarker;
    marker.append_attribute("viewBox") = "0 0 10 10";
    // The reference point is the arrow's tip, so the tip rather than the base meets the end of the
    // line.
    marker.append_attribute("refX") = "10";
    marker.append_attribute("refY") = "5";
    marker.append_attribute("markerWidth") = "8";
    marker.append_attribute("markerHeight") = "8";
    // The marker is turned round at a line's start, so one definition serves both ends.
    marker.append_attribute("orient") = "auto-start-reverse";
    pugi::xml_node head = marker.append_child("path");
    head.append_attribute("d") = "M0,0 L10,5 L0,10 Z";
    head.append_attribute("fill") = "#000000";
}

} // namespace

void BuildPlanSvg(const Document& document, pugi::xml_document& svg) {
    PicturePage page(svg, "plan");
    DefineArrow(page.Root());
    pugi::xml_node drawing = page.Drawing();
    PlanPainter measured(document);
    std::vector<const HostObject*> layers = DrawLayers(document, measured, drawing);
    const WorldRect& drawn = measured.Extent();
    const PictureFrame frame =
        FrameFor(WorldCube{{drawn.left, drawn.bottom, 0}, {drawn.right, drawn.top, 0}});
    std::optional<PlanPainter> framed;
    if (!frame.IsIdentity()) {
        // Removing these nodes invalidates the handles that `measured` holds, so from here on only
        // the second painter may be used.
        while (drawing.first_child())
            drawing.remove_child(drawing.first_child());
        framed.emplace(document, frame);
        layers = DrawLayers(document, *framed, drawing);
    }
    PlanPainter& painter = framed ? *framed : measured;

    const WorldRect area = ShownArea(painter.Extent());
    // The order matters: arms need the area, while stroke widths and text sizes need the scale
    // that Show returns for it.
    painter.DrawLoci(std::max(area.right - area.left, area.top - area.bottom) * kLocusArmFraction);
    const double scale = page.Show(area);
    painter.SizeStrokes(scale);
    // At 0.1 px per unit, 8 px correspond to 80 units.
    painter.KeepTextsReadable(kReadableTextSize / scale);
    page.AddLegend(document, layers, painter.ClassesUsed());
}

bool SavePlanSvg(const Document& document, const std::string& path) {
    pugi::xml_document svg;
    BuildPlanSvg(document, svg);
    return SavePicture(svg, path);
}

} // namespace Standin
