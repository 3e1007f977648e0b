#pragma once
// Draws the objects of a document's layers into an SVG node, as PlanSvg.h describes, and keeps what the
// layout and the legend need: the extent of what it drew and the classes it drew in.

#include "standin/document/Document.h"
#include "standin/document/SymbolWalk.h"

#include <pugixml.hpp>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Standin {

// A number as SVG writes it: rounded to 1e-6, shortest form, never "-0".
std::string SvgNumber(double value);
// A text of the drawing (a name of an object, class, layer, symbol or type, a text object's text) as the
// picture holds it: the characters XML does not allow (U+0000 to U+001F but tab, line feed and carriage
// return, U+FFFE and U+FFFF) become U+FFFD, so that the picture is well-formed whatever the drawing holds.
// The drawing keeps its text as it is.
std::string SvgText(const TXString& text);
// The pen colour of a class ("#rrggbb").
std::string PlanColour(InternalIndex classIndex);

// Where world points go in the picture: a world point p is drawn at (p - origin) × scale. The identity for
// an ordinary drawing, so that the picture's coordinates are the world's; a drawing far from the origin or of
// an extreme size is moved and scaled into coordinates an SVG viewer can draw.
struct PictureFrame {
    WorldPt origin;
    double scale = 1;
};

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

    // The bounds of every finite point drawn, in picture coordinates (world y up); empty when nothing was
    // drawn.
    const WorldRect& Extent() const { return fExtent; }
    const std::set<InternalIndex>& ClassesUsed() const { return fClasses; }

private:
    void Draw(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent);
    void DrawMembers(const HostObject* container, const TransformMatrix& placement, pugi::xml_node parent,
                     bool contentsOnly);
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
    SymbolWalk fSymbols;    // one walk for the whole picture
    double fLayerScale = 1; // of the layer being drawn
    WorldRect fExtent;
    std::set<InternalIndex> fClasses;
    std::vector<std::pair<pugi::xml_node, WorldPt>> fLoci; // their elements and picture positions
};

} // namespace Standin
