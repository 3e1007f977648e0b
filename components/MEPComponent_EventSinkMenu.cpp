// The context menu of a component: selecting the network up or down from the selection, reversing the
// path and giving it an even or a chosen slope.

#include "components/MEPComponent_EventSink.h"

#include "components/VWMEPComponentObj.h"
#include "components/VWPathObj.h"

namespace Zeruzid {

using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWPathObj;

void MEPComponent_EventSink::OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider* provider) {
    fMenu.Init(provider);
}

EventResult
MEPComponent_EventSink::OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) {
    const MCObjectHandle object = GetParametricHandle();
    switch (fMenu.Chosen(event.itemID)) {
    case PathContextMenu::kSelectDownwards:
        VWMEPComponentObj::SelectNetwork(true);
        break;
    case PathContextMenu::kSelectUpwards:
        VWMEPComponentObj::SelectNetwork(false);
        break;
    case PathContextMenu::kReverse:
        VWPathObj::ReversePath(object);
        break;
    case PathContextMenu::kDivideSlope:
        PathContextMenu::DivideSlope(object);
        return kParametricEventResult_Done;
    case PathContextMenu::kApplySlope:
        PathContextMenu::ApplySlopeFromDialog(object);
        return kParametricEventResult_Done;
    case PathContextMenu::kItems:
        break;
    }
    return event.itemID;
}

} // namespace Zeruzid
