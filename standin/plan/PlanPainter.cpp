/*
 * Walks each layer's objects recursively and writes them as SVG elements. Draw chooses by kind:
 * containers become groups whose contents are drawn with a composed placement, while the rest
 * become shapes or texts made by Element. Points pass through InPicture, which moves them into the
 * picture's frame and widens the extent. Sizes that depend on the finished extent cannot be known
 * during the walk, so loci, strokes and texts are kept in lists; DrawLoci, SizeStrokes and
 * KeepTextsReadable complete them afterwards, while their nodes still exist in the SVG document.
 */
#include "standin/plan/PlanPainter.h"

#include "host/SDKGeometry.h"
#include "standin/document/LinkedText.h"
#include "standin/document/Placement.h"
#include "standin/document/TextExtent.h"
#include "standin/plan/DrawingWalk.h"
#include "standin/plan/PictureColours.h"
#include "standin/plan/PictureElement.h"
#include "standin/plan/PicturePage.h"
#include "standin/plan/PlanAttributes.h"
#include "standin/plan/PlanOutlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace Standin {

namespace {

constexpr double kPixelsPerMil = 0.096; // 96 px to the inch
// Thin weights are raised to this: 5 mils would be 0.48 px and are drawn at 1 px, while 25 mils
// keep their 2.4 px.
constexpr double kThinnestPixels = 1;

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

// An outline drawn without fill (fill pattern 0) stays open to what lies below; without pen (pen pattern 0)
// only its fill shows. Its line weight and dashes are sized once the picture's scale is known (SizeStrokes).
void PaintOutline(pugi::xml_node element, const PlanAttributes& shown, bool closed) {
    const bool filled = closed && shown.fillPattern != 0;
    // An open line needs the explicit "none", because SVG fills shapes by default, even a polyline
    // that is not closed.
    element.append_attribute("fill") = filled ? shown.fill.c_str() : "none";
    if (filled && shown.fillOpacity != 1)
        element.append_attribute("fill-opacity") = SvgNumber(shown.fillOpacity).c_str();
    // Element has already set the stroke to the pen colour, so the attribute exists and is only
    // overwritten here.
    if (shown.penPattern == 0)
        element.attribute("stroke").set_value("none");
    if (shown.opacity != 1)
        element.append_attribute("opacity") = SvgNumber(shown.opacity).c_str();
    const std::string arrow = std::string("url(#") + PlanPainter::kArrowMarker + ")";
    if (!closed && shown.arrowAtStart)
        element.append_attribute("marker-start") = arrow.c_str();
    if (!closed && shown.arrowAtEnd)
        element.append_attribute("marker-end") = arrow.c_str();
}

} // namespace

void PlanPainter::DrawLayer(const HostObject& layer, pugi::xml_node parent) {
    pugi::xml_node group = parent.append_child("g");
    group.append_attribute("data-layer") = SvgText(layer.name).c_str();
    group.append_attribute("data-elevation") = SvgNumber(layer.layer.elevation).c_str();
    // Set before the members are drawn, since Element and DrawOutlines pass it on when they ask
    // for an object's attributes.
    fLayerOrdinal = DesignLayerOrdinal(fDocument, layer);
    for (const HostObject* member = layer.firstMember; member; member = member->next) {
        // Each object of the layer starts a fresh walk at the layer's scale, so no symbol state
        // carries over from the object before it.
        fSymbols = SymbolWalk(layer.layer.scale);
        Draw(*member, TransformMatrix{}, group);
    }
}

// Call this once, after the layers are drawn, as it appends the path data to elements that have
// none yet. The arms themselves do not widen the extent.
void PlanPainter::DrawLoci(double armLength) {
    const std::string span = SvgNumber(2 * armLength);
    for (auto& [element, at] : fLoci) {
        // Positions are kept with y up and negated here: a locus at (10,5) with arms of 2 becomes
        // "M8,-5 h4 M10,-7 v4".
        const std::string d = "M" + SvgNumber(at.x - armLength) + "," + SvgNumber(-at.y) + " h" + span +
                              " M" + SvgNumber(at.x) + "," + SvgNumber(-at.y - armLength) + " v" + span;
        element.append_attribute("d") = d.c_str();
    }
}

void PlanPainter::SizeStrokes(double pixelsPerUnit) {
    for (Stroke& stroke : fStrokes) {
        // Dividing by the scale turns pixels into picture units: at 2 px per unit, 25 mils give
        // 2.4 / 2 = 1.2 units and 5 mils give 1 / 2 = 0.5. The scale must not be zero.
        if (stroke.weightMils)
            SetNumber(stroke.element, "stroke-width",
                      std::max(kThinnestPixels, *stroke.weightMils * kPixelsPerMil) / pixelsPerUnit);
        // Negative pen patterns are dash styles. The second argument is the length of one pixel in
        // picture units.
        if (stroke.penPattern < 0)
            stroke.element.append_attribute("stroke-dasharray") =
                DashArray(stroke.penPattern, 1 / pixelsPerUnit).c_str();
    }
}

