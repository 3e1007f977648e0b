#include "standin/plan/ModelSvg.h"

#include "standin/plan/DepthOrder.h"
#include "standin/plan/FacingOut.h"
#include "standin/plan/ModelScene.h"
#include "standin/plan/PictureColours.h"
#include "standin/plan/PictureElement.h"
#include "standin/plan/PictureFrame.h"
#include "standin/plan/PicturePage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <unordered_map>

namespace Standin {

namespace {

// The view's axes in the world: to the right, up on the page, and away from the viewer.
const double kRoot2 = std::sqrt(2.0);
const double kRoot3 = std::sqrt(3.0);
const double kRoot6 = std::sqrt(6.0);
// Towards the light: from the upper left of the view, more from the south than the west, so that the three
// faces of a box that the view shows (top, south, west) get three shades.
const WorldPt3 kTowardsLight{-1 / std::sqrt(14.0), -2 / std::sqrt(14.0), 3 / std::sqrt(14.0)};
constexpr double kAmbient = 0.35; // the shade of a face edge-on to the light
constexpr double kTint = 0.45;    // how far a face's fill lies from its pen towards white
constexpr const char* kNote = "No 3D objects on the visible design layers";

struct ProjectedFace {
    const SceneFace* face = nullptr;
    std::vector<std::vector<WorldPt>> rings; // on the page, y up
    ViewedOutline viewed;                    // the outer ring on the page, with each point's depth
    double shade = 1;                        // 0 to 1
};

bool IsFinite(const WorldPt& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// The face as the view shows it, its points placed in the frame first; false when a number is not finite.
bool Project(const SceneFace& face, const PictureFrame& frame, ProjectedFace& projected) {
    projected.face = &face;
    std::vector<WorldPt3> outline;
    for (const std::vector<WorldPt3>& ring : face.face.rings) {
        projected.rings.emplace_back();
        for (const WorldPt3& world : ring) {
            const WorldPt3 at = frame.Place(world);
            const WorldPt onPage{(at.x - at.y) / kRoot2, (at.x + at.y + 2 * at.z) / kRoot6};
            if (!IsFinite(onPage))
                return false;
            projected.rings.back().push_back(onPage);
            if (projected.rings.size() == 1) {
                outline.push_back(at);
                const double depth = (at.x + at.y - at.z) / kRoot3; // greater farther from the viewer
                if (!std::isfinite(depth))
                    return false;
                projected.viewed.push_back({onPage.x, onPage.y, depth});
            }
        }
    }
    if (outline.empty())
        return false;
    const WorldPt3 normal = UnitNormal(outline);
    const double facing =
        normal.x * kTowardsLight.x + normal.y * kTowardsLight.y + normal.z * kTowardsLight.z;
    projected.shade = kAmbient + (1 - kAmbient) * std::abs(facing);
    return true;
}

// The piece of a face cut along another face's plane, drawn as the face is.
ProjectedFace Part(const ProjectedFace& face, const ViewedOutline& piece) {
    ProjectedFace part = face;
    part.rings = {{}};
    for (const WorldPt3& point : piece)
        part.rings.front().push_back({point.x, point.y});
    return part;
}

void AppendPagePoints(std::string& text, const std::vector<WorldPt>& ring) {
    for (size_t i = 0; i < ring.size(); ++i) {
        if (i > 0)
            text += ' ';
        AppendSvgNumber(text, ring[i].x);
        text += ',';
        AppendSvgNumber(text, -ring[i].y);
    }
}

// What the faces of an object carry besides their points and fill, worked out once for each object, owner and
// layer: the object's description and owner, kept as the attributes of a node of their own to be copied onto
// each face, and the pen.
class FaceLooks {
public:
    struct Look {
        pugi::xml_node described;
        Rgb pen;
        std::string stroke;
    };

    const Look& Of(const Document& document, const SceneFace& face) {
        const auto [at, added] = fLooks.try_emplace({face.object, face.owner, face.layerOrdinal});
        Look& look = at->second;
        if (added) {
            look.described = fScratch.append_child("face");
            DescribeObject(look.described, document, *face.object);
            if (face.owner && !face.owner->name.IsEmpty())
                look.described.append_attribute("data-owner") = SvgText(face.owner->name).c_str();
            look.pen = ShownPenRgb(document, face.classIndex, face.layerOrdinal);
            look.stroke = Hex(look.pen);
        }
        return look;
    }

private:
    using Key = std::tuple<const HostObject*, const HostObject*, int>;
    struct KeyHash {
        size_t operator()(const Key& key) const {
            const auto& [object, owner, layer] = key;
            return std::hash<const void*>()(object) * 31 + std::hash<const void*>()(owner) * 7 +
                   size_t(layer);
        }
    };

    pugi::xml_document fScratch;
    std::unordered_map<Key, Look, KeyHash> fLooks;
};

void DrawFace(const Document& document, FaceLooks& looks, const ProjectedFace& projected,
              pugi::xml_node drawing) {
    const SceneFace& face = *projected.face;
    const bool holed = projected.rings.size() > 1;
    pugi::xml_node element = drawing.append_child(!face.face.closed ? "polyline"
                                                  : holed           ? "path"
                                                                    : "polygon");
    const FaceLooks::Look& look = looks.Of(document, face);
    for (const pugi::xml_attribute& attribute : look.described.attributes())
        element.append_copy(attribute);
    std::string points;
    if (holed) {
        for (const std::vector<WorldPt>& ring : projected.rings) {
            points += points.empty() ? "M" : " M";
            AppendPagePoints(points, ring);
            points += " Z";
        }
        element.append_attribute("d") = points.c_str();
        element.append_attribute("fill-rule") = "evenodd";
    } else {
        AppendPagePoints(points, projected.rings.front());
        element.append_attribute("points") = points.c_str();
    }
    const Rgb& pen = look.pen;
    const auto lit = [&projected](double channel) {
        return (channel + (1 - channel) * kTint) * projected.shade;
    };
    element.append_attribute("fill") =
        face.face.closed ? Hex({lit(pen.red), lit(pen.green), lit(pen.blue)}).c_str() : "none";
    element.append_attribute("stroke") = look.stroke.c_str();
}

WorldRect PageExtent(const std::vector<ProjectedFace>& faces) {
    WorldRect extent;
    for (const ProjectedFace& face : faces)
        for (const std::vector<WorldPt>& ring : face.rings)
            for (const WorldPt& point : ring) {
                if (extent.IsEmpty())
                    extent = {point.x, point.y, point.x, point.y};
                extent = {std::min(extent.left, point.x), std::max(extent.top, point.y),
                          std::max(extent.right, point.x), std::min(extent.bottom, point.y)};
            }
    return extent;
}

void AddNote(pugi::xml_node root, double x, double y) {
    pugi::xml_node note = root.append_child("text");
    note.append_attribute("id") = "note";
    SetNumber(note, "x", x);
    SetNumber(note, "y", y);
    note.append_attribute("text-anchor") = "middle";
    note.append_attribute("font-family") = "sans-serif";
    note.append_attribute("font-size") = "16";
    note.text().set(kNote);
}

} // namespace

void BuildModelSvg(const Document& document, pugi::xml_document& svg) {
    PicturePage page(svg, "model");
    const ModelScene scene(document);
    const PictureFrame frame = FrameFor(scene.Extent());
    std::vector<ProjectedFace> faces;
    faces.reserve(scene.Faces().size());
    for (const SceneFace& face : scene.Faces())
        if (ProjectedFace projected; Project(face, frame, projected))
            faces.push_back(std::move(projected));
    std::vector<ViewedFace> viewed;
    viewed.reserve(faces.size());
    for (const ProjectedFace& face : faces)
        viewed.push_back({face.viewed, face.rings.size() == 1 && face.face->face.closed, // a line stays whole
                          face.face->body, face.face->face.ofSolid});

    const WorldRect area = ShownArea(PageExtent(faces));
    const double scale = page.Show(area);
    std::vector<int> piecesDrawn(faces.size(), 0);
    FaceLooks looks;
    for (const PaintedPiece& piece : PaintingOrder(viewed)) {
        if (piece.whole) {
            DrawFace(document, looks, faces[piece.face], page.Drawing());
            continue;
        }
        DrawFace(document, looks, Part(faces[piece.face], piece.outline), page.Drawing());
        SetNumber(page.Drawing().last_child(), "data-piece", ++piecesDrawn[piece.face]);
    }
    if (faces.empty())
        AddNote(page.Root(), (area.right - area.left) * scale / 2, (area.top - area.bottom) * scale / 2);
    page.AddLegend(document, faces.empty() ? std::vector<const HostObject*>{} : scene.Layers(),
                   faces.empty() ? std::set<InternalIndex>{} : scene.ClassesUsed());
}

bool SaveModelSvg(const Document& document, const std::string& path) {
    pugi::xml_document svg;
    BuildModelSvg(document, svg);
    return SavePicture(svg, path);
}

} // namespace Standin
