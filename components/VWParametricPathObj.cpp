/*
 * Reads an object's path into working copies and settles which other path its end hangs on. The
 * constructor also keeps the object's matrix and layer elevation, which the search for a master
 * needs to bring a candidate's vertices into this object's coordinates. CreateConnectionObject
 * switches the joins on: it fills the settings that the other join methods read, then looks for
 * the master and files the slaves. Finding a master can change other objects too, since a vertex
 * may be added to the master's path and the slaves behind it renumbered. The destructor closes the
 * cycle by regenerating the master.
 */
#include "components/VWParametricPathObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWLayerObj.h"
#include "host/VWLine3D.h"
#include "services/SearchObjects.h"
#include "services/UtilityIdentity.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr double kEndTolerance = 0.01;
// An end within this distance of a segment's lower vertex is left to the line test instead of the
// drop test in `_ValidateObjectConnectionExt`.
constexpr double kRiseTolerance = 0.1;

} // namespace

VWPolygon3DObj VWParametricPathObj::ConvertNurbsTo3DPath(MCObjectHandle curve) {
    VWPolygon3DObj result{VWPolygon3D()};
    const int32_t pieces = gSDK->NurbsCurveGetNumPieces(curve);
    for (int32_t piece = 0; piece < pieces; ++piece) {
        VWPoint3D current(kUnsetWorldPt3);
        const int32_t points = gSDK->NurbsGetNumPts(curve, piece);
        // One point makes no segment, so such a piece adds nothing, not even that point.
        if (points < 2)
            continue;
        WorldPt3 point;
        for (int32_t j = 0; j + 1 < points; ++j) {
            gSDK->NurbsGetPt3D(curve, piece, j, point);
            current = point;
            result.AddVertex(current);
        }
        // Only the last piece has no successor to supply its end point. Pieces A, B, C and C, D
        // give A and B from the first, C from the second, and then D here. `current` holds the
        // last vertex written, so an end that nearly repeats it is not added twice.
        if (piece == pieces - 1) {
            gSDK->NurbsGetPt3D(curve, piece, points - 1, point);
            const VWPoint3D last(point);
            if (!MathUtils::Equalish(last, current, kEndTolerance))
                result.AddVertex(last);
        }
    }
    return result;
}

TXString VWParametricPathObj::ControlPointParamName(int number) {
    return TXString::Format("ControlPoint%02d", number);
}

VWPolygon3DObj VWParametricPathObj::Get3DPath(const VWPolygon2DObj& polygon) {
    VWPolygon3D points({}, false);
    const VWPolygon2D plan = polygon.GetPolygon();
    for (const VWPoint2D& vertex : plan.GetVertices())
        points.AddVertex({vertex, 0});
    // The points are collected in an open polygon, which takes over the closed state of the plan
    // only here; without this line a closed path would come out open.
    points.SetClosed(plan.IsClosed());
    return VWPolygon3DObj(points);
}

VWPolygon3DObj VWParametricPathObj::Get3DPath(const VWPolygon2DObj* polygon) {
    return polygon ? Get3DPath(*polygon) : VWPolygon3DObj(VWPolygon3D());
}

VWPolygon2DObj VWParametricPathObj::Get2DPath(const VWPolygon3DObj& polygon) {
    return VWPolygon2DObj(polygon.GetPolygon().Get2DPolygon());
}

VWPolygon2DObj VWParametricPathObj::Get2DPath(const VWPolygon3DObj* polygon) {
    return polygon ? Get2DPath(*polygon) : VWPolygon2DObj(VWPolygon2D());
}

void VWParametricPathObj::EraseConnection(MCObjectHandle object, bool resetMaster, const TXString& idName,
                                          const TXString& vertexName) {
    VWParametricObj slave(object);
    if (slave.GetParamIndex(idName) < 0 || slave.GetParamIndex(vertexName) < 0)
        return;
    // The name is read before the parameters are cleared, and the master regenerates only
    // afterwards, so that it no longer finds this object among its slaves. An empty name, or one
    // that finds no object, leaves nothing to regenerate.
    const TXString masterName = slave.GetParamString(idName);
    slave.SetParamString(idName, "");
    slave.SetParamLong(vertexName, -1);
    if (resetMaster && !masterName.IsEmpty())
        if (const MCObjectHandle master = gSDK->GetNamedObject(masterName))
            gSDK->ResetObject(master);
}

