#include "frame/CMenu_SelectSimilar.h"

#include "frame/FrameIdentifiers.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/SearchObjects.h"
#include "services/UtilitySelection.h"

#include <optional>

namespace Zeruzid {

namespace {

enum ESelectSimilarItem : int32_t {
    kItemAllLayers = 1,
    kItemEditable = 2,
};

// The reference number of the plug-in style the object follows; none when it follows none.
std::optional<int32_t> StyleOf(MCObjectHandle object) {
    int32_t reference = 0;
    if (!gSDK->GetPluginStyleForObject(object, reference))
        return std::nullopt;
    return reference;
}

} // namespace

void CMenu_SelectSimilar_EventSink::DoInterface(int32_t item) {
    switch (item) {
    case kItemAllLayers:
        SelectSimilar(TraversalOptions::AllDrawing);
        break;
    case kItemEditable:
        SelectSimilar(TraversalOptions::AllEditable);
        break;
    default:
        SelectSimilar(TraversalOptions::Everything);
        break;
    }
}

// The selection the command replaces is recorded object by object, so that undoing the event brings it
// back: each object the deselection clears is recorded as deselected, each one the command selects as
// selected.
void CMenu_SelectSimilar_EventSink::SelectSimilar(int16_t traversalOption) {
    const std::vector<MCObjectHandle> selected = Utility::SelectedObjectsOrAlert();
    if (selected.empty())
        return;
    MCObjectHandle first = selected.front();

    CUndoSupport undo(kUndoMethod, TXResStr("SelectSimilar", "menu_title"));
    const ObjectKind kind = gSDK->GetObjectType(first);
    SearchObjects search;
    const SearchObjects::Results candidates =
        kind == ObjectKinds::Parametric
            ? search.Search(traversalOption, ObjectKinds::Parametric, gSDK->GetParametricName(first))
            : search.Search(traversalOption, kind);
    const std::optional<int32_t> style = StyleOf(first);

    for (MCObjectHandle object : selected)
        undo.AddUndoDeselectObj(object);
    gSDK->DeselectAll();

    for (MCObjectHandle object : candidates) {
        if (StyleOf(object) != style || gSDK->IsSelected(object))
            continue;
        undo.AddUndoSelectObj(object);
        gSDK->SetSelected(object, true);
    }
    undo.Close();
}

CMenu_SelectSimilar::CMenu_SelectSimilar(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "QV_SelectSimilar", 0,
                      {"SelectSimilar", "menu_title", "menu_category", "menu_help"},
                      {{"menu1", "menu_help"}, {"menu2", "menu_help"}}) {}

const VWIID& CMenu_SelectSimilar::_GetIID() {
    return IID_CMenu_SelectSimilar;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_SelectSimilar::CreateMenuEventSink() {
    return new CMenu_SelectSimilar_EventSink(this);
}

} // namespace Zeruzid
