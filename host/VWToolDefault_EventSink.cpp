/*
 * Gives tools a base sink with neutral event handlers and thin calls to the host for points,
 * snapping and the mode bar. A tool overrides just the events it needs. The default-tool sink
 * builds on it: InitDefaultTool starts a host tool of the stored kind, and HandleComplete lets the
 * host finish it. Points and mode groups live in the host, not in these classes.
 */
#include "host/VWToolDefault_EventSink.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

using VWFC::Math::VWPoint3D;

void VWTool_EventSink::Init(const TXString& toolName) {
    fToolName = toolName;
}

// Answers true with nothing done, so a tool without a set-up of its own still starts.
bool VWTool_EventSink::DoSetUp(bool, bool) {
    return true;
}

void VWTool_EventSink::DoSetDown(bool) {}

TXString VWTool_EventSink::GetCursorSpecifier() {
    return {};
}

// A tool that needs another number of clicks must override this, as the point tool's sink does.
ToolStatus VWTool_EventSink::GetStatus() {
    return kToolStatus_TwoPoint;
}

void VWTool_EventSink::PointAdded() {}

void VWTool_EventSink::PointRemoved(bool) {}

void VWTool_EventSink::MouseMove() {}

void VWTool_EventSink::Draw(IToolDrawProvider&) {}

void VWTool_EventSink::HandleComplete() {}

void VWToolDefault_EventSink::InitDefaultTool(const TXString& toolName, const TXString& parametricName) {
    constexpr int32_t kInitMessage = -1;
    // The call names the base class on purpose: Init is virtual, and an override that calls
    // InitDefaultTool, as the 3D-polygon sink's does, would otherwise call itself without end.
    VWTool_EventSink::Init(toolName);
    gSDK->InitDefaultTool(fDefaultToolKind, kInitMessage, parametricName, false);
}

void VWToolDefault_EventSink::HandleComplete() {
    gSDK->CompleteDefaultTool();
}

void VWToolDefault_EventSink::ClearAllToolInteractiveObjects() {
    // The clearing call is made only when the host reports interactive objects.
    if (gSDK->GetToolInteractiveObjects())
        gSDK->ClearToolInteractiveObjects();
}

void VWTool_EventSink::DoModeEvent(size_t, size_t, size_t) {}

void VWTool_EventSink::DoDoubleClick() {}

bool VWTool_EventSink::OnRefreshModeBar() {
    return false;
}

void VWTool_EventSink::GenericStateChange() {}

void VWTool_EventSink::OnDefaultEvent() {}

size_t VWTool_EventSink::GetToolPointsCount() const {
    return gSDK->GetToolPointsCount();
}

VWPoint3D VWTool_EventSink::GetToolPt3D(size_t index, bool absolute) const {
    WorldPt3 point;
    // An index the host has no point for gives a default point, which the caller cannot tell from
    // a real point of the same coordinates; compare the index with GetToolPointsCount first.
    return gSDK->GetToolPt3D(index, absolute, point) ? VWPoint3D(point) : VWPoint3D();
}

void VWTool_EventSink::ClearAllToolPoints() {
    gSDK->ClearAllToolPoints();
}

void VWTool_EventSink::PopLastToolPt() {
    gSDK->PopLastToolPoint();
}

VWPoint3D VWTool_EventSink::GetToolPtCurrent3D() const {
    return gSDK->GetToolPtCurrent3D();
}

// Keep the returned id, since SnapGeometryRemove needs it to take the point out again.
SnapGeometryID VWTool_EventSink::SnapGeometryAdd(const VWPoint3D& point) {
    return gSDK->SnapGeometryAdd(point.AsWorldPt3());
}

void VWTool_EventSink::SnapGeometryRemove(SnapGeometryID id) {
    gSDK->SnapGeometryRemove(id);
}

void VWTool_EventSink::AddRadioModeGroup(size_t initialItem, const std::vector<TXString>& images) {
    gSDK->AddRadioModeGroup(initialItem, images);
}

void VWTool_EventSink::AddEditTextModeGroup(const TXString& label, const TXString& text) {
    gSDK->AddEditTextModeGroup(label, text);
}

void VWTool_EventSink::AddButtonModeGroup(const TXString& image) {
    gSDK->AddButtonModeGroup(image);
}

void VWTool_EventSink::AddPullDownModeGroup(const TXString& label) {
    gSDK->AddPullDownModeGroup(label);
}

// The group is named by its number, so the pull-down group must have been added before its items.
void VWTool_EventSink::AddPullDownModeItem(size_t group, const TXString& text) {
    gSDK->AddPullDownModeItem(group, text);
}

void VWTool_EventSink::SetModeGroupValue(size_t group, size_t item) {
    gSDK->SetModeGroupValue(group, item);
}

void VWTool_EventSink::EnableModeGroup(size_t group, bool enable) {
    gSDK->EnableModeGroup(group, enable);
}

void VWTool_EventSink::SetButtonsHelpText(const std::vector<TXString>& texts) {
    gSDK->SetButtonsHelpText(texts);
}

} // namespace VWFC::PluginSupport