VWParametricPathObj::VWParametricPathObj(MCObjectHandle object) : VWParametricObj(object) {
    _LoadPathInfo();
    const MCObjectHandle layer = Utility::GetLayer(object);
    // An object without a layer of its own is measured from the active layer.
    fLayerElevation = VWLayerObj(layer ? layer : gSDK->GetActiveLayer()).GetLayerElevation();
    TransformMatrix matrix;
    if (GetObjectMatrix(matrix))
        fMatrix = matrix;
}

// Destroying the wrapper acts on the document: the working copies are deleted, and a joined master
// is regenerated unless the corrected flag holds it back.
VWParametricPathObj::~VWParametricPathObj() {
    _ResetPointers();
    ResetMaster();
}

// The copies are host objects, so they are deleted explicitly before the wrappers that hold their
// handles are released. Once both pointers are null, a further call does nothing.
void VWParametricPathObj::_ResetPointers() {
    if (f2DPath)
        f2DPath->DeleteObject();
    if (f3DPath)
        f3DPath->DeleteObject();
    f2DPath.reset();
    f3DPath.reset();
}

// Rebuilds the working copies from the stored path. Flag and count are cleared first, so a missing
// or unsupported path leaves null copies and no vertices, a state the methods using them test for.
// Polygons and polylines are copied in plan and lifted to height 0; a NURBS curve is read in space
// first and then projected to plan.
void VWParametricPathObj::_LoadPathInfo() {
    _ResetPointers();
    fIsNurbs = false;
    fVertexCount = 0;
    const MCObjectHandle path = gSDK->GetCustomObjectPath(fObject);
    const ObjectKind kind = path ? gSDK->GetObjectType(path) : ObjectKind{0};
    if (kind == ObjectKinds::Polygon || kind == ObjectKinds::Polyline) {
        // A plan copy of the path that keeps the kind of every vertex.
        const MCObjectHandle copy =
            kind == ObjectKinds::Polygon ? gSDK->CreatePolygon() : gSDK->CreatePolyline();
        WorldPt3 vertex;
        EVertexType type = EVertexType::Corner;
        for (int32_t i = 0; gSDK->GetVertex(path, i, vertex); ++i) {
            gSDK->AddVertex(copy, vertex);
            if (gSDK->GetVertexType(path, i, type))
                gSDK->SetVertexType(copy, i, type);
        }
        gSDK->SetPolyClosed(copy, gSDK->IsPolyClosed(path));
        f2DPath = std::make_unique<VWPolygon2DObj>(copy);
        fVertexCount = uint64_t(gSDK->GetVertexCount(copy));
        f3DPath = std::make_unique<VWPolygon3DObj>(Get3DPath(*f2DPath));
    } else if (kind == ObjectKinds::NurbsCurve) {
        f3DPath = std::make_unique<VWPolygon3DObj>(ConvertNurbsTo3DPath(path));
        fVertexCount = f3DPath->GetVertexCount();
        f2DPath = std::make_unique<VWPolygon2DObj>(Get2DPath(*f3DPath));
        fIsNurbs = true;
    } else {
        // The kind shown is 0 when the object has no path at all.
        gSDK->AlertCritical("INVALID PATH", TXString::Format("%d", int(kind)));
    }
}

VWPolygon3D VWParametricPathObj::PathPoints(MCObjectHandle path) {
    const ObjectKind kind = gSDK->GetObjectType(path);
    if (kind == ObjectKinds::Polygon || kind == ObjectKinds::Polyline) {
        VWPolygon3D points;
        const VWPolygon2D plan = VWPolygon2DObj(path).GetPolygon();
        for (const VWPoint2D& vertex : plan.GetVertices())
            points.AddVertex({vertex, 0});
        return points;
    }
    VWPolygon3DObj curve = ConvertNurbsTo3DPath(path);
    VWPolygon3D points = curve.GetPolygon();
    // The converted curve was needed only for its points; left undeleted, it would stay behind as
    // a host object after each search.
    curve.DeleteObject();
    return points;
}

