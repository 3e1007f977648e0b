// The connections of routing placeholders: finding the placeholders and air-terminal connectors they
// meet, storing them on both sides, walking them, spreading the classification, and cutting placeholders
// where they cross.

#include "placeholders/VWMEPPlaceholderObj.h"

#include "components/ConnectionSpots.h"
#include "connectors/ConnectorBaseData.h"
#include "connectors/MEPAssociation.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/UndoSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VWLine3D.h"
#include "host/VWPolygon3DObj.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/PlaceholderLookups.h"
#include "services/MathUtilsExt.h"
#include "services/SearchObjects.h"
#include "services/UtilityLayers.h"
#include "services/UtilityReferenceNumbers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <unordered_set>

namespace VWFC::VWObjects {

namespace {

using VWFC::Math::VWLine3D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::PluginSupport::CMEPAssociation;

// The end tags leave out partners stored on the body, so GetConnectionsInDirection follows a run
// from end to end, while GetConnections uses all three lists.
constexpr CMEPAssociation::eTags kEndTags[] = {CMEPAssociation::kAtStart, CMEPAssociation::kAtEnd};
constexpr CMEPAssociation::eTags kAllTags[] = {CMEPAssociation::kAtStart, CMEPAssociation::kAtEnd,
                                               CMEPAssociation::kOnBody};

// Two points coincide when each coordinate differs by less than the tolerance.
bool Coincide(const VWPoint3D& a, const VWPoint3D& b) {
    // The test is strict and made per axis, so it accepts a small box around a point. Split and
    // DoCross use it to tell a cut at an end from a cut along the line.
    const double tolerance = VWMEPPlaceholderObj::kTolerance;
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
           std::abs(a.z - b.z) < tolerance;
}

bool Meet(const VWPoint3D& a, const VWPoint3D& b) {
    // This measures the straight distance, which is a little stricter than Coincide: points that
    // differ by 0.9 of the tolerance on each axis coincide, but lie about 1.56 tolerances apart
    // and do not meet.
    return a.DistanceTo(b) < VWMEPPlaceholderObj::kTolerance;
}

// Whether a spot lies in the box of the other spots widened by the tolerance: every spot that meets one of
// them, or lies on the line between them, does.
bool WithinReach(const std::vector<VWPoint3D>& spots, const std::vector<VWPoint3D>& otherSpots) {
    // An empty list has no first spot to start the box from, and nothing can be within reach of
    // it.
    if (otherSpots.empty())
        return false;
    VWPoint3D low = otherSpots.front(), high = low;
    for (const VWPoint3D& other : otherSpots) {
        low = {std::min(low.x, other.x), std::min(low.y, other.y), std::min(low.z, other.z)};
        high = {std::max(high.x, other.x), std::max(high.y, other.y), std::max(high.z, other.z)};
    }
    // With other spots at x 0 and x 1000, a spot passes on that axis from minus the tolerance up
    // to 1000 plus the tolerance. The box can also accept spots away from a slanting line, so the
    // caller still has to make the exact test.
    const double tolerance = VWMEPPlaceholderObj::kTolerance;
    return std::ranges::any_of(spots, [&](const VWPoint3D& spot) {
        return spot.x >= low.x - tolerance && spot.x <= high.x + tolerance && spot.y >= low.y - tolerance &&
               spot.y <= high.y + tolerance && spot.z >= low.z - tolerance && spot.z <= high.z + tolerance;
    });
}

// A depth-first walk over the stored connections, in the order of the lists, with a stack of its own so
// that a long run does not recurse deeply, and a hashed set of the objects already in `out`.
// `enter(from, partner, firstLevel)` answers whether a partner not yet in `out` is taken (`firstLevel`:
// `from` is the start); a taken partner is appended and, when `recursive`, walked from before the next
// partner of `from`.
template <class Enter>
void Walk(std::vector<MCObjectHandle>& out, MCObjectHandle start, bool recursive,
          std::span<const CMEPAssociation::eTags> tags, Enter enter) {
    // Objects the caller already holds in `out` are neither taken nor walked from again, so
    // results of several calls can gather in one list. The start is not put in the set: a
    // recursive walk that finds it in a partner's list offers it to `enter` like any other object.
    std::unordered_set<MCObjectHandle> listed(out.begin(), out.end());
    struct Frame {
        MCObjectHandle object;
        std::vector<MCObjectHandle> partners;
        size_t next = 0;
    };
    std::vector<Frame> stack;
    stack.push_back({start, ListedPartners(start, tags)});
    while (!stack.empty()) {
        Frame& top = stack.back();
        if (top.next == top.partners.size()) {
            stack.pop_back();
            continue;
        }
        // Both handles are copied out of the frame because pushing a new frame below can move the
        // stack's storage and leave `top` dangling.
        const MCObjectHandle from = top.object;
        const MCObjectHandle partner = top.partners[top.next++];
        // A stack of one frame means that `from` is the start. A refused partner is not
        // remembered, so it can be offered again when another object lists it.
        if (listed.contains(partner) || !enter(from, partner, stack.size() == 1))
            continue;
        // Marking the partner before walking from it is what ends the walk on a closed loop: in a
        // ring A, B, C each object is pushed at most once more after the start.
        listed.insert(partner);
        out.push_back(partner);
        if (recursive)
            stack.push_back({partner, ListedPartners(partner, tags)});
    }
}

// The new piece of a cut placeholder takes every parameter but its own unique number.
void CopyParametersButUID(MCObjectHandle from, MCObjectHandle to) {
    const VWParametricObj source(from);
    VWParametricObj target(to);
    // Values travel as strings under the parameter's name, so one loop serves parameters of every
    // type.
    for (int16_t index = 0; index < source.GetParamCount(); ++index) {
        const TXString name = source.GetParamName(index);
        if (name != "UID")
            target.SetParamString(name, source.GetParamString(index));
    }
}

} // namespace

// Gives at most one record per candidate, and a meeting of two ends takes precedence over an end
// that lies on the candidate's body. The index of a spot later serves as its association tag, so
// the spots must come in the order start, end.
std::vector<sPlaceholderAdjacency>
VWMEPPlaceholderObj::GetAdjacentComponents(std::vector<MCObjectHandle> candidates) {
    std::vector<sPlaceholderAdjacency> adjacent;
    const std::vector<VWPoint3D> spots = GetConnectionSpots();
    if (spots.empty())
        return adjacent;
    // A placeholder that meets a spot, or passes it, has its path and so its plan bounds within reach.
    if (candidates.empty())
        candidates = GetNear(fDiscipline, 3, spots, kTolerance);
    for (const MCObjectHandle candidate : candidates) {
        if (candidate == GetThisObject())
            continue;
        // The ends of the candidate's path first, as a light wrapper would place them: most candidates of
        // a drawing lie far away and need nothing more.
        const VWPolygon3D otherPath = VWPathObj::ReadObjectPath(candidate);
        const std::vector<VWPoint3D> otherSpots = ConnectionSpots::PathEndSpots(otherPath, candidate);
        // The cheap box test stands first, so that the kind of a candidate is looked up just for
        // those close enough to matter.
        if (!WithinReach(spots, otherSpots) || !IsPlaceholder(candidate))
            continue;
        const auto record = [&](int32_t otherTag, size_t thisTag) {
            adjacent.push_back({candidate, otherPath, otherTag, int32_t(thisTag)});
        };
        // The flag ends both loops at the first pair that meets, so two placeholders lying over
        // each other from end to end are still recorded once.
        bool met = false;
        for (size_t i = 0; i < spots.size() && !met; ++i)
            for (size_t j = 0; j < otherSpots.size() && !met; ++j)
                if (Meet(spots[i], otherSpots[j])) {
                    record(int32_t(j), i);
                    met = true;
                }
        // Only a straight candidate with two vertices and two spots has a body that one line can
        // stand for; others can be met at their ends alone.
        if (met || otherPath.GetVertexCount() != 2 || otherSpots.size() != 2)
            continue;
        const VWLine3D body(otherSpots[0], otherSpots[1]);
        for (size_t i = 0; i < spots.size(); ++i)
            if (body.PtOnLine(spots[i], kTolerance)) {
                // The candidate lists this placeholder under its body, while this one lists the
                // candidate under the end that touches it. An end of the candidate on this
                // placeholder's own body is not looked for here.
                record(CMEPAssociation::kOnBody, i);
                break;
            }
    }
    return adjacent;
}

std::vector<sPlaceholderAdjacency>
VWMEPPlaceholderObj::GetAdjacentConnectors(std::vector<MCObjectHandle> candidates) {
    std::vector<sPlaceholderAdjacency> adjacent;
    const std::vector<VWPoint3D> spots = GetConnectionSpots();
    if (spots.empty())
        return adjacent;
    // An air terminal's connectors lie in its profile group, within its plan bounds.
    if (candidates.empty())
        candidates = PluginObjectsNear(3, "QV_AirTerminal", spots, kTolerance);
    for (const MCObjectHandle candidate : candidates) {
        if (candidate == GetThisObject())
            continue;
        std::vector<sConnectorBaseData> connectors;
        if (!VWMEPEquipmentObj(candidate).GetConnectorsBaseData(connectors, fDiscipline))
            continue;
        // Connector positions are raised by the elevation of the equipment's layer before they are
        // compared with the spots: a connector at height 200 on a layer at 3000 is tested at 3200.
        const double elevation = Utility::GetLayerElevation(candidate);
        bool met = false;
        for (size_t j = 0; j < spots.size() && !met; ++j)
            for (const sConnectorBaseData& connector : connectors) {
                const VWPoint3D position = connector.position + VWPoint3D(0, 0, elevation);
                if (Meet(position, spots[j])) {
                    // The record names the connector object and not the equipment that holds it,
                    // leaves the path empty, and uses the start tag, under which AttachConnectors
                    // stores the placeholder on the connector's side.
                    adjacent.push_back({connector.object, {}, CMEPAssociation::kAtStart, int32_t(j)});
                    met = true;
                    // This leaves the loop over the connectors and `met` ends the loop over the
                    // spots, so one piece of equipment yields one connector at most.
                    break;
                }
            }
    }
    return adjacent;
}

// Adds connections and removes none, so a caller whose path has changed clears the old ones first,
// as Split does.
void VWMEPPlaceholderObj::FindConnections() {
    const MCObjectHandle self = GetThisObject();
    CMEPAssociation store(self);
    for (const sPlaceholderAdjacency& adjacency : GetAdjacentComponents({})) {
        // Each meeting is stored twice, under this placeholder's tag here and under the other's
        // tag below. The other side is saved at once, while this side gathers in `store` until all
        // partners are known.
        store.Attach(adjacency.other, CMEPAssociation::eTags(adjacency.thisTag));
        CMEPAssociation other(adjacency.other);
        other.Attach(self, CMEPAssociation::eTags(adjacency.otherTag));
        other.Save();
    }
    // The unsaved store is handed on, so ends just taken by placeholders already count as occupied
    // when connectors are sought.
    const std::vector<MCObjectHandle> attachedConnectors = AttachConnectors(store, {});
    // Saved before the notices go out: their receivers follow a connection only when both sides list it.
    store.Save();
    for (const MCObjectHandle connector : attachedConnectors)
        VazavaZerev::Objects::IMEPPlaceholderSupport::NotifyThroughService(connector);
}

// Writes the connector's side to the drawing but only fills the store for this side. The caller
// has to save that store and then notify the connectors returned, which are just the newly
// attached ones.
std::vector<MCObjectHandle> VWMEPPlaceholderObj::AttachConnectors(CMEPAssociation& store,
                                                                  std::vector<MCObjectHandle> candidates) {
    std::vector<MCObjectHandle> attached;
    // With a connection at both ends no end is left for a connector, and the search is spared.
    if (store.ContainsConnection(CMEPAssociation::kAtStart) &&
        store.ContainsConnection(CMEPAssociation::kAtEnd))
        return attached;
    const MCObjectHandle self = GetThisObject();
    for (const sPlaceholderAdjacency& adjacency : GetAdjacentConnectors(std::move(candidates))) {
        bool inTag = false;
        CMEPAssociation::eTags listedUnder = CMEPAssociation::kAtStart;
        // A connector already listed under some tag is passed over, so a repeated call neither
        // lists it twice nor reports it as new. The two variables receive results that are not
        // used here.
        if (store.FindAttached(Utility::AssignOrGetRefNumber(adjacency.other), inTag, listedUnder))
            continue;
        store.Attach(adjacency.other, CMEPAssociation::eTags(adjacency.thisTag));
        CMEPAssociation connector(adjacency.other);
        connector.Attach(self, CMEPAssociation::kAtStart);
        connector.Save();
        attached.push_back(adjacency.other);
    }
    return attached;
}

void VWMEPPlaceholderObj::ClearConnections(MCObjectHandle object) {
    if (object)
        CMEPAssociation(object).ClearConnections();
}

void VWMEPPlaceholderObj::GetConnections(std::vector<MCObjectHandle>& out, MCObjectHandle object,
                                         bool recursive) {
    // Every listed partner is accepted, whatever its kind, so callers that want placeholders alone
    // have to filter the list. Results are appended to `out`, which is not emptied first.
    if (object)
        Walk(out, object, recursive, kAllTags, [](MCObjectHandle, MCObjectHandle, bool) { return true; });
}

bool VWMEPPlaceholderObj::GetConnectionsInDirection(std::vector<MCObjectHandle>& out, MCObjectHandle object,
                                                    bool recursive) {
    if (!object)
        return false;
    // The answer tells whether a partner of the start itself was appended. A partner that was in
    // `out` beforehand is not offered again and so does not count.
    bool appendedAtFirstLevel = false;
    Walk(out, object, recursive, kEndTags, [&](MCObjectHandle from, MCObjectHandle partner, bool firstLevel) {
        if (!VWMEPPlaceholderObj::IsPlaceholder(partner))
            return false;
        const auto fromWrapper = LightPlaceholder(from);
        const auto partnerWrapper = LightPlaceholder(partner);
        // Each partner is compared with the object it was reached from and not with the start. At
        // a bend the partner is refused, and nothing beyond it is reached by that way.
        if (!fromWrapper || !partnerWrapper ||
            !VWFC::Math::MathUtilsExt::DirectionIsParrallel(fromWrapper->GetDirection(true),
                                                            partnerWrapper->GetDirection(true)))
            return false;
        appendedAtFirstLevel = appendedAtFirstLevel || firstLevel;
        return true;
    });
    return appendedAtFirstLevel;
}

void VWMEPPlaceholderObj::SpreadClassification(MCObjectHandle object) {
    if (!VWMEPPlaceholderObj::IsPlaceholder(object))
        return;
    // The undo step is opened before the first change, so that the changes to all partners fall
    // into it.
    CUndoSupport undo(21, "Spread classification");
    const VWFC::Tools::CGenericParamProvider source(object);
    const TXString family = source.GetParamString("Family");
    const TXString familyType = source.GetParamString("FamilyType");
    std::vector<MCObjectHandle> connected;
    // The recursive walk collects the whole connected network, air-terminal connectors included,
    // which the loop then filters out.
    GetConnections(connected, object, true);
    for (const MCObjectHandle partner : connected) {
        if (!VWMEPPlaceholderObj::IsPlaceholder(partner))
            continue;
        VWFC::Tools::CGenericParamProvider target(partner);
        // Partners that already agree are left without an undo record or a reset. This also passes
        // over the start object when the walk has come back to it.
        if (target.GetParamString("Family") == family && target.GetParamString("FamilyType") == familyType)
            continue;
        // The order matters: the old state is recorded, then both values change, then the new
        // state is recorded, and the reset last regenerates the partner from the new values.
        gSDK->AddBeforeSwapObject(partner);
        target.SetParamString("Family", family);
        target.SetParamString("FamilyType", familyType);
        gSDK->AddAfterSwapObject(partner);
        gSDK->ResetObject(partner);
    }
}

MCObjectHandle VWMEPPlaceholderObj::Split(const WorldPt3& point) {
    TransformMatrix placement;
    GetObjectMatrix(placement);
    const VWFC::Math::VWTransformMatrix matrix(placement);
    // The path is kept in the object's own coordinates, so the picked point is brought there
    // before it is compared with the vertices.
    VWPoint3D cut = matrix.InversePointTransform(point);
    cut.z -= Utility::GetLayerElevation(nullptr);
    if (f3DPath.GetVertexCount() < 2)
        return nullptr;
    const VWPoint3D a = f3DPath.GetVertexAt(0);
    const VWPoint3D b = f3DPath.GetVertexAt(1);
    // The cut must lie on the line through the first two vertices' span and away from both ends,
    // since a cut at an end would leave a piece without length.
    if (!VWLine3D(a, b).PtOnLine(cut, kTolerance) || Coincide(cut, a) || Coincide(cut, b))
        return nullptr;
    const MCObjectHandle self = GetThisObject();
    // The object keeps the part from its start to the cut, and the new piece takes the rest: a run
    // from 0 to 1000 cut at 400 becomes 0 to 400 and 400 to 1000. The first path stays in object
    // coordinates because it goes back into the placed object, while the second is turned into
    // world coordinates for a new one.
    const MCObjectHandle firstPath = VWPolygon3DObj(VWPolygon3D({a, cut})).GetThisObject();
    gSDK->AddAfterSwapObject(firstPath);
    const MCObjectHandle secondPath =
        VWPolygon3DObj(VWPolygon3D({matrix.PointTransform(cut), matrix.PointTransform(b)})).GetThisObject();
    gSDK->AddAfterSwapObject(secondPath);
    gSDK->SetCustomObjectPath(self, firstPath);
    const MCObjectHandle piece = Create(secondPath, fDiscipline);
    if (piece) {
        // The parameters are copied before the piece is reset, so that it regenerates with the
        // values of the placeholder it was cut from.
        CopyParametersButUID(self, piece);
        gSDK->SetSelected(piece, false);
        gSDK->ResetObject(piece);
    }
    gSDK->ResetObject(self);
    // The cut placeholder no longer reaches its former end partner, which the new piece met on creation.
    ClearConnections(self);
    // FindConnections searches from the connection spots, so they are redefined for the shortened
    // path first.
    RedefineConnectionSpots();
    FindConnections();
    return piece;
}

bool VWMEPPlaceholderObj::ClassificationMatches(const VWMEPPlaceholderObj* other, bool byFamilyType) const {
    if (!other)
        return false;
    if (byFamilyType) {
        VWFC::Definitions::sFamilyType mine;
        VWFC::Definitions::sFamilyType theirs;
        GetFamilyType(mine);
        other->GetFamilyType(theirs);
        // The id alone does not decide; both types must also belong to the same family.
        return mine.id == theirs.id && mine.family == theirs.family;
    }
    VWFC::Definitions::sFamily mine;
    VWFC::Definitions::sFamily theirs;
    GetFamily(mine);
    other->GetFamily(theirs);
    return mine.index == theirs.index && mine.name == theirs.name;
}

bool VWMEPPlaceholderObj::DoCross(sIntersection& first, sIntersection& second, const VWPoint3D& offset,
                                  bool& atStart, bool& atEnd) {
    const auto firstWrapper = LightPlaceholder(first.object);
    const auto secondWrapper = LightPlaceholder(second.object);
    // A missing second wrapper needs no test of its own, because ClassificationMatches answers
    // false for null. Placeholders of different families do not cross.
    if (!firstWrapper || !firstWrapper->ClassificationMatches(secondWrapper.get(), false))
        return false;
    firstWrapper->GetPolygon(first.polygon, true);
    secondWrapper->GetPolygon(second.polygon, true);
    // The offset moves only the first polygon, so the crossing found below is that of the shifted
    // first line with the second one as it stands.
    for (size_t index = 0; index < first.polygon.GetVertexCount(); ++index)
        first.polygon.SetVertexAt(index, first.polygon.GetVertexAt(index) + offset);
    if (first.polygon.GetVertexCount() != 2 || second.polygon.GetVertexCount() != 2)
        return false;
    const VWLine3D firstLine(first.polygon.GetVertexAt(0), first.polygon.GetVertexAt(1));
    const VWLine3D secondLine(second.polygon.GetVertexAt(0), second.polygon.GetVertexAt(1));
    VWLine3D closest;
    bool parallel = false;
    // Parallel lines are refused even when they overlap, as they have no single crossing point.
    if (!firstLine.IntersectLine(secondLine, closest, parallel, kTolerance, kTolerance) || parallel)
        return false;
    // Both intersections receive the same point. It belongs to the shifted first line, so a caller
    // that gave an offset must allow for it when returning to the first object.
    first.point = closest.GetStart();
    second.point = closest.GetStart();
    // The two flags speak of the first line's ends alone, and they are set only when the function
    // returns true.
    atStart = Coincide(first.point, firstLine.GetStart());
    atEnd = Coincide(first.point, firstLine.GetEnd());
    return true;
}

} // namespace VWFC::VWObjects
