#pragma once
// Draws the objects of a document's layers into an SVG node, as PlanSvg.h describes, and keeps what the
// layout and the legend need: the extent of what it drew and the classes it drew in.

#include "standin/document/Document.h"

#include <pugixml.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Standin {

// A number as SVG writes it: rounded to 1e-6, shortest form, never "-0".
std::string SvgNumber(double value);
// The pen colour of a class ("#rrggbb").
std::string PlanColour(InternalIndex classIndex);

class PlanPainter {
public:
    // The id of the arrow marker that visible line-end markers refer to; the caller defines it.
    static constexpr const char* kArrowMarker = "line-end";

    explicit PlanPainter(const Document& document) : fDocument(document) {}

    // A <g> for the layer in `parent`, holding the layer's objects.
    void DrawLayer(const HostObject& layer, pugi::xml_node parent);
    // Draws the loci, whose crosses take their size from the finished extent (half arms of `armLength`).
    void DrawLoci(double armLength);

    // The bounds of every point drawn, in world coordinates; empty when nothing was drawn.
    const WorldRect& Extent() const { return fExtent; }
    const std::set<InternalIndex>& ClassesUsed() const { return fClasses; }

private:
    void Draw(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent, int depth);
    void DrawMembers(const HostObject* container, const TransformMatrix& placement, pugi::xml_node parent,
                     int depth, bool contentsOnly);
    void DrawOutlines(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent);
    void DrawText(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent);
    // An element for a drawn object with its kind, class and name.
    pugi::xml_node Element(pugi::xml_node parent, const char* tag, const HostObject& object);
    // The point in SVG coordinates ("x,y"), taken into the extent.
    std::string Placed(const TransformMatrix& placement, const WorldPt3& point);

    const Document& fDocument;
    WorldRect fExtent;
    std::set<InternalIndex> fClasses;
    std::vector<std::pair<pugi::xml_node, WorldPt>> fLoci; // their elements and world positions
};

} // namespace Standin
