#pragma once
// Draws the objects of a document's layers into an SVG node, as PlanSvg.h describes, and keeps what the
// layout and the legend need: the extent of what it drew and the classes it drew in.

#include "standin/document/Document.h"
#include "standin/document/SymbolWalk.h"
#include "standin/plan/PictureFrame.h"

#include <pugixml.hpp>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Standin {

class PlanPainter {
public:
    // The id of the arrow marker that visible line-end markers refer to; the caller defines it.
    static constexpr const char* kArrowMarker = "line-end";

    explicit PlanPainter(const Document& document, PictureFrame frame = {})
        : fDocument(document), fFrame(frame) {}

    // A <g> for the layer in `parent`, holding the layer's objects.
    void DrawLayer(const HostObject& layer, pugi::xml_node parent);
    // Draws the loci, whose crosses take their size from the finished extent (half arms of `armLength`).
    void DrawLoci(double armLength);
    // Gives the lines drawn with a weight or dashes their width and dashes in picture units, as they are on
    // screen at `pixelsPerUnit`: a mil of weight is 0.096 px (at least one px), dash style n dashes 2 - 2n px
    // long. In picture units rather than as strokes that do not scale, which only browsers draw.
    void SizeStrokes(double pixelsPerUnit);
    // Draws the texts smaller than `size` (in picture units) at that size.
    void KeepTextsReadable(double size);

    // The bounds of every finite point drawn, in picture coordinates (world y up); empty when nothing was
    // drawn.
    const WorldRect& Extent() const { return fExtent; }
    const std::set<InternalIndex>& ClassesUsed() const { return fClasses; }

private:
    void Draw(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent);
    // The contents of the container as DrawingWalk.h shows them in plan.
    void DrawMembers(const HostObject& container, const TransformMatrix& placement, pugi::xml_node parent);
    void DrawOutlines(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent);
    void DrawText(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent);
    // An element for a drawn object with its kind, class and name.
    pugi::xml_node Element(pugi::xml_node parent, const char* tag, const HostObject& object);
    // The point in SVG coordinates ("x,y"), taken into the extent.
    std::string Placed(const TransformMatrix& placement, const WorldPt3& point);
    // A world point in the picture (y up), taken into the extent when finite.
    WorldPt InPicture(const WorldPt3& world);

    const Document& fDocument;
    PictureFrame fFrame;
    SymbolWalk fSymbols;   // of the object of a layer being drawn
    int fLayerOrdinal = 0; // of the layer being drawn among the design layers (PictureColours.h)
    WorldRect fExtent;
    std::set<InternalIndex> fClasses;
    std::vector<std::pair<pugi::xml_node, WorldPt>> fLoci; // their elements and picture positions
    std::vector<pugi::xml_node> fTexts;
    struct Stroke {
        pugi::xml_node element;
        std::optional<double> weightMils;
        int16_t penPattern;
    };
    std::vector<Stroke> fStrokes; // the lines SizeStrokes sizes
};

} // namespace Standin
