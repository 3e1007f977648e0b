#pragma once
// The menu command "ProvisionForVoids". Item 1 opens the manage-voids dialog; item 2 generates voids: for
// each void mapping the user picks, every object of the mapping's host definitions is intersected with
// every object of its collider definitions, and where a collider passes through a host a void is made
// around the intersection (in a wall, as a break of the wall) or the void an earlier run made for the same
// host and collider is updated. A report tells how many voids were created and updated.
//
// An updated void follows its run: a pending (or rejected) void whose crossing moved is placed, with its
// wall break, where a new void would stand. An accepted void's opening is agreed and cut: it stays where it
// stands, and the report names it when its crossing is elsewhere than its opening (in a slab, the clip the
// slab carries, wherever the slab was moved or turned). The report also names each void whose
// run no longer crosses its host (the two met in the run without a crossing, nor, for an accepted void,
// through its opening) or whose host or run is gone, and counts the meetings of a host and a run whose
// common volume the host could not work out; a report that names a void or such meetings is always shown.
//
// One run is one undo event "Create voids". Hosts are taken once each, in traversal order, however many
// host definitions select them; colliders are searched afresh per collider definition and filed in a plan
// grid (VoidColliderGrid), so that a host meets only the colliders near it, in collider order. A host and
// a collider meet at most once per run: a second meeting (two definitions selecting one object, a host in
// two mappings) makes and counts nothing. Whatever a meeting makes and does not keep (copies, the solids
// of void-type providers, an intersection that gives no void) is gone when the run ends.
//
// Each intersection works on copies of the two objects' bodies, each made as a generic solid at its first
// meeting with a collider definition's objects and kept until they have all been met, so that a meeting
// costs one intersection of two bodies however many voids the wall holds. A wall's body is open where its
// accepted voids cut it; the voids a run gives it are pending, cut nothing and change no body, and the wall
// is regenerated once, when the run ends. A run's body is the space it takes up, the holes of its sections
// filled: a pipe's void is the solid crossing of its outer section (with its insulation), not its wall.

#include "host/ProgressDialog.h"
#include "host/VWExtensionMenu.h"
#include "host/VWTransformMatrix.h"
#include "host/WorldCube.h"
#include "voids/VoidDefinition.h"
#include "voids/VoidDescription.h"
#include "voids/VoidHostFrame.h"
#include "voids/VoidTypeDefinition.h"
#include "voids/VoidTypeDefinitions.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Zeruzid {

class CMenu_ProvisionForVoids_EventSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;

    void DoInterface(int32_t item) override;

    // The manage-voids dialog, run once; whatever it answers, it has done its work.
    void ManageVoids();

    // Generates voids (reading the void types of every module at the first run) and reports what was
    // created and updated, unless nothing was.
    void CreateVoids();
    // Asks for the mappings to run and runs them under the progress dialog, in one undo event. Nothing, and
    // no report, without mappings (an alert says so), when the choice is cancelled or empty, or without a
    // progress dialog.
    void GenerateVoids();
    // Gives every host object of the host definitions its voids with the objects of the collider definitions.
    void VoidsByCollection(VazavaZerev::UI::IProgressDialog* progress,
                           const std::vector<VWFC::Definitions::sVoidDefinition>& hosts,
                           const std::vector<VWFC::Definitions::sVoidDefinition>& colliders);
    // Gives the wall a break of the void `height` above its base and `offset` along it from its start; the
    // wall then holds a copy of the void, and the free void is deleted. False, the void left as it is, when
    // the wall takes no break. The wall is regenerated at once, or once at the end of the run during one.
    bool AddWallBreak(const double& offset, const double& height, MCObjectHandle wall,
                      MCObjectHandle voidObject, int16_t flag);

    // The voids the last run created and updated; -1 before the first run.
    int64_t CreatedCount() const { return createdCount; }
    int64_t UpdatedCount() const { return updatedCount; }

