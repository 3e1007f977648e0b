// The meeting of hosts and colliders: the solid intersection of copies of their bodies, the void made or
// updated around it, and the wall break that takes a new void into its wall.

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "services/SearchObjects.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/CMenu_ProvisionForVoids.h"
#include "voids/VWVoidObj.h"
#include "voids/VoidColliderGrid.h"
#include "voids/VoidCubes.h"
#include "voids/VoidHostFrame.h"
#include "voids/VoidSquareOpening.h"

#include <algorithm>
#include <unordered_set>

namespace Zeruzid {

using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::CVoidTypeDefinitions;
using VWFC::Definitions::sVoidDefinition;
using VWFC::Math::VWPoint3D;
using VWFC::VWObjects::sVoid;
using VWFC::VWObjects::VoidColliderGrid;
using VWFC::VWObjects::VoidCubeExtents;
using VWFC::VWObjects::VoidCubeLow;
using VWFC::VWObjects::VWVoidObj;

namespace {

// Every object of every layer, at the top level of the layers.
constexpr int16_t kSearchTraversal = TraversalOptions::AllDrawing;
// The wall break that holds an object, and the values its record carries besides the object and height.
constexpr int16_t kBreakKind = 1;
constexpr int16_t kBreakMode = 2;

// The objects once each, in the order they came: a search over several definitions names an object once
// per definition that selects it.
std::vector<MCObjectHandle> EachOnce(const std::vector<MCObjectHandle>& objects) {
    std::vector<MCObjectHandle> once;
    std::unordered_set<MCObjectHandle> seen;
    for (MCObjectHandle object : objects)
        if (seen.insert(object).second)
            once.push_back(object);
    return once;
}

// The body a void keeps of the piece placed about its origin: where the run crosses square, the extrusion of
// its section over its depth, which the drawing stores as such; otherwise the piece in the void's own
// coordinates, which the drawing stores to the digits they need rather than to those of the coordinates it
// was cut at. The piece is deleted when the body is another object.
MCObjectHandle StoredBody(MCObjectHandle piece, const VWFC::VWObjects::VoidHostFrame& frame) {
    if (const MCObjectHandle opening = VWFC::VWObjects::VoidSquareOpeningOf(piece, frame)) {
        gSDK->DeleteObject(piece);
        return opening;
    }
    const MCObjectHandle placed = gSDK->ConvertToGenericSolid(piece);
    return placed ? placed : piece;
}

// A new group holding the solid, which a void takes as its profile group.
MCObjectHandle GroupOf(MCObjectHandle solid) {
    const MCObjectHandle group = gSDK->CreateGroup();
    gSDK->AddObjectToContainer(solid, group);
    return group;
}

} // namespace

// Recorded as made so that undoing the event takes the copy away wherever the intersection put it.
MCObjectHandle CMenu_ProvisionForVoids_EventSink::CopyAfter(MCObjectHandle object) {
    const MCObjectHandle copy = gSDK->DuplicateObject(object);
    if (copy && !gSDK->InsertObjectAfter(copy, object)) {
        gSDK->DeleteObjectNoUndo(copy);
        return nullptr;
    }
    CUndoSupport().AddAfterSwapObject(copy);
    return copy;
}

size_t CMenu_ProvisionForVoids_EventSink::sPairHash::operator()(
    const std::pair<MCObjectHandle, MCObjectHandle>& pair) const {
    const std::hash<MCObjectHandle> hash;
    return hash(pair.first) * 31 ^ hash(pair.second);
}

void CMenu_ProvisionForVoids_EventSink::VoidsByCollection(VazavaZerev::UI::IProgressDialog* progress,
                                                          const std::vector<sVoidDefinition>& hosts,
                                                          const std::vector<sVoidDefinition>& colliders) {
    CUndoSupport undo;
    const std::vector<MCObjectHandle> hostObjects = EachOnce(SearchObjects().Search(kSearchTraversal, hosts));
    if (hostObjects.empty() || colliders.empty())
        return;
    const TXString hostCount = TXString::ToStringInt(int64_t(hostObjects.size()));
    for (const sVoidDefinition& definition : colliders) {
        std::vector<sVoidOperand> colliderOperands;
        std::vector<WorldCube> colliderCubes;
        for (MCObjectHandle collider : SearchObjects().Search(kSearchTraversal, definition)) {
            colliderOperands.push_back(OperandOf(collider));
            colliderCubes.push_back(colliderOperands.back().cube);
        }
        const VoidColliderGrid grid(colliderCubes);
        int64_t counter = 0;
        for (MCObjectHandle hostObject : hostObjects) {
            if (progress) {
                progress->SetCounterText(" " + TXString::ToStringInt(++counter) + "/" + hostCount);
                progress->Update();
            }
            undo.AddBothSwapObject(hostObject);
            const sVoidOperand host = OperandOf(hostObject);
            for (size_t index : grid.Candidates(host.cube))
                if (VWFC::VWObjects::VoidCubesOverlap(host.cube, colliderCubes[index]))
                    Cross(host, colliderOperands[index], definition.discipline);
        }
        NameUncrossed(hostObjects, colliderOperands);
        DropBodies();
    }
}

CMenu_ProvisionForVoids_EventSink::sVoidOperand
CMenu_ProvisionForVoids_EventSink::OperandOf(MCObjectHandle object) {
    sVoidOperand operand;
    operand.object = object;
    operand.geometry = object;
    VWIID iid;
    if (CVoidTypeDefinitions::GetIID(voidTypes, object, iid)) {
        VCOMPtr<VazavaZerev::Extension::IHvan_VoidTypeDefinition> provider(iid);
        if (provider) {
            operand.hasProvider = true;
            operand.providerDiscipline = provider->GetDiscipline(object);
            if (const MCObjectHandle geometry = CustomGeometryOf(object, *provider))
                operand.geometry = geometry;
        }
    }
    operand.cube = gSDK->GetObjectCube(operand.geometry);
    return operand;
}

MCObjectHandle CMenu_ProvisionForVoids_EventSink::CustomGeometryOf(
    MCObjectHandle object, VazavaZerev::Extension::IHvan_VoidTypeDefinition& provider) {
    if (const auto made = customGeometries.find(object); made != customGeometries.end())
        return made->second;
    int status = 1;
    const MCObjectHandle geometry = provider.GetCustomGeometry(object, status);
    if (status != 0) {
        // A provider that reports a failure keeps nothing in the drawing.
        gSDK->DeleteObjectNoUndo(geometry);
        return nullptr;
    }
    if (geometry)
        customGeometries.emplace(object, geometry);
    return geometry;
}

MCObjectHandle CMenu_ProvisionForVoids_EventSink::BodyOf(MCObjectHandle geometry, eBody kind) {
    auto& made = bodies[size_t(kind)];
    if (const auto found = made.find(geometry); found != made.end())
        return found->second;
    const MCObjectHandle copy = CopyAfter(geometry);
    MCObjectHandle body = nullptr;
    if (copy)
        body = kind == eBody::kRun ? gSDK->ConvertToFilledSolid(copy) : gSDK->ConvertToGenericSolid(copy);
    if (!body)
        gSDK->DeleteObjectNoUndo(copy);
    made.emplace(geometry, body);
    return body;
}

// Each body, made in the run's undo event, is deleted with a record there, which undoing the event passes
// over: the host forgets an object of the open event deleted without one by looking through everything the
// event recorded, which for the bodies of many crossings would grow with their square.
void CMenu_ProvisionForVoids_EventSink::DropBodies() {
    for (auto& made : bodies) {
        for (const auto& [object, body] : made)
            gSDK->DeleteObject(body);
        made.clear();
    }
}

void CMenu_ProvisionForVoids_EventSink::Cross(const sVoidOperand& host, const sVoidOperand& collider,
                                              int32_t definitionDiscipline) {
    if (!pairsMet.emplace(host.object, collider.object).second)
        return;
    std::vector<sVoidCrossing> crossings;
    if (!Intersect(host, collider, crossings))
        return;
    for (sVoidCrossing& crossing : crossings) {
        crossing.description.shape = MEP::kRectangular;
        crossing.description.host = Utility::AssignOrGetRefNumber(host.object);
        crossing.description.collider = Utility::AssignOrGetRefNumber(collider.object);
        crossing.description.discipline =
            collider.hasProvider ? collider.providerDiscipline : definitionDiscipline;
    }
    const auto existing = existingByPair.find(
        PairKey(crossings.front().description.host, crossings.front().description.collider));
    const std::vector<std::optional<size_t>> followers =
        existing != existingByPair.end() ? FollowersOf(crossings, existing->second)
                                         : std::vector<std::optional<size_t>>(crossings.size());
    for (size_t piece = 0; piece < crossings.size(); ++piece) {
        if (followers[piece])
            Follow(*followers[piece], crossings[piece]);
        else
            CreateVoid(host, crossings[piece]);
    }
}

// The nearest void and crossing go together first, then the nearest of the rest, and so on: a void made
// for one piece stays with it, and a void made when the pieces made one void goes to the nearer piece.
std::vector<std::optional<size_t>>
CMenu_ProvisionForVoids_EventSink::FollowersOf(const std::vector<sVoidCrossing>& crossings,
                                               const std::vector<size_t>& voids) const {
    struct sPairing {
        double distance;
        size_t piece;
        size_t index;
    };
    std::vector<sPairing> pairings;
    for (const size_t index : voids) {
        const VWPoint3D at = VWFC::VWObjects::VoidPlacementInLayer(existingVoids[index].object).GetOffset();
        for (size_t piece = 0; piece < crossings.size(); ++piece)
            pairings.push_back({at.DistanceTo(crossings[piece].placement.GetOffset()), piece, index});
    }
    std::ranges::stable_sort(pairings, {}, &sPairing::distance);
    std::vector<std::optional<size_t>> followers(crossings.size());
    std::unordered_set<size_t> taken;
    for (const sPairing& pairing : pairings)
        if (!followers[pairing.piece] && !taken.contains(pairing.index)) {
            followers[pairing.piece] = pairing.index;
            taken.insert(pairing.index);
        }
    return followers;
}

bool CMenu_ProvisionForVoids_EventSink::Intersect(const sVoidOperand& host, const sVoidOperand& collider,
                                                  std::vector<sVoidCrossing>& crossings) {
    const MCObjectHandle hostBody = BodyOf(host.geometry, eBody::kHost);
    const MCObjectHandle colliderBody = BodyOf(collider.geometry, eBody::kRun);
    const MCObjectHandle hostCopy = hostBody ? CopyAfter(hostBody) : nullptr;
    const MCObjectHandle colliderCopy = colliderBody ? CopyAfter(colliderBody) : nullptr;
    MCObjectHandle intersection = nullptr;
    const bool worked =
        hostCopy && colliderCopy && gSDK->IntersectSolids(hostCopy, colliderCopy, intersection) == 0;
    if (!worked || !intersection) {
        // Two bodies whose boxes meet and whose common volume the host cannot tell: the report says so.
        if (hostCopy && colliderCopy && !worked)
            ++unresolvedCount;
        gSDK->DeleteObjectNoUndo(hostCopy);
        gSDK->DeleteObjectNoUndo(colliderCopy);
        return false;
    }
    // Recorded as made in this event, so that undoing the event does not bring it back once the
    // conversion below has deleted it.
    CUndoSupport().AddAfterSwapObject(intersection);
    // The host lies within the collider in plan: it gets no void.
    const VWPoint3D extents = VoidCubeExtents(gSDK->GetObjectCube(intersection));
    const VWPoint3D hostExtents = VoidCubeExtents(host.cube);
    if (extents.x == hostExtents.x && extents.y == hostExtents.y) {
        gSDK->DeleteObjectNoUndo(intersection);
        return false;
    }
    const MCObjectHandle solid = gSDK->ConvertToGenericSolid(intersection);
    if (!solid) {
        ++unresolvedCount;
        gSDK->DeleteObjectNoUndo(intersection);
        return false;
    }
    // Each separate piece of the common volume (a run out through a wall and back) is an opening of its own.
    std::vector<MCObjectHandle> pieces;
    if (!gSDK->SeparateSolid(solid, pieces))
        pieces = {solid};
    const VWFC::VWObjects::VoidHostFrame frame = VWFC::VWObjects::VoidHostFrameOf(host.object);
    for (MCObjectHandle piece : pieces)
        crossings.push_back(CrossingOf(piece, frame));
    return !crossings.empty();
}

CMenu_ProvisionForVoids_EventSink::sVoidCrossing
CMenu_ProvisionForVoids_EventSink::CrossingOf(MCObjectHandle solid,
                                              const VWFC::VWObjects::VoidHostFrame& frame) {
    sVoidCrossing crossing;
    crossing.solid = solid;
    if (!frame.turn.IsIdentity())
        gSDK->TransformObject(crossing.solid, frame.turn.GetInverse());
    const WorldCube inFrame = gSDK->GetObjectCube(crossing.solid);
    const VWPoint3D size = VWFC::VWObjects::VoidMeasured(VoidCubeExtents(inFrame));
    const VWPoint3D centre = VWFC::VWObjects::VoidMeasured(VoidCubeLow(inFrame) + size * 0.5);
    const VWPoint3D origin(
        centre.x, frame.lineAcross ? VWFC::VWObjects::VoidMeasured(*frame.lineAcross) : centre.y, centre.z);
    gSDK->MoveObject(crossing.solid, (-origin).AsWorldPt3());
    crossing.solid = StoredBody(crossing.solid, frame);
    crossing.placement = frame.turn;
    crossing.placement.SetOffset(frame.turn.PointTransform(origin));
    const VWFC::VWObjects::VoidMeasure measure = VWFC::VWObjects::VoidMeasureIn(frame, size);
    crossing.description.netWidth = measure.width;
    crossing.description.netHeight = measure.height;
    crossing.description.length = measure.length;
    return crossing;
}

// The void takes its host's turn, in which its new body is measured: a void made before voids were turned
// into their host's frame is turned. Moved, it stands where a new void would, in its wall at the break's new
// place; otherwise it is turned where it stands. Its body and, unless its sizes are the user's, its net sizes
// follow the new intersection.
void CMenu_ProvisionForVoids_EventSink::UpdateVoid(const sVoid& existing, const sVoidCrossing& crossing,
                                                   bool move) {
    ++updatedCount;
    CUndoSupport().AddBothSwapObject(existing.object);
    VWFC::VWObjects::TurnVoidInPlace(existing.object, crossing.placement);
    if (move)
        MoveTo(existing.object, crossing.placement);
    if (!existing.customDimensions)
        VWVoidObj(existing.object)
            .SetDimensions(MEP::eShape(existing.shape), crossing.description.netWidth,
                           crossing.description.netHeight);
    VWVoidObj(existing.object).SetParamReal("Length", crossing.description.length);
    gSDK->SetCustomObjectProfileGroup(existing.object, GroupOf(crossing.solid));
    CVoidSettings::AddComment(existing.object, CVoidSettings::InstallationComment(TXResStr(
                                                   "ProvisionForVoids", "Message_UpdatedDimensions")));
    gSDK->ResetObject(existing.object);
}

// The new void stands in its host's frame at the centre of the intersection's box, its body about it; a wall
// takes it as a break on its line, the body where the crossing is (a duct ending inside the wall is opened
// there, not across the wall's line).
void CMenu_ProvisionForVoids_EventSink::CreateVoid(const sVoidOperand& host, const sVoidCrossing& crossing) {
    const MCObjectHandle profileGroup = GroupOf(crossing.solid);
    const MCObjectHandle created =
        VWVoidObj::Create(nullptr, profileGroup, crossing.description, VWFC::Definitions::sVoidSettings());
    if (!created) {
        gSDK->DeleteObjectNoUndo(profileGroup);
        return;
    }
    gSDK->SetEntityMatrix(created, crossing.placement);
    // Drawn again in its place.
    gSDK->ResetObject(created);
    if (gSDK->GetObjectType(host.object) != ObjectKinds::Wall) {
        ++createdCount;
        return;
    }
    const VWFC::VWObjects::VoidBreakPlace place =
        VWFC::VWObjects::VoidBreakPlaceOf(host.object, crossing.placement.GetOffset());
    if (!AddWallBreak(place.offset, place.height, host.object, created, 0)) {
        // A wall that takes no break (one without length) gets no void.
        gSDK->DeleteObjectNoUndo(created);
        return;
    }
    ++createdCount;
}

bool CMenu_ProvisionForVoids_EventSink::AddWallBreak(const double& offset, const double& height,
                                                     MCObjectHandle wall, MCObjectHandle voidObject,
                                                     int16_t flag) {
    CUndoSupport undo;
    undo.AddBothSwapObject(wall);
    const WallBreakRecord record{voidObject, 0, height, flag, 0, kBreakMode, 0};
    if (!gSDK->AddBreak(wall, offset, kBreakKind, record))
        return false;
    undo.AddBeforeSwapObject(voidObject);
    gSDK->DeleteObject(voidObject);
    WallChanged(wall);
    return true;
}

// During a run a wall holding many voids would regenerate them all at each new or moved break.
void CMenu_ProvisionForVoids_EventSink::WallChanged(MCObjectHandle wall) {
    if (!running)
        gSDK->ResetObject(wall);
    else if (brokenWallSet.insert(wall).second)
        brokenWalls.push_back(wall);
}

} // namespace Zeruzid
