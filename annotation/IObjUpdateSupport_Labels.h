#pragma once
// Keeps a companion label in step with the object it labels. The companion is the object named after the
// labelled object followed by "LABEL", as the segment label tool names its labels; any object of that name
// is followed, a segment label or not. It is found through the host's name index, so a move or a deletion
// costs the same whatever the size of the drawing. A segment label finds its target again by identifier
// whenever it is regenerated, so a move keeps only its place; a turn, which the host reports without an
// offset, also changes where its leader ends and draws it again. Every change goes into the undo event the
// host has open around the user's action; no event is opened here.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

// State 1 with an offset in plan (a move): the companion moves by it, z kept, not regenerated. State 1
// without one (a turn, a reshape, a vertical move): a segment label pointing to the object moves in plan by
// as much as the object's target point moved since the label was drawn (not at all when that is zero in
// plan) and is regenerated, so that it keeps its place beside the object with its leader; any other
// companion stays.
// State 14: the companion is recorded and deleted when the object lies directly in a layer or a group; the
// member of a plug-in object (a segment its segment group deletes while regenerating) leaves its companion
// alone. An object without a name or without a companion, and every other state, change nothing.
void UpdateCompanionLabel(MCObjectHandle object, const ObjectState& state);

class IObjUpdateSupport_Labels : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_Labels() = default;

    // Subscribes the state changes of the twelve types that can carry a label: the components and
    // placeholders of the three disciplines, then the radiator and the equipment types; no notification.
    void Init(IObjUpdateSupportContext* context) override;
    // Passes the state's object and the state to UpdateCompanionLabel.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;
};

} // namespace VazavaZerev::Extension
