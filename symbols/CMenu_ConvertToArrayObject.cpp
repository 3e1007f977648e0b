/*
 * Gathers the selected objects into the profile group of a newly created array object.
 * ConvertToArray first settles what to convert, then opens the undo event, creates the array and
 * moves the objects over one by one. The handles are collected before anything moves, since moving
 * an object changes the list being walked.
 */
#include "symbols/CMenu_ConvertToArrayObject.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VWObjectIterator.h"
#include "services/UtilitySelection.h"
#include "symbols/VWArrayObj.h"

#include <vector>

namespace Zeruzid {

using VWFC::VWObjects::VWArrayObj;

namespace {

bool IsArray(MCObjectHandle object) {
    return VWFC::VWObjects::VWParametricObj::IsParametricObject(object, VWArrayObj::kUniversalName);
}

// The selected objects that are no arrays, walked in the host's order from the first selected one.
std::vector<MCObjectHandle> ObjectsToConvert(MCObjectHandle first) {
    std::vector<MCObjectHandle> objects;
    VWFC::VWObjects::VWObjectIterator walk(first);
    for (MCObjectHandle object = first; object; object = walk.MoveNextSelected())
        if (!IsArray(object))
            objects.push_back(object);
    return objects;
}

// The object's own matrix with its plan offset cleared: in the profile group it stands on the array's
// origin, at its own height.
void PlaceOnOrigin(MCObjectHandle object) {
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(object, matrix);
    matrix.offset.x = 0;
    matrix.offset.y = 0;
    gSDK->SetEntityMatrix(object, matrix);
}

} // namespace

// Both early returns stand before the undo event is opened, so a run with nothing to convert
// leaves no event.
void CMenu_ConvertToArrayObject_EventSink::ConvertToArray() {
    const std::vector<MCObjectHandle> selected = Utility::SelectedObjectsOrAlert();
    if (selected.empty())
        return;
    const std::vector<MCObjectHandle> objects = ObjectsToConvert(selected.front());
    if (objects.empty())
        return;

    CUndoSupport undo(kUndoMethod, "Convert to array");
    TransformMatrix first;
    gSDK->GetEntityMatrix(objects.front(), first);
    // The array takes the plan position of the first object but height 0, because the objects keep
    // their own heights. An object at (100, 50, 20) gives an array at (100, 50, 0) and itself ends
    // at (0, 0, 20) in the group.
    const MCObjectHandle array =
        gSDK->CreateCustomObject(VWArrayObj::kUniversalName, {first.offset.x, first.offset.y, 0}, 0);
    if (!array)
        return;
    VWArrayObj wrapper(array);
    for (const MCObjectHandle object : objects) {
        // Registered for undo before the object is moved and its matrix changed.
        undo.AddBothSwapObject(object);
        wrapper.AddObjectToProfileGroup(object);
        PlaceOnOrigin(object);
    }
    // One reset after the loop, so the array is rebuilt with all its reference objects in place.
    gSDK->ResetObject(array);
}

void CMenu_ConvertToArrayObject_EventSink::DoInterface(int32_t) {
    ConvertToArray();
}

CMenu_ConvertToArrayObject::CMenu_ConvertToArrayObject(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ConvertToArrayObject", 1,
                      {"ArrayObject", "menu_title", "menu_category", "menu_help"}) {}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ConvertToArrayObject::CreateMenuEventSink() {
    return new CMenu_ConvertToArrayObject_EventSink(this);
}

} // namespace Zeruzid
