// The context menu of a placeholder: the items of the components' menu, of which only the two slope items
// act.

#include "placeholders/MEPPlaceholder_EventSink.h"

namespace Zeruzid {

void MEPPlaceholder_EventSink::OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider* provider) {
    fMenu.Init(provider);
}

EventResult
MEPPlaceholder_EventSink::OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) {
    switch (fMenu.Chosen(event.itemID)) {
    case PathContextMenu::kDivideSlope:
        PathContextMenu::DivideSlope(GetParametricHandle());
        return kParametricEventResult_Done;
    case PathContextMenu::kApplySlope:
        PathContextMenu::ApplySlopeFromDialog(GetParametricHandle());
        return kParametricEventResult_Done;
    default:
        return event.itemID;
    }
}

} // namespace Zeruzid
