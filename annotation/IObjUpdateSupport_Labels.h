#pragma once
// Keeps a companion label in step with the object it labels. The companion is the object named after the
// labelled object followed by "LABEL", as the segment label tool names its labels; any object of that name
// is followed, a segment label or not. It is found through the host's name index, so a move or a deletion
// costs the same whatever the size of the drawing. Nothing is regenerated here: a segment label finds its
// target again by identifier whenever it is regenerated, so only its place and its existence are kept.
// Both go into the undo event the host has open around the user's action; no event is opened here.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

// State 1: the companion moves by the plan offset of the state's move, z kept, not regenerated; nothing
// when the offset is zero in plan (a vertical move, a reshape). State 14: the companion is recorded and
// deleted when the object lies directly in a layer or a group; the member of a plug-in object (a segment
// its segment group deletes while regenerating) leaves its companion alone. An object without a name or
// without a companion, and every other state, change nothing.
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
