#include "standin/plan/PlanPainter.h"

#include "host/SDKGeometry.h"
#include "standin/document/Placement.h"
#include "standin/plan/PlanOutlines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace Standin {

namespace {

constexpr int16_t kTextSizeVariable = 17;
constexpr double kDefaultTextSize = 12;
// Text sizes are in points; drawings are in millimetres.
constexpr double kMillimetresPerPoint = 25.4 / 72;
constexpr const char* kClosedFillOpacity = "0.15";

const char* KindName(ObjectKind kind) {
    switch (kind) {
    case ObjectKinds::Line:
        return "line";
    case ObjectKinds::Rectangle:
        return "rectangle";
    case ObjectKinds::RoundedRectangle:
        return "rounded-rectangle";
    case ObjectKinds::Oval:
        return "oval";
    case ObjectKinds::Arc:
        return "arc";
    case ObjectKinds::Polygon:
        return "polygon";
    case ObjectKinds::Polyline:
        return "polyline";
    case ObjectKinds::Polygon3D:
        return "polygon-3d";
    case ObjectKinds::NurbsCurve:
        return "nurbs-curve";
    case ObjectKinds::LoftSurface:
        return "loft-surface";
    case ObjectKinds::Text:
        return "text";
    case ObjectKinds::Locus:
    case ObjectKinds::Locus2D:
        return "locus";
    case ObjectKinds::Group:
        return "group";
    case ObjectKinds::SymbolInstance:
        return "symbol";
    case ObjectKinds::Parametric:
        return "plug-in-object";
    case ObjectKinds::ExtrudeAlongPath:
    case ObjectKinds::Extrude:
        return "extrusion";
    default:
        return "object";
    }
}

// One channel of a colour of hue (degrees), saturation and lightness, by the usual HSL formula.
int Channel(double hue, double saturation, double lightness, double n) {
    const double k = std::fmod(n + hue / 30, 12);
    const double a = saturation * std::min(lightness, 1 - lightness);
    const double value = lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    return int(std::lround(value * 255));
}

// Objects that exist in the model only: loci in space, 3D polygons, extrusions, loft surfaces, and groups of
// nothing else.
bool IsModelOnly(const HostObject& object) {
    switch (object.kind) {
    case ObjectKinds::Locus:
    case ObjectKinds::Polygon3D:
    case ObjectKinds::ExtrudeAlongPath:
    case ObjectKinds::Extrude:
    case ObjectKinds::LoftSurface:
        return true;
    case ObjectKinds::Group:
        for (const HostObject* member = object.firstMember; member; member = member->next)
            if (!IsModelOnly(*member))
                return false;
        return object.firstMember != nullptr;
    default:
        return false;
    }
}

// A plug-in object that draws plan graphics (beyond loci of the plan) shows them in plan and not its model.
bool HasPlanGraphics(const HostObject& object) {
    for (const HostObject* member = object.firstMember; member; member = member->next)
        if (member->role == MemberRole::None && member->kind != ObjectKinds::Locus2D && !IsModelOnly(*member))
            return true;
    return false;
}

double Degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

} // namespace

std::string SvgNumber(double value) {
    // Rounding to 1e-6 matters only where a double still holds such digits.
    double rounded = std::abs(value) < 1e9 ? std::round(value * 1e6) / 1e6 : value;
    if (rounded == 0 || !std::isfinite(rounded))
        rounded = 0;
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, rounded).ptr;
    return std::string(buffer, end);
}

std::string SvgText(const TXString& text) {
    std::u16string shown = text.GetU16();
    for (char16_t& c : shown)
        if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0xFFFE || c == 0xFFFF)
            c = 0xFFFD;
    return TXString(std::move(shown)).GetStdString();
}

std::string PlanColour(InternalIndex classIndex) {
    if (classIndex <= 0)
        return "#000000";
    constexpr double kGoldenAngle = 137.508;
    const double hue = std::fmod(classIndex * kGoldenAngle, 360);
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", Channel(hue, 0.65, 0.4, 0),
                  Channel(hue, 0.65, 0.4, 8), Channel(hue, 0.65, 0.4, 4));
    return buffer;
}

void PlanPainter::DrawLayer(const HostObject& layer, pugi::xml_node parent) {
    pugi::xml_node group = parent.append_child("g");
    group.append_attribute("data-layer") = SvgText(layer.name).c_str();
    group.append_attribute("data-elevation") = SvgNumber(layer.layer.elevation).c_str();
    fLayerScale = layer.layer.scale;
    for (const HostObject* member = layer.firstMember; member; member = member->next) {
        fSymbols = SymbolWalk{};
        Draw(*member, TransformMatrix{}, group);
    }
}

void PlanPainter::DrawLoci(double armLength) {
    const std::string span = SvgNumber(2 * armLength);
    for (auto& [element, at] : fLoci) {
        const std::string d = "M" + SvgNumber(at.x - armLength) + "," + SvgNumber(-at.y) + " h" + span +
                              " M" + SvgNumber(at.x) + "," + SvgNumber(-at.y - armLength) + " v" + span;
        element.append_attribute("d") = d.c_str();
    }
}

void PlanPainter::DrawMembers(const HostObject* container, const TransformMatrix& placement,
                              pugi::xml_node parent, bool contentsOnly) {
    const bool planOnly = contentsOnly && container && HasPlanGraphics(*container);
    for (const HostObject* member = container ? container->firstMember : nullptr; member;
         member = member->next) {
        const bool contents = member->role == MemberRole::None && !(planOnly && IsModelOnly(*member));
        // A plug-in object's selection group shows while the object is selected.
        const bool selectionShown = member->role == MemberRole::SelectionGroup && container->selected;
        if (!contentsOnly || contents || selectionShown)
            Draw(*member, placement, parent);
    }
}

