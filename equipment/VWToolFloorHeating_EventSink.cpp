#include "equipment/VWToolFloorHeating_EventSink.h"

#include "equipment/VWFloorHeatingObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"

namespace VWFC::PluginSupport {

using VWFC::VWObjects::VWFloorHeatingObj;

namespace {

constexpr int16_t kUndoKind = 21;
// The host's default-settings dialog of the object type, as a preference.
constexpr int16_t kDefineAsPreference = 1;

void DefineFloorHeating() {
    gSDK->DefineCustomObject(VWFloorHeatingObj::kUniversalName, kDefineAsPreference);
}

} // namespace

bool VWToolFloorHeating_EventSink::IsSpace(MCObjectHandle object) {
    return VWObjects::VWParametricObj::IsParametricObject(object, VWFloorHeatingObj::kSpaceName);
}

void VWToolFloorHeating_EventSink::Forget() {
    fPickedSpace = nullptr;
    fHoveredSpace = nullptr;
}

void VWToolFloorHeating_EventSink::Init(const TXString& toolName) {
    VWToolDefault_EventSink::Init(toolName);
    gSDK->DeselectAll();
    Forget();
    fMode = 0;
}

bool VWToolFloorHeating_EventSink::DoSetUp(bool, bool) {
    AddRadioModeGroup(fMode, {"Zeruzid/Images/ModeViewBar/Label_Mode1.png"});
    AddButtonModeGroup("Vazavazerev/ModeViewBar/Options.png");
    return true;
}

void VWToolFloorHeating_EventSink::DoModeEvent(size_t group, size_t item, size_t) {
    if (group == 0) {
        fMode = item;
    } else if (group == 1) {
        CUndoSupport undo(kUndoKind, "Floorheating Properties");
        DefineFloorHeating();
    }
}

void VWToolFloorHeating_EventSink::MouseMove() {
    if (GetToolPointsCount() != 0)
        return;
    const MCObjectHandle object = gSDK->GetObjectUnderCursor();
    if (object) {
        gSDK->ClearToolHighlighting();
        if (IsSpace(object)) {
            fHoveredSpace = object;
            gSDK->HighlightObject(object);
        }
    } else if (fHoveredSpace) {
        gSDK->ClearToolHighlighting();
        fHoveredSpace = nullptr;
    }
}

void VWToolFloorHeating_EventSink::PointAdded() {
    if (fHoveredSpace && GetToolPointsCount() == 1)
        fPickedSpace = fHoveredSpace;
    VWToolDefault_EventSink::PointAdded();
}

TXString VWToolFloorHeating_EventSink::GetCursorSpecifier() {
    if (GetToolPointsCount() == 0 && IsSpace(gSDK->GetObjectUnderCursor()))
        return "Vazavazerev/Cursors/HandIndicating.png";
    return "Vazavazerev/Cursors/2DSelection_OnObject.png";
}

void VWToolFloorHeating_EventSink::HandleComplete() {
    if (fMode != 0 || GetToolPointsCount() != 1 || !IsSpace(fPickedSpace))
        return;
    TransformMatrix matrix;
    VWObjects::VWObject(fPickedSpace).GetObjectMatrix(matrix);
    const MCObjectHandle created =
        VWFloorHeatingObj::Create({matrix.offset.x, matrix.offset.y, 0}, fPickedSpace);
    if (created)
        VWObjects::VWObject(created).ResetObject();
    gSDK->ClearToolHighlighting();
    Forget();
}

void VWToolFloorHeating_EventSink::DoDoubleClick() {
    DefineFloorHeating();
}

} // namespace VWFC::PluginSupport