private:
    // An object as the generation intersects it: its own body, or the solid its void-type provider made
    // for it, with that solid's box and, from a provider, its discipline.
    struct sVoidOperand {
        MCObjectHandle object = nullptr;
        MCObjectHandle geometry = nullptr;
        bool hasProvider = false;
        int32_t providerDiscipline = 0;
        WorldCube cube;
    };
    // One intersection of a host and a collider: its body in the host's frame, placed about the origin (the
    // extrusion of the run's section where it crosses square, else a generic solid); where the void stands
    // (the host's turn, at the centre of the intersection's box in that frame, in a wall on the wall's line)
    // and the description of the void it makes.
    struct sVoidCrossing {
        MCObjectHandle solid = nullptr;
        VWFC::Math::VWTransformMatrix placement;
        VWFC::VWObjects::sVoid description;
    };

    sVoidOperand OperandOf(MCObjectHandle object);
    // The provider's solid for the object, made once per run; null when the provider makes none.
    MCObjectHandle CustomGeometryOf(MCObjectHandle object,
                                    VazavaZerev::Extension::IHvan_VoidTypeDefinition& provider);
    // A host's body as it stands, its openings cut; a run's (a collider's) the space it takes up, the holes
    // of its sections filled: the opening a run needs is the hole it passes through, not its pipe wall.
    enum class eBody : uint8_t { kHost, kRun };
    // The generic solid of the object's body of the kind right after it in the drawing, made at its first
    // meeting with the objects of a collider definition and kept for the others; null when it has no closed
    // body.
    MCObjectHandle BodyOf(MCObjectHandle geometry, eBody kind);
    // Deletes the bodies, once the objects of a collider definition have been met: the search of the next
    // definition must not find them.
    void DropBodies();
    void Cross(const sVoidOperand& host, const sVoidOperand& collider, int32_t definitionDiscipline);
    // The crossings of the host and the collider, one a separate piece of their common volume (a run out
    // through a wall and back crosses it twice): false, nothing left, when they have none or it covers the
    // host's plan extent.
    bool Intersect(const sVoidOperand& host, const sVoidOperand& collider,
                   std::vector<sVoidCrossing>& crossings);
    // The crossing of one piece of common volume: the piece turned into the host's frame and placed about
    // the void's origin (its centre; in a wall, its centre brought onto the wall's line), and the void's
    // sizes measured in that frame.
    static sVoidCrossing CrossingOf(MCObjectHandle solid, const VWFC::VWObjects::VoidHostFrame& frame);
    // For each crossing of one host and collider, the existing void of the pair (by its index among those
    // given) that follows it; none where a new void is made.
    std::vector<std::optional<size_t>> FollowersOf(const std::vector<sVoidCrossing>& crossings,
                                                   const std::vector<size_t>& voids) const;
    // The existing void of the crossing's host and collider follows the crossing, or is named.
    void Follow(size_t index, const sVoidCrossing& crossing);
    void UpdateVoid(const VWFC::VWObjects::sVoid& existing, const sVoidCrossing& crossing, bool move);
    // Puts the void where the placement stands in the layer: a void held by a wall by moving its break,
    // which keeps its place when the wall refuses the new one.
    void MoveTo(MCObjectHandle voidObject, const VWFC::Math::VWTransformMatrix& placement);
    // The index and record of the wall's break that holds the void; false when none does.
    bool FindBreak(MCObjectHandle wall, MCObjectHandle voidObject, int32_t& index, WallBreakRecord& record);
    // A copy of the object right after it in the drawing, recorded as made in the open event; null when it
    // cannot be copied there.
    static MCObjectHandle CopyAfter(MCObjectHandle object);
    // Names the existing voids of hosts and colliders the run met without their crossing, once the objects of
    // a collider definition have all been met.
    void NameUncrossed(const std::vector<MCObjectHandle>& hostObjects,
                       const std::vector<sVoidOperand>& colliderOperands);
    // Whether the collider's body passes through the void's opening in its host: the opening a slab carries
    // for an accepted void, otherwise the void's body where the void stands.
    bool PassesThrough(const VWFC::VWObjects::sVoid& existing, MCObjectHandle host,
                       const sVoidOperand& collider);
    // Names the existing voids whose host or collider is gone.
    void NameOrphans();
    // The lines of the report that name voids, and the count of crossings not worked out; empty when it
    // names none and every crossing was worked out.
    TXString NamedVoids() const;
    void CreateVoid(const sVoidOperand& host, const sVoidCrossing& crossing);
    // Fills the lookup of the existing voids by host and collider and forgets the pairs met before.
    void StartRun();
    static uint64_t PairKey(int32_t host, int32_t collider);
    // Drops the solids the void-type providers made and the run's lookups, and regenerates the walls given
    // or moving breaks.
    void EndRun();
    // Regenerates the wall at once, or once at the end of the run during one.
    void WallChanged(MCObjectHandle wall);
    void Report() const;

    std::vector<VWFC::VWObjects::sVoid> existingVoids;
    // What the run found of each existing void's run, by the void's index, and its host and collider.
    enum class eFollowed : uint8_t { kNotMet, kMet, kAcceptedElsewhere, kNotCrossed };
    struct sExistingRun {
        MCObjectHandle host = nullptr;
        MCObjectHandle collider = nullptr;
        eFollowed followed = eFollowed::kNotMet;
    };
    std::vector<sExistingRun> existingRuns;
    std::vector<VWFC::Definitions::sVoidTypeDefinition> voidTypes;
    std::map<MCObjectHandle, MCObjectHandle> customGeometries;
    // The bodies of each kind by the object they were made of, and the walls the run gave breaks, in order,
    // each once.
    std::array<std::unordered_map<MCObjectHandle, MCObjectHandle>, 2> bodies;
    std::vector<MCObjectHandle> brokenWalls;
    std::unordered_set<MCObjectHandle> brokenWallSet;
    // The index of each break of the walls whose voids moved in this run, by the object the break holds.
    std::unordered_map<MCObjectHandle, int32_t> breakIndices;
    bool running = false;
    int64_t createdCount = -1;
    int64_t updatedCount = -1;
    // The meetings of a host and a collider whose common volume the host could not work out in this run.
    int64_t unresolvedCount = 0;

    // The existing voids by the pair of host and collider reference numbers (several where their run
    // crosses the host more than once), and the pairs of host and collider met in this run.
    struct sPairHash {
        size_t operator()(const std::pair<MCObjectHandle, MCObjectHandle>& pair) const;
    };
    std::unordered_map<uint64_t, std::vector<size_t>> existingByPair;
    std::unordered_set<std::pair<MCObjectHandle, MCObjectHandle>, sPairHash> pairsMet;
};

class CMenu_ProvisionForVoids : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit CMenu_ProvisionForVoids(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override;
};

} // namespace Zeruzid