// Texts are only ever enlarged, and each keeps its anchor point. Because `size` is in picture
// units, the caller has to know the picture's scale first.
void PlanPainter::KeepTextsReadable(double size) {
    for (pugi::xml_node text : fTexts)
        if (pugi::xml_attribute fontSize = text.attribute("font-size"); fontSize.as_double() < size)
            fontSize.set_value(SvgNumber(size).c_str());
}

void PlanPainter::DrawMembers(const HostObject& container, const TransformMatrix& placement,
                              pugi::xml_node parent) {
    const ShownContents contents(container, placement, PictureView::Plan, fSymbols.PageScale());
    contents.ForEach([&](const HostObject& member) { Draw(member, contents.Placement(), parent); });
}

void PlanPainter::Draw(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent) {
    switch (object.kind) {
    case ObjectKinds::Group:
        DrawMembers(object, placement, Element(parent, "g", object));
        return;
    case ObjectKinds::SymbolInstance: {
        pugi::xml_node group = Element(parent, "g", object);
        if (object.symbolDefinition)
            group.append_attribute("data-symbol") = SvgText(object.symbolDefinition->name).c_str();
        // Placed from where the instance stands, before the walk enters it.
        const ShownContents contents(object, placement, PictureView::Plan, fSymbols.PageScale());
        // `inside` lives until the loop ends, so the members are drawn while the walk is in this
        // instance. If Enter yields nothing, the group stays without contents.
        if (const auto inside = fSymbols.Enter(object))
            contents.ForEach([&](const HostObject& member) { Draw(member, contents.Placement(), group); });
        return;
    }
    case ObjectKinds::Parametric: {
        pugi::xml_node group = Element(parent, "g", object);
        group.append_attribute("data-type") = SvgText(object.universalName).c_str();
        DrawMembers(object, placement, group);
        return;
    }
    case ObjectKinds::ExtrudeAlongPath:
        // The first member is the path, and no other member is drawn. It takes the placement as it
        // came, without the object's own matrix.
        if (object.firstMember)
            Draw(*object.firstMember, placement, Element(parent, "g", object));
        return;
    case ObjectKinds::Extrude: // seen from above: its outline
        DrawMembers(object, placement, Element(parent, "g", object));
        return;
    case ObjectKinds::Wall: // its outline, then the objects of its breaks over it
        // SVG paints later elements over earlier ones, so this order matters. A wall gets no group
        // of its own: its outline and the break objects are siblings in `parent`.
        DrawOutlines(object, placement, parent);
        DrawMembers(object, placement, parent);
        return;
    case ObjectKinds::Text:
        DrawText(object, placement, parent);
        return;
    case ObjectKinds::Locus:
    case ObjectKinds::Locus2D:
        // A locus stands at the origin of its own matrix. Its position joins the extent now, but
        // its cross has to wait for DrawLoci, since the arm length follows from that extent.
        fLoci.emplace_back(Element(parent, "path", object),
                           InPicture(Apply(Compose(placement, object.matrix), {})));
        return;
    default:
        DrawOutlines(object, placement, parent);
    }
}

void PlanPainter::DrawOutlines(const HostObject& object, const TransformMatrix& placement,
                               pugi::xml_node parent) {
    const std::vector<PlanOutline> outlines = PlanOutlines(object);
    // Returning before Element is called keeps an object without outlines from leaving an empty
    // element or adding its class to the classes used.
    if (outlines.empty())
        return;
    const TransformMatrix matrix = Compose(placement, object.matrix);
    // One closed outline is enough for the whole element to count as closed, which allows a fill
    // and rules out arrows.
    const bool closed =
        std::ranges::any_of(outlines, [](const PlanOutline& outline) { return outline.closed; });
    pugi::xml_node element;
    if (outlines.size() == 1) {
        std::string points;
        for (const WorldPt3& point : outlines.front().points)
            points += (points.empty() ? "" : " ") + Placed(matrix, point);
        element = Element(parent, closed ? "polygon" : "polyline", object);
        element.append_attribute("points") = points.c_str();
    } else {
        // Several outlines share one path, so that holes can be cut from the fill and the object
        // remains a single element.
        std::string d;
        for (const PlanOutline& outline : outlines) {
            for (size_t i = 0; i < outline.points.size(); ++i)
                d += (d.empty() ? "" : " ") + std::string(i == 0 ? "M" : "L") +
                     Placed(matrix, outline.points[i]);
            if (outline.closed)
                d += " Z";
        }
        element = Element(parent, "path", object);
        element.append_attribute("d") = d.c_str();
        // With even-odd a hole is cut whichever way it winds: a point inside it lies within two
        // outlines, an even number, and is not filled.
        element.append_attribute("fill-rule") = "evenodd";
    }
    const PlanAttributes shown =
        PlanAttributesOf(fDocument, object, DrawnClass(fDocument, object), fLayerOrdinal);
    // This has to follow Element, whose stroke it may replace with "none".
    PaintOutline(element, shown, closed);
    // Lines with neither a weight nor dashes are not listed and keep the picture's thin line.
    if (shown.lineWeightMils || shown.penPattern < 0)
        fStrokes.push_back({element, shown.lineWeightMils, shown.penPattern});
}

