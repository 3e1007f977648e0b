/*
 * Implements polygons, lists of polygons and the merge, subtract and offset operations on them by
 * way of the Clipper library. An operation turns its input into integer paths with Area, lets the
 * library work out a tree of outlines and holes, and writes that tree back as polygons with
 * AddPieces. Lists hold copies of their own, one reference each, and results go only into lists of
 * the class defined here. Contour 0 of a polygon is its outline and the later ones are holes, an
 * order that both directions of the conversion rely on.
 */
#include "standin/geometry/PolygonServices.h"

#include "standin/application/CountedObject.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace Standin {

namespace {

using namespace VazavaZerev::Math;

template <class Interface> using Counted = CountedObject<Interface, PolygonServices>;

using Contour = std::vector<WorldPt>;

class PolyDef : public Counted<IPolyDef> {
public:
    using CountedObject::CountedObject;

    void Clear() override { fContours.clear(); }
    void AddContour() override { fContours.emplace_back(); }
    void AddVertex(const WorldPt& vertex) override {
        // A vertex added before any contour opens the first one, so callers with a single outline
        // can leave out AddContour.
        if (fContours.empty())
            fContours.emplace_back();
        fContours.back().push_back(vertex);
    }
    size_t GetContourCount() override { return fContours.size(); }
    size_t GetVertexCount(size_t contour) override {
        return contour < fContours.size() ? fContours[contour].size() : 0;
    }
    WorldPt GetVertex(size_t contour, size_t index) override {
        if (contour >= fContours.size() || index >= fContours[contour].size())
            return {};
        return fContours[contour][index];
    }
    void CopyFrom(IPolyDef* other) override {
        if (!other || other == this)
            return;
        // Read through the interface into a separate vector first, so any implementation can be
        // the source and the old contours stay until the copy is complete.
        std::vector<Contour> copy(other->GetContourCount());
        for (size_t contour = 0; contour < copy.size(); ++contour)
            for (size_t index = 0; index < other->GetVertexCount(contour); ++index)
                copy[contour].push_back(other->GetVertex(contour, index));
        fContours = std::move(copy);
    }

private:
    std::vector<Contour> fContours;
};

class PolyDefList : public Counted<IPolyDefList> {
public:
    using CountedObject::CountedObject;
    ~PolyDefList() override { Clear(); }

    // Stores a copy, so later changes to the caller's polygon do not reach the list, and the
    // caller keeps its own reference to release.
    void AddPolygon(IPolyDef* polygon) override {
        if (!polygon)
            return;
        auto* entry = new PolyDef(fService);
        entry->CopyFrom(polygon);
        fEntries.push_back(entry);
    }
    size_t GetCount() override { return fEntries.size(); }
    // No reference is added for the caller: the pointer is borrowed from the list, whose Clear
    // gives up the list's reference.
    IPolyDef* GetPolygonAt(size_t index) override {
        return index < fEntries.size() ? fEntries[index] : nullptr;
    }