double VWParametricPathObj::ParentLayerElevation(MCObjectHandle object) {
    bool onActiveLayer = false;
    return Utility::GetLayerElevation(object, onActiveLayer);
}

// The limit itself counts as equal. With the default tolerance of 0.01, 5.000 and 5.008 are equal,
// while 5.000 and 5.020 are not.
bool VWParametricPathObj::IsEqual(double a, double b) const {
    return std::abs(a - b) <= fSettings.tolerance;
}

bool VWParametricPathObj::IsEqual(const VWPoint3D& a, const VWPoint3D& b) const {
    return IsEqual(a.x, b.x) && IsEqual(a.y, b.y) && IsEqual(a.z, b.z);
}

std::vector<MCObjectHandle> VWParametricPathObj::SearchDocument() const {
    return SearchObjects().Search(fSettings.searchOption, std::vector<int16_t>{ObjectKinds::Parametric},
                                  fSearchedNames);
}

void VWParametricPathObj::CreateConnectionObject(const TXString& vertexName, const TXString& idName,
                                                 const TXString& correctedName, const TXString& modeName,
                                                 const TXString& elevationName,
                                                 const TXStringArray& searchedNames, bool joinsByLast) {
    const int16_t idIndex = GetParamIndex(idName);
    const int16_t vertexIndex = GetParamIndex(vertexName);
    const int16_t correctedIndex = GetParamIndex(correctedName);
    const int16_t modeIndex = GetParamIndex(modeName);
    // With one parameter for both id and vertex, each write would overwrite the other. The
    // elevation parameter is not required: its index simply stays -1 when the name finds nothing.
    if (idIndex < 0 || vertexIndex < 0 || correctedIndex < 0 || modeIndex < 0 || idIndex == vertexIndex)
        return;
    fConnectionEnabled = true;
    fSettings.vertexParamName = vertexName;
    fSettings.idParamName = idName;
    fSettings.correctedIndex = correctedIndex;
    fSettings.followModeIndex = modeIndex;
    fSettings.elevationIndex = GetParamIndex(elevationName);
    fSettings.masterName = GetParamString(idName);
    fNamedMaster = fSettings.masterName.IsEmpty() ? nullptr : gSDK->GetNamedObject(fSettings.masterName);
    fOwnID = Utility::GetUID(fObject);
    fSearchedNames = searchedNames;
    fSettings.joinsByLast = joinsByLast;
    // The two ends are always opposite ones. With 4 vertices and `joinsByLast`, the master is
    // sought at vertex 3 and the symbol end is vertex 0; otherwise the two change places.
    const int32_t last = int32_t(fVertexCount) - 1;
    fSettings.masterEndVertex = joinsByLast ? last : 0;
    fSettings.symbolEndVertex = joinsByLast ? 0 : last;
    ValidateObjectConnection();
    FindSlaves();
}

// Tries the master named in the parameters first and rewrites the vertex index, which may differ
// from the stored one. Only when that join no longer holds does it search the document and take
// the first candidate that fits. If none does, the object stays detached, with an empty id and
// vertex -1.
void VWParametricPathObj::ValidateObjectConnection() {
    if (!fConnectionEnabled)
        return;
    if (fNamedMaster) {
        if (_ValidateObjectConnectionExt(fNamedMaster))
            SetParamLong(fSettings.vertexParamName, fSettings.masterVertex);
        else
            gSDK->ResetObject(fNamedMaster);
    }
    if (fMaster)
        return;
    // The parameters are cleared before the former master regenerates, so that it does not file
    // this object as a slave again.
    SetParamLong(fSettings.vertexParamName, -1);
    SetParamString(fSettings.idParamName, "");
    if (fNamedMaster)
        gSDK->ResetObject(fNamedMaster);
    const std::vector<MCObjectHandle> found = SearchDocument();
    // The search can return this object as well, so a single hit offers no partner.
    if (found.size() >= 2)
        for (const MCObjectHandle candidate : found)
            if (_ValidateObjectConnectionExt(candidate))
                break;
    if (fMaster) {
        SetParamString(fSettings.idParamName, fSettings.masterName);
        SetParamString(fSettings.vertexParamName, TXString::Format("%d", fSettings.masterVertex));
    }
}

