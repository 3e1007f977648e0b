// Removing the interior vertices of a path that add nothing to its shape and hold no slave, with the
// slaves' vertex numbers brought along.

#include "components/VWParametricPathObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <cmath>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr double kCollinearTolerance = 1e-7;

// The direction of the vector in degrees, 0 to 360.
double CalcAng360(const VWPoint2D& vector) {
    // `atan2` gives -180 to 180 degrees, so the negative half is turned once round: a vector
    // pointing straight down comes out as 270, not -90.
    const double degrees = MathUtils::Rad2Deg(std::atan2(vector.y, vector.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

// The vertices from `first` to `last` of the plan polygon are all of one kind.
bool OneVertexKind(MCObjectHandle poly, size_t first, size_t last) {
    EVertexType kind = EVertexType::Corner;
    gSDK->GetVertexType(poly, int32_t(first), kind);
    for (size_t i = first + 1; i <= last; ++i) {
        EVertexType other = EVertexType::Corner;
        gSDK->GetVertexType(poly, int32_t(i), other);
        if (other != kind)
            return false;
    }
    return true;
}

// Height 0 lets plan paths go through the same collinearity test as paths in space.
std::vector<VWPoint3D> PlanPoints(const VWPolygon2DObj& polygon) {
    std::vector<VWPoint3D> points;
    const VWPolygon2D plan = polygon.GetPolygon();
    for (const VWPoint2D& vertex : plan.GetVertices())
        points.push_back({vertex, 0});
    return points;
}

} // namespace

// A vertex beyond the filed lists counts as free, which is also the answer for every vertex while
// no slaves have been filed.
bool VWParametricPathObj::HasSlavesAt(size_t vertex) const {
    return vertex < fSlaves.size() && !fSlaves[vertex].empty();
}

// Goes by the index at which a slave was filed, not by its current parameter, and leaves `fSlaves`
// as it is. It can therefore run once for each removed vertex: with 1 and 3 removed, a slave filed
// at 4 goes to 3 and then to 2.
void VWParametricPathObj::LowerSlavesFrom(size_t vertex) {
    for (size_t filed = vertex; filed < fSlaves.size(); ++filed)
        for (const MCObjectHandle slave : fSlaves[filed]) {
            VWParametricObj wrapped(slave);
            wrapped.SetParamLong(fSettings.vertexParamName,
                                 wrapped.GetParamLong(fSettings.vertexParamName) - 1);
        }
}

void VWParametricPathObj::DetachSlavesFrom(size_t vertex) {
    for (size_t filed = vertex; filed < fSlaves.size(); ++filed)
        for (const MCObjectHandle slave : fSlaves[filed]) {
            VWParametricObj wrapped(slave);
            // Parameters and corrected flag are written before the reset, so that the slave
            // regenerates in its detached state.
            wrapped.SetParamLong(fSettings.vertexParamName, -1);
            wrapped.SetParamString(fSettings.idParamName, "");
            SetCorrected(slave);
            gSDK->ResetObject(slave);
        }
}

void VWParametricPathObj::DeleteVertices(MCObjectHandle working, const std::vector<size_t>& removed) {
    // Deleting from the end keeps the remaining indices valid. For 1 and 3, vertex 3 goes first
    // and 1 still means the same vertex; the other way round, 3 would already have become 2.
    for (auto r = removed.rbegin(); r != removed.rend(); ++r)
        gSDK->DeleteVertex(working, int32_t(*r));
    fVertexCount = uint64_t(gSDK->GetVertexCount(working));
}

void VWParametricPathObj::StorePath(MCObjectHandle path) {
    gSDK->SetCustomObjectPath(fObject, path);
}

// A NURBS path is judged in space, any other path on the plan copy, which alone carries the vertex
// kinds.
void VWParametricPathObj::CleanUpVertexes() {
    if (fIsNurbs)
        _CleanUpVertexes3D();
    else
        _CleanUpVertexes();
}

void VWParametricPathObj::_CleanUpVertexes() {
    if (!f2DPath || fVertexCount <= 2)
        return;
    const std::vector<VWPoint2D> v = f2DPath->GetPolygon().GetVertices();
    std::vector<size_t> removed;
    // Both directions start at the previous vertex, so they agree when the middle one lies on the
    // way to the next: (0, 0), (5, 0), (10, 0) gives 0 and 0. The kinds must match as well,
    // because in a polyline they shape the curve between the points.
    for (size_t i = 1; i + 1 < v.size(); ++i)
        if (!HasSlavesAt(i) && CalcAng360(v[i] - v[i - 1]) == CalcAng360(v[i + 1] - v[i - 1]) &&
            OneVertexKind(*f2DPath, i - 1, i + 1))
            removed.push_back(i);
    DeleteVertices(*f2DPath, removed);
    for (auto r = removed.rbegin(); r != removed.rend(); ++r)
        if (*r == removed.front())
            DetachSlavesFrom(*r);
        else
            LowerSlavesFrom(*r);
}

void VWParametricPathObj::_CleanUpVertexes3D() {
    if (!f3DPath || fVertexCount < 3)
        return;
    const std::vector<VWPoint3D> v = f3DPath->GetPolygon().GetVertices();
    std::vector<size_t> removed;
    for (size_t i = 1; i + 1 < v.size(); ++i)
        if (!HasSlavesAt(i) && VWPoint3D::ArePointsCollinear(v[i - 1], v[i], v[i + 1], kCollinearTolerance))
            removed.push_back(i);
    DeleteVertices(*f3DPath, removed);
    // Each removed vertex lowers the slaves behind it by one. When vertex 1 of three is removed, a
    // slave on vertex 2 ends up on vertex 1.
    for (auto r = removed.rbegin(); r != removed.rend(); ++r)
        LowerSlavesFrom(*r);
    StorePath(gSDK->ConvertToNurbs(*f3DPath, true));
}

void VWParametricPathObj::_CleanUpVertexesExt() {
    const VWObject* working = fIsNurbs ? static_cast<const VWObject*>(f3DPath.get()) : f2DPath.get();
    if (!working || fVertexCount <= 3)
        return;
    const std::vector<VWPoint3D> v = fIsNurbs ? f3DPath->GetPolygon().GetVertices() : PlanPoints(*f2DPath);
    std::vector<size_t> removed;
    // Four points in line are required, so a straight run keeps its last interior vertex. Of five
    // collinear vertices 0 to 4, vertices 1 and 2 go, and 0, 3 and 4 remain.
    for (size_t i = 1; i + 2 < v.size(); ++i)
        if (!HasSlavesAt(i) && VWPoint3D::ArePointsCollinear(v[i - 1], v[i], v[i + 1], kCollinearTolerance) &&
            VWPoint3D::ArePointsCollinear(v[i], v[i + 1], v[i + 2], kCollinearTolerance) &&
            (fIsNurbs || OneVertexKind(*f2DPath, i - 1, i + 2)))
            removed.push_back(i);
    if (removed.empty())
        return;
    DeleteVertices(*working, removed);
    for (auto r = removed.rbegin(); r != removed.rend(); ++r)
        if (*r != removed.front())
            LowerSlavesFrom(*r);
    // A plan path is stored as a duplicate, because the working copy is deleted together with this
    // wrapper.
    StorePath(fIsNurbs ? gSDK->ConvertToNurbs(*f3DPath, true) : gSDK->DuplicateObject(*f2DPath));
}

void VWParametricPathObj::_CleanUpVertexesExt2() {
    if (!f3DPath || fVertexCount < 4)
        return;
    std::vector<VWPoint3D> v = f3DPath->GetPolygon().GetVertices();
    // The index at which each remaining vertex was filed.
    std::vector<size_t> filed(v.size());
    // `fSlaves` is not filed again during the loop, so once a vertex is gone, positions in `v` and
    // filing indices drift apart; `filed` translates between them.
    for (size_t i = 0; i < filed.size(); ++i)
        filed[i] = i;
    bool deleted = false;
    // Walks back over triples and drops the middle vertex. The next round then pairs the same
    // upper vertex with the next lower ones, so five collinear vertices without slaves shrink to
    // the two ends. The upper bound also ends the loop at once for an empty list, where `size() -
    // 1` wraps round.
    for (size_t n = v.size() - 1; n >= 2 && n < v.size(); --n) {
        if (HasSlavesAt(filed[n]) || HasSlavesAt(filed[n - 1]) || HasSlavesAt(filed[n - 2]) ||
            !VWPoint3D::ArePointsCollinear(v[n], v[n - 1], v[n - 2], fSettings.tolerance))
            continue;
        gSDK->DeleteVertex(*f3DPath, int32_t(n - 1));
        // The slaves past the vertex keep their places.
        LowerSlavesFrom(filed[n - 1] + 1);
        v.erase(v.begin() + std::ptrdiff_t(n - 1));
        filed.erase(filed.begin() + std::ptrdiff_t(n - 1));
        deleted = true;
    }
    if (!deleted)
        return;
    fVertexCount = v.size();
    // The vertices were deleted from the 3D copy, so a plan path has to be projected from it anew.
    StorePath(fIsNurbs ? gSDK->ConvertToNurbs(*f3DPath, true) : Get2DPath(*f3DPath).GetThisObject());
}

} // namespace VWFC::VWObjects