void PlanPainter::DrawText(const HostObject& object, const TransformMatrix& placement,
                           pugi::xml_node parent) {
    const TransformMatrix matrix = Compose(placement, object.matrix);
    const WorldPt3 origin = object.points.empty() ? WorldPt3{} : object.points.front();
    const double size = TextSizeOf(object);
    const TXString shown = ShownText(object, fSymbols.Instance());
    const double pageScale = fSymbols.PageScale();
    // SVG places a text by the baseline of its first row; the vertical alignment places that about the
    // origin.
    const double baseline = FirstBaselineAboveOrigin(object, shown, pageScale);
    // The baseline offset is added before the matrix is applied, so that it turns and scales with
    // the text.
    const WorldPt at = InPicture(Apply(matrix, {origin.x, origin.y + baseline, origin.z}));
    // The picture's bounds hold the text's characters, not only its origin.
    if (const WorldRect block = TextExtent(object, shown, pageScale); !block.IsEmpty())
        for (const double x : {block.left, block.right})
            for (const double y : {block.top, block.bottom})
                InPicture(Apply(matrix, {x, y, origin.z}));

    pugi::xml_node element = Element(parent, "text", object);
    element.append_attribute("x") = SvgNumber(at.x).c_str();
    element.append_attribute("y") = SvgNumber(-at.y).c_str();
    // Points on paper; where the text stands they measure as much times the page scale, and a scaled
    // symbol's texts (a page-based one's among them) grow with its y axis.
    const double grown = std::hypot(matrix.v[1][0], matrix.v[1][1], matrix.v[1][2]);
    // A 12 pt text at page scale 50, with no symbol or frame scaling, measures 12 × 25.4 / 72 ×
    // 50, about 211.7 units. The frame's scale has to be included because the positions are scaled
    // by it too.
    element.append_attribute("font-size") =
        SvgNumber(size * grown * kMillimetresPerPoint * pageScale * fFrame.scale).c_str();
    element.append_attribute("text-anchor") = object.textJustification == 2   ? "middle"
                                              : object.textJustification == 3 ? "end"
                                                                              : "start";
    // Letters are painted by their fill; a stroke would thicken them. The pen colour must be
    // copied before the stroke is cleared.
    element.append_attribute("fill") = element.attribute("stroke").value();
    element.attribute("stroke").set_value("none");
    fTexts.push_back(element);
    // Counter-clockwise in the world is clockwise with y down.
    const double angle = Degrees(std::atan2(matrix.v[0][1], matrix.v[0][0]));
    if (std::abs(angle) > 1e-9) {
        // The turn is about the text's own anchor, so x and y stay valid: a text at 30 degrees
        // gets a rotation of -30 around that point.
        const std::string rotate =
            "rotate(" + SvgNumber(-angle) + " " + SvgNumber(at.x) + " " + SvgNumber(-at.y) + ")";
        element.append_attribute("transform") = rotate.c_str();
    }
    element.text().set(SvgText(shown).c_str());
}

pugi::xml_node PlanPainter::Element(pugi::xml_node parent, const char* tag, const HostObject& object) {
    pugi::xml_node element = parent.append_child(tag);
    const InternalIndex classIndex = DescribeObject(element, fDocument, object);
    // Groups paint nothing themselves, so they neither count as a use of their class nor get a
    // stroke. The tag is compared as a string_view because comparing the bare pointers would
    // compare addresses.
    if (std::string_view(tag) != "g") {
        fClasses.insert(classIndex);
        element.append_attribute("stroke") =
            PlanAttributesOf(fDocument, object, classIndex, fLayerOrdinal).pen.c_str();
    }
    return element;
}

std::string PlanPainter::Placed(const TransformMatrix& placement, const WorldPt3& point) {
    const WorldPt at = InPicture(Apply(placement, point));
    return SvgNumber(at.x) + "," + SvgNumber(-at.y);
}

// Besides converting, this records the point in the extent. DrawText calls it for the corners of
// its text block for that effect alone.
WorldPt PlanPainter::InPicture(const WorldPt3& world) {
    const WorldPt3 placed = fFrame.Place(world);
    const WorldPt at{placed.x, placed.y};
    // A coordinate that is infinite or not a number would spoil the bounds for the whole picture,
    // so such a point is returned without being recorded.
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return at;
    // The first point sets all four sides, so that the extent does not reach back to a default
    // position where nothing was drawn.
    if (fExtent.IsEmpty())
        fExtent = {at.x, at.y, at.x, at.y};
    fExtent = {std::min(fExtent.left, at.x), std::max(fExtent.top, at.y), std::max(fExtent.right, at.x),
               std::min(fExtent.bottom, at.y)};
    return at;
}

} // namespace Standin
