/*
 * Follows the object under the cursor until the first click and then holds it for the derived
 * sink. MouseMove sets fHovered, PointAdded copies it to fPicked, and EndPick clears both so that
 * another pick can begin. The mode bar and the double click work beside this and leave both
 * handles alone.
 */
#include "frame/VWToolPickObject_EventSink.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

namespace {

// The host's default-settings dialog of the object type, as a preference.
constexpr int16_t kDefineAsPreference = 1;

// These numbers must match the order in which DoSetUp adds the groups: the radio group first, then
// the button.
enum ModeGroup : size_t { kGroupMode = 0, kGroupOptions = 1 };

} // namespace

void VWToolPickObject_EventSink::Init(const TXString& toolName) {
    VWToolDefault_EventSink::Init(toolName);
    gSDK->DeselectAll();
    fPicked = nullptr;
    fHovered = nullptr;
    fMode = 0;
}

bool VWToolPickObject_EventSink::DoSetUp(bool, bool) {
    AddRadioModeGroup(fMode, {"Zeruzid/Images/ModeViewBar/Label_Mode1.png"});
    AddButtonModeGroup("Vazavazerev/ModeViewBar/Options.png");
    return true;
}

void VWToolPickObject_EventSink::ShowDefaults() const {
    gSDK->DefineCustomObject(fPicking.objectType, kDefineAsPreference);
}

void VWToolPickObject_EventSink::DoModeEvent(size_t group, size_t item, size_t) {
    if (group == kGroupMode) {
        fMode = item;
    } else if (group == kGroupOptions) {
        // The undo event lasts to the end of this branch, so it spans the whole settings call.
        CUndoSupport undo(kUndoMethod, fPicking.propertiesEvent);
        ShowDefaults();
    }
}

void VWToolPickObject_EventSink::DoDoubleClick() {
    ShowDefaults();
}

void VWToolPickObject_EventSink::MouseMove() {
    // Once a point is placed the hovered object stays as it was at the click.
    if (GetToolPointsCount() == 0) {
        const MCObjectHandle object = gSDK->GetObjectUnderCursor();
        if (object) {
            // The old highlight goes even when the new object is not accepted; with KeepHovered,
            // fHovered then remains set without being highlighted.
            gSDK->ClearToolHighlighting();
            if (Accepts(object)) {
                fHovered = object;
                gSDK->HighlightObject(object);
            } else if (fPicking.otherObject == OtherObject::ForgetHovered) {
                fHovered = nullptr;
            }
        } else if (fHovered) {
            gSDK->ClearToolHighlighting();
            fHovered = nullptr;
        }
    }
    VWToolDefault_EventSink::MouseMove();
}

void VWToolPickObject_EventSink::PointAdded() {
    // The count already includes the new point, so 1 means the first click. A click with nothing
    // hovered leaves fPicked unchanged.
    if (fHovered && GetToolPointsCount() == 1)
        fPicked = fHovered;
    VWToolDefault_EventSink::PointAdded();
}

TXString VWToolPickObject_EventSink::GetCursorSpecifier() {
    // Accepts can be handed null here, when nothing is under the cursor, and must answer false.
    if (GetToolPointsCount() == 0 && Accepts(gSDK->GetObjectUnderCursor()))
        return "Vazavazerev/Cursors/HandIndicating.png";
    return "Vazavazerev/Cursors/2DSelection_OnObject.png";
}

// Unlike Init, this keeps the mode and the selection.
void VWToolPickObject_EventSink::EndPick() {
    gSDK->ClearToolHighlighting();
    fPicked = nullptr;
    fHovered = nullptr;
}

} // namespace VWFC::PluginSupport