// Tests whether this object's end meets the candidate's path and records the join if it does. This
// is more than a query: a meeting between two vertices rewrites the candidate's path and renumbers
// its slaves. On a false result, `fMaster` and the settings are as they were before the call.
bool VWParametricPathObj::_ValidateObjectConnectionExt(MCObjectHandle candidate) {
    if (!candidate || candidate == fObject || !IsParametricObject(candidate))
        return false;
    const VWParametricObj other(candidate);
    if (fSearchedNames.FindNoCase(other.GetParametricName()) == TXStringArray::npos)
        return false;
    // An empty path stops here: its end vertex is -1 when joined by the last vertex, or 0 with no
    // vertex to match.
    if (!f3DPath || fSettings.masterEndVertex < 0 ||
        size_t(fSettings.masterEndVertex) >= f3DPath->GetVertexCount())
        return false;
    const VWPoint3D end = f3DPath->GetVertexAt(size_t(fSettings.masterEndVertex));
    const MCObjectHandle candidatePath = gSDK->GetCustomObjectPath(candidate);
    const VWPolygon3D read = PathPoints(candidatePath);
    TransformMatrix candidateMatrix;
    other.GetObjectMatrix(candidateMatrix);
    // Brings candidate vertices into this object's coordinates. With offsets (100, 0, 0) there and
    // (40, 0, 0) here, and layers at 3000 and 0, the shift is (60, 0, 3000), so the candidate's
    // vertex (10, 0, 0) is compared as (70, 0, 3000).
    const VWPoint3D shift = VWPoint3D(candidateMatrix.offset) - fMatrix.GetOffset() +
                            VWPoint3D(0, 0, ParentLayerElevation(candidate) - fLayerElevation);
    std::vector<VWPoint3D> q;
    for (const VWPoint3D& vertex : read.GetVertices())
        q.push_back(vertex + shift);

    const auto join = [&](size_t vertex) {
        fMaster = candidate;
        fSettings.masterVertex = int32_t(vertex);
        fSettings.masterName = other.GetObjectName();
    };
    // The end may meet any vertex, the last included: meeting a vertex never adds one.
    for (size_t k = 0; k < q.size(); ++k) {
        if (IsEqual(end, q[k])) {
            join(k);
            return true;
        }
        // An end on the next vertex is left to the next round, which joins it there. Otherwise the
        // line test could insert a second vertex on the same spot.
        if (k + 1 == q.size() || IsEqual(end, q[k + 1]))
            continue;
        std::optional<VWPoint3D> inserted;
        // On a drop the new vertex takes the plan position of the upper vertex and only the height
        // of the end, so the part above it stays exactly vertical. From (0, 0, 3000) down to (0,
        // 0, 0), an end at (0.005, 0, 1200) gives (0, 0, 1200).
        if (!MathUtils::Equalish(end, q[k + 1], kRiseTolerance) && q[k + 1].z < end.z && end.z < q[k].z &&
            IsEqual(end.x, q[k].x) && IsEqual(end.y, q[k].y))
            inserted = VWPoint3D(q[k].x, q[k].y, end.z);
        else if (VWLine3D(q[k], q[k + 1]).PtOnLine(end, fSettings.tolerance))
            inserted = end;
        if (!inserted)
            continue;
        q.insert(q.begin() + std::ptrdiff_t(k + 1), *inserted);
        VWPolygon3D moved({}, read.IsClosed());
        // The shift is taken off again because the candidate's path is stored in its own
        // coordinates.
        for (const VWPoint3D& vertex : q)
            moved.AddVertex(vertex - shift);
        VWPolygon3DObj written(moved);
        if (gSDK->GetObjectType(candidatePath) == ObjectKinds::Polyline) {
            gSDK->SetCustomObjectPath(candidate, Get2DPath(written));
            written.DeleteObject();
        } else {
            gSDK->SetCustomObjectPath(candidate, gSDK->ConvertToNurbs(written, false));
        }
        // The join must be recorded before the slaves are shifted: `ShiftMasterConnections` reads
        // the master's name and the new vertex index from the settings.
        join(k + 1);
        for (const MCObjectHandle object : SearchDocument())
            ShiftMasterConnections(object);
        return true;
    }
    return false;
}