void PlanPainter::Draw(const HostObject& object, const TransformMatrix& placement, pugi::xml_node parent) {
    switch (object.kind) {
    case ObjectKinds::Group:
        DrawMembers(&object, placement, Element(parent, "g", object), false);
        return;
    case ObjectKinds::SymbolInstance: {
        pugi::xml_node group = Element(parent, "g", object);
        if (object.symbolDefinition)
            group.append_attribute("data-symbol") = SvgText(object.symbolDefinition->name).c_str();
        if (const auto inside = fSymbols.Enter())
            DrawMembers(object.symbolDefinition, Compose(placement, object.matrix), group, false);
        return;
    }
    case ObjectKinds::Parametric: {
        pugi::xml_node group = Element(parent, "g", object);
        group.append_attribute("data-type") = SvgText(object.universalName).c_str();
        DrawMembers(&object, Compose(placement, object.matrix), group, true);
        return;
    }
    case ObjectKinds::ExtrudeAlongPath:
        if (object.firstMember)
            Draw(*object.firstMember, placement, Element(parent, "g", object));
        return;
    case ObjectKinds::Extrude: // seen from above: its outline
        DrawMembers(&object, Compose(placement, object.matrix), Element(parent, "g", object), false);
        return;
    case ObjectKinds::Text:
        DrawText(object, placement, parent);
        return;
    case ObjectKinds::Locus:
    case ObjectKinds::Locus2D:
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
    if (outlines.empty())
        return;
    const TransformMatrix matrix = Compose(placement, object.matrix);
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
        element.append_attribute("fill-rule") = "evenodd";
    }
    // An outline drawn without fill (fill pattern 0) stays open to what lies below; without pen (pen
    // pattern 0) only its fill shows.
    const bool filled = closed && object.fillPattern != 0;
    element.append_attribute("fill") = filled ? element.attribute("stroke").value() : "none";
    if (filled)
        element.append_attribute("fill-opacity") = kClosedFillOpacity;
    if (object.penPattern == 0)
        element.attribute("stroke").set_value("none");
    const std::string arrow = std::string("url(#") + kArrowMarker + ")";
    if (!closed && object.beginMarker.visible)
        element.append_attribute("marker-start") = arrow.c_str();
    if (!closed && object.endMarker.visible)
        element.append_attribute("marker-end") = arrow.c_str();
}

void PlanPainter::DrawText(const HostObject& object, const TransformMatrix& placement,
                           pugi::xml_node parent) {
    const TransformMatrix matrix = Compose(placement, object.matrix);
    const WorldPt3 origin = object.points.empty() ? WorldPt3{} : object.points.front();
    double size = kDefaultTextSize;
    if (const auto found = object.variables.find(kTextSizeVariable); found != object.variables.end())
        found->second.GetReal(size);
    const WorldPt at = InPicture(Apply(matrix, origin));

    pugi::xml_node element = Element(parent, "text", object);
    element.append_attribute("x") = SvgNumber(at.x).c_str();
    element.append_attribute("y") = SvgNumber(-at.y).c_str();
    // Points on paper; on the layer they measure as much times its scale.
    element.append_attribute("font-size") =
        SvgNumber(size * kMillimetresPerPoint * fLayerScale * fFrame.scale).c_str();
    element.append_attribute("text-anchor") = object.textJustification == 2   ? "middle"
                                              : object.textJustification == 3 ? "end"
                                                                              : "start";
    element.append_attribute("fill") = element.attribute("stroke").value();
    element.attribute("stroke").set_value("none");
    // Counter-clockwise in the world is clockwise with y down.
    const double angle = Degrees(std::atan2(matrix.v[0][1], matrix.v[0][0]));
    if (std::abs(angle) > 1e-9) {
        const std::string rotate =
            "rotate(" + SvgNumber(-angle) + " " + SvgNumber(at.x) + " " + SvgNumber(-at.y) + ")";
        element.append_attribute("transform") = rotate.c_str();
    }
    element.text().set(SvgText(object.text).c_str());
}

pugi::xml_node PlanPainter::Element(pugi::xml_node parent, const char* tag, const HostObject& object) {
    const ClassEntry* entry = fDocument.Classes().Get(object.classIndex);
    const InternalIndex classIndex = entry ? object.classIndex : ClassList::kNone;
    pugi::xml_node element = parent.append_child(tag);
    element.append_attribute("data-kind") = KindName(object.kind);
    element.append_attribute("data-class") = SvgText(fDocument.Classes().Get(classIndex)->name).c_str();
    if (!object.name.IsEmpty())
        element.append_attribute("data-name") = SvgText(object.name).c_str();
    if (std::string_view(tag) != "g") {
        fClasses.insert(classIndex);
        element.append_attribute("stroke") = PlanColour(classIndex).c_str();
    }
    return element;
}

std::string PlanPainter::Placed(const TransformMatrix& placement, const WorldPt3& point) {
    const WorldPt at = InPicture(Apply(placement, point));
    return SvgNumber(at.x) + "," + SvgNumber(-at.y);
}

WorldPt PlanPainter::InPicture(const WorldPt3& world) {
    // Scaled before the difference, which then stays finite however far apart the two are.
    const WorldPt at{world.x * fFrame.scale - fFrame.origin.x * fFrame.scale,
                     world.y * fFrame.scale - fFrame.origin.y * fFrame.scale};
    if (!std::isfinite(at.x) || !std::isfinite(at.y))
        return at;
    if (fExtent.IsEmpty())
        fExtent = {at.x, at.y, at.x, at.y};
    fExtent = {std::min(fExtent.left, at.x), std::max(fExtent.top, at.y), std::max(fExtent.right, at.x),
               std::min(fExtent.bottom, at.y)};
    return at;
}

} // namespace Standin
