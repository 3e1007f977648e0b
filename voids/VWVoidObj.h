#pragma once
// The wrapper of one void object ("QV_Void") for one host call: a path object whose parameters describe the
// opening that an MEP object (the collider) needs in a building element (the host), with its status in the
// review workflow and its comment history. It regenerates the void's body and cutting geometry, changes its
// status (cutting an accepted void out of a slab host and taking the cut back), describes the void as an
// sVoid and creates new voids. References to other objects are the host's reference numbers; one that no
// longer resolves counts as none. Every change is recorded in the undo event that is open.

#include "components/VWPathObj.h"
#include "definitions/MEPTypes.h"
#include "voids/VoidDescription.h"
#include "voids/VoidSettings.h"

#include <vector>

namespace VWFC::VWObjects {

class VWVoidObj : public VWPathObj {
public:
    static constexpr const char* kUniversalName = "QV_Void";

    explicit VWVoidObj(MCObjectHandle object);

    // Numbers a void that has only its number text, sizes it by the settings that apply to it (its own when
    // its custom-settings switch is on, else the document's), draws it and maps it to its IFC entity by
    // status. Always 0.
    virtual int32_t Recalculate();
    // Rebuilds the body, the cutting geometry handed to the host and the selection group: along the path
    // when there is one, from the profile group's members when there is only that, three loci when there is
    // neither. Always 0.
    virtual int32_t DrawObject(VWFC::Definitions::sVoidSettings* settings);

    // A new section profile in the drawing, centred on the path's axis, by the gross width, the net height
    // and the clearances of the void's discipline; the settings' rounding step is raised to 1 first. Null
    // without settings or for a shape other than round, rectangular or oval.
    MCObjectHandle GetProfile(VWFC::Definitions::sVoidSettings* settings);

    // Every "QV_Void" the traversal visits, in its order.
    static std::vector<MCObjectHandle> GetAll(int16_t traversal);
    static void GetAll(std::vector<sVoid>& voids, int16_t traversal);
    sVoid GetInfo() const;

    // Stores the status and the previous one, adds a status comment signed by the running installation when
    // asked, and cuts or uncuts a slab host: an accepted void holds exactly one clip of its slab.
    void SetStatus(MEP::eStatus status, bool addComment);
    // Cuts the void's profile, standing and turned as the void does and placed at the slab's height, out of a
    // "Slab" host (however the slab is turned or moved) and keeps the clip as the void's clipper, deleted
    // with the void; nothing for any other host.
    void CutHost();

    // A new void on the path (null for none) with the profile group, sized and linked as described, deleted
    // with its host, stamped with the document's settings identifier and, when the settings ask, given a
    // creation comment. Null when both path and profile group are null or the host makes no object.
    static MCObjectHandle Create(MCObjectHandle path, MCObjectHandle profileGroup, const sVoid& description,
                                 const VWFC::Definitions::sVoidSettings& settings);

    void SetDimensions(MEP::eShape shape, double width, double height);

private:
    VWFC::Definitions::sVoidSettings SettingsThatApply() const;
    void MapIFC() const;
    // A void held by a wall names that wall as its host: a wall's copy holds copies of its voids, which
    // then name the copy.
    void TakeWallAsHost();
    void AddStatusComment(MEP::eStatus status) const;
    void RemoveClip();
    // The void's body and cutting geometry along its path, into the selection group.
    // With `cutInWall` the body goes into the selection group; a copy of it otherwise.
    void DrawAlongPath(VWFC::Definitions::sVoidSettings* settings, MCObjectHandle selectionGroup,
                       bool hostIsWall, bool cutInWall);
    // The members of the profile group copied in; with `withHole` each is moved into the selection group,
    // else copied there, and handed over as the wall-hole geometry unless `outlineCut` is, in its stead.
    void DrawFromProfileGroup(MCObjectHandle profileGroup, MCObjectHandle selectionGroup, bool withHole,
                              MCObjectHandle outlineCut);
    // The void's gross outline (its profile) drawn across a wall, along y through the body centred on the
    // origin and a length beyond each of its faces, as a new extrude recorded as made; null for a void
    // without length or profile.
    MCObjectHandle CutAcross(VWFC::Definitions::sVoidSettings* settings);
    void DrawPlaceholderLoci();

    sVoid fInfo;
};

} // namespace VWFC::VWObjects