// Makes room for a vertex just inserted in the master's path. If it became vertex 2, slaves on 2
// and 3 move to 3 and 4, while one on 1 stays. This object is passed over, as its own index
// already counts the new vertex.
void VWParametricPathObj::ShiftMasterConnections(MCObjectHandle object) {
    if (!fConnectionEnabled || object == fObject || !IsParametricObject(object))
        return;
    VWParametricObj slave(object);
    if (slave.GetObjectName() == fSettings.masterName)
        return;
    if (slave.GetParamIndex(fSettings.idParamName) < 0 ||
        slave.GetParamString(fSettings.idParamName) != fSettings.masterName)
        return;
    if (slave.GetParamIndex(fSettings.vertexParamName) < 0)
        return;
    const int32_t vertex = slave.GetParamLong(fSettings.vertexParamName);
    if (vertex >= fSettings.masterVertex)
        slave.SetParamLong(fSettings.vertexParamName, vertex + 1);
}

void VWParametricPathObj::FindSlaves() {
    if (!fConnectionEnabled)
        return;
    // The index in `fSlaves` is the vertex number on this path. Assigning afresh drops any earlier
    // filing, so no slave is listed twice.
    fSlaves.assign(size_t(fVertexCount), {});
    const std::vector<MCObjectHandle> found = SearchDocument();
    if (found.size() >= 2)
        for (const MCObjectHandle object : found)
            _FindSlaves(object);
}

void VWParametricPathObj::_FindSlaves(MCObjectHandle object) {
    if (object == fObject)
        return;
    VWParametricObj slave(object);
    if (slave.GetParamIndex(fSettings.idParamName) < 0 ||
        slave.GetParamString(fSettings.idParamName) != fOwnID)
        return;
    const int32_t vertex = slave.GetParamLong(fSettings.vertexParamName);
    if (vertex == -1)
        return;
    // The path may have lost vertices since the slave was attached. An index beyond its end would
    // overrun `fSlaves`, so the slave is detached instead of filed.
    if (vertex < 0 || uint64_t(vertex) >= fVertexCount) {
        slave.SetParamLong(fSettings.vertexParamName, -1);
        slave.SetParamString(fSettings.idParamName, "");
        return;
    }
    fSlaves[size_t(vertex)].push_back(object);
}

// A set corrected flag is used up here in place of one regeneration of the master, which keeps
// master and slave from regenerating each other in turn. The next wrapper finds the flag cleared
// and resets the master again.
void VWParametricPathObj::ResetMaster() {
    if (!fConnectionEnabled || !fMaster)
        return;
    const int16_t corrected = int16_t(fSettings.correctedIndex);
    if (corrected >= 0 && GetParamBool(corrected))
        SetParamBool(corrected, false);
    else
        gSDK->ResetObject(fMaster);
}

// Copies the plan position of a vertex into the control point's parameters; control point 1 writes
// "ControlPoint01X" and "ControlPoint01Y". A vertex outside the path leaves the parameters
// untouched.
void VWParametricPathObj::SetCPOnVertex(int controlPoint, int vertex) {
    if (!f2DPath || vertex < 0 || vertex >= gSDK->GetVertexCount(*f2DPath))
        return;
    WorldPt3 point;
    gSDK->GetVertex(*f2DPath, vertex, point);
    const TXString name = ControlPointParamName(controlPoint);
    SetParamReal(name + "X", point.x);
    SetParamReal(name + "Y", point.y);
}

void VWParametricPathObj::DrawObject() {
    WorldPt3 vertex;
    if (f2DPath)
        for (int32_t i = 0; gSDK->GetVertex(*f2DPath, i, vertex); ++i)
            gSDK->CreateLocus({vertex.x, vertex.y});
    if (f3DPath)
        for (int32_t i = 0; gSDK->GetVertex(*f3DPath, i, vertex); ++i)
            gSDK->CreateLocus3D(vertex);
}

} // namespace VWFC::VWObjects