    void Clear() {
        for (PolyDef* entry : fEntries)
            entry->Release();
        fEntries.clear();
    }

private:
    std::vector<PolyDef*> fEntries; // one reference each
};

// The library works on integer coordinates: document units scaled by this factor.
constexpr double kScale = 1e4;
// Scaled, this is 1e16, well within the library's 64-bit range of about 4.6e18. The scale keeps
// four decimals: 12.34567 becomes 123457 and comes back as 12.3457.
constexpr double kLargestCoordinate = 1e12;

// The contours of the polygon as library paths: the outline counter-clockwise, the holes clockwise, so that
// the non-zero rule fills the area between them. Contours of fewer than three vertices and polygons with a
// coordinate beyond the drawing's world take no part.
ClipperLib::Paths Area(IPolyDef& polygon) {
    ClipperLib::Paths paths;
    for (size_t contour = 0; contour < polygon.GetContourCount(); ++contour) {
        ClipperLib::Path path;
        for (size_t index = 0; index < polygon.GetVertexCount(contour); ++index) {
            const WorldPt vertex = polygon.GetVertex(contour, index);
            // Negated so that a coordinate that is not a number also drops the whole polygon,
            // before llround would meet it.
            if (!(std::abs(vertex.x) <= kLargestCoordinate && std::abs(vertex.y) <= kLargestCoordinate))
                return {};
            path.emplace_back(std::llround(vertex.x * kScale), std::llround(vertex.y * kScale));
        }
        if (path.size() < 3) {
            // Without an outline the holes bound nothing, so the polygon is dropped; a degenerate
            // hole is merely skipped.
            if (contour == 0)
                return {};
            continue;
        }
        // Orientation is true for a counter-clockwise path, wanted for contour 0 only. Inside a
        // hole the windings then add up to 1 - 1 = 0, which the non-zero rule leaves empty.
        if (ClipperLib::Orientation(path) != (contour == 0))
            ClipperLib::ReversePath(path);
        paths.push_back(std::move(path));
    }
    return paths;
}

void AddContour(IPolyDef& polygon, const ClipperLib::Path& path) {
    polygon.AddContour();
    for (const ClipperLib::IntPoint& point : path)
        polygon.AddVertex({double(point.X) / kScale, double(point.Y) / kScale});
}

// Every outer outline of the tree with its holes, as one polygon each, appended to the list; the islands
// inside holes are pieces of their own.
void AddPieces(PolygonServices& service, const ClipperLib::PolyNode& node, IPolyDefList& list) {
    for (const ClipperLib::PolyNode* child : node.Childs) {
        // Levels of the tree alternate between outlines and holes. A hole was already written with
        // its outline, so only the islands in it are still to be visited: a ring with an island
        // inside gives two polygons, the ring first.
        if (child->IsHole()) {
            AddPieces(service, *child, list);
            continue;
        }
        auto* piece = new PolyDef(service);
        AddContour(*piece, child->Contour);
        for (const ClipperLib::PolyNode* hole : child->Childs)
            AddContour(*piece, hole->Contour);
        list.AddPolygon(piece);
        // The list has taken its copy, so the reference from new is given up here.
        piece->Release();
        AddPieces(service, *child, list);
    }
}

ClipperLib::PolyTree Boolean(ClipperLib::ClipType operation, const ClipperLib::Paths& subjects,
                             const ClipperLib::Paths& clips) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subjects, ClipperLib::ptSubject, true);
    clipper.AddPaths(clips, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(operation, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return tree;
}

// The list's own entries are PolyDefList's; lists made by another host are refused.
PolyDefList* OwnList(IPolyDefList* list) {
    // Gives null for a null list too, so the callers' one test covers both cases.
    return dynamic_cast<PolyDefList*>(list);
}

class PolygonOperations : public Counted<IPolygonOperations> {
public:
    using CountedObject::CountedObject;

    VCOMError MergePolygons(IPolyDefList* list) override {
        PolyDefList* own = OwnList(list);
        if (!own)
            return kVCOMError_Failed;
        // All polygons go in as subjects of one union. Where one polygon covers another's hole the
        // windings are 0 + 1, so that part of the hole is filled. The paths must be gathered
        // before Clear, which releases the polygons they are read from.
        ClipperLib::Paths paths;
        for (size_t index = 0; index < own->GetCount(); ++index)
            for (ClipperLib::Path& path : Area(*own->GetPolygonAt(index)))
                paths.push_back(std::move(path));
        const ClipperLib::PolyTree tree = Boolean(ClipperLib::ctUnion, paths, {});
        own->Clear();
        AddPieces(fService, tree, *own);
        return kVCOMError_NoError;
    }

    // Fails, with the result left empty, where the two share no area, as when they only touch. A
    // cut that covers the whole polygon succeeds with an empty list.
    VCOMError SubtractPolygon(IPolyDef* from, IPolyDef* cut, IPolyDefList* result) override {
        PolyDefList* own = OwnList(result);
        if (!from || !cut || !own)
            return kVCOMError_Failed;
        own->Clear();
        const ClipperLib::Paths subject = Area(*from);
        const ClipperLib::Paths clip = Area(*cut);
        ClipperLib::Paths common;
        ClipperLib::PolyTreeToPaths(Boolean(ClipperLib::ctIntersection, subject, clip), common);
        double cutArea = 0;
        // Areas are signed, holes counting as negative: a shared square of 10 by 10 with a hole of
        // 4 by 4 comes to 100 - 16 = 84, before scaling.
        for (const ClipperLib::Path& path : common)
            cutArea += ClipperLib::Area(path);
        if (!(cutArea > 0))
            return kVCOMError_Failed;
        AddPieces(fService, Boolean(ClipperLib::ctDifference, subject, clip), *own);
        return kVCOMError_NoError;
    }

    // A positive distance grows the polygon and a negative one shrinks it. Shrinking to nothing,
    // such as a square of side 100 by -60, counts as failure.
    VCOMError OffsetPolygon(IPolyDef* polygon, double distance, IPolyDefList* result) override {
        PolyDefList* own = OwnList(result);
        if (!polygon || !own || !(std::abs(distance) <= kLargestCoordinate))
            return kVCOMError_Failed;
        own->Clear();
        ClipperLib::ClipperOffset offset;
        // Mitred joins keep right angles sharp; corners beyond the library's default miter limit
        // are cut off square.
        offset.AddPaths(Area(*polygon), ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::PolyTree tree;
        offset.Execute(tree, distance * kScale);
        AddPieces(fService, tree, *own);
        return own->GetCount() > 0 ? kVCOMError_NoError : kVCOMError_Failed;
    }
};

} // namespace

// The objects go on using this service after the call, a list for instance to make its entries, so
// it must outlive them.
IVWUnknown* PolygonServices::MakeInterface(const VWIID& iid) {
    if (iid == IID_PolyDef)
        return new PolyDef(*this);
    if (iid == IID_PolyDefList)
        return new PolyDefList(*this);
    if (iid == IID_PolygonOperations)
        return new PolygonOperations(*this);
    return nullptr;
}

} // namespace Standin
