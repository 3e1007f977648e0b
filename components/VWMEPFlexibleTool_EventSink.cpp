/*
 * Turns the points collected by the 3D polygon tool into a NURBS curve and asks for a
 * flexible-segment component on it. Init picks the component type from the discipline, and the
 * type's name is the condition for everything after: while it is empty, no dialog opens and no
 * component is made. The mode bar and the double click lead to the same default-parameter dialog,
 * and completion reads the defaults afresh before it creates the object.
 */
#include "components/VWMEPFlexibleTool_EventSink.h"

#include "components/MEPAdjacency.h"
#include "components/VWMEPComponentObj.h"
#include "components/VWToolDefault3DLine_EventSink.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport {

using namespace VWFC::VWObjects;

namespace {

constexpr int16_t kCurveDegree = 3;
// The preferences button of the default 3D-polygon tool's mode bar.
constexpr size_t kPreferencesGroup = 2;

} // namespace

void VWMEPFlexibleTool_EventSink::Init(const TXString& toolName) {
    // For another discipline the name keeps the value it already had.
    if (fDiscipline == MEP::kPiping || fDiscipline == MEP::kDucting || fDiscipline == MEP::kElectrical)
        fSettings.universalName = VWMEPComponentObj::GetComponentName(fDiscipline);
    VWToolDefault3DPoly_EventSink::Init(toolName);
}

void VWMEPFlexibleTool_EventSink::DefineComponentType() {
    if (fSettings.universalName.IsEmpty())
        return;
    gSDK->DefineCustomObject(fSettings.universalName, kDefineWithDialog);
    // Read after the dialog, so that the settings take up what was just entered.
    VWToolDefault3DLine_EventSink::GetComponentSettingsFromDefaults(fSettings);
}

void VWMEPFlexibleTool_EventSink::DoModeEvent(size_t group, size_t item, size_t previousItem) {
    // The undo event is opened only when there is a type to show; the base class gets the mode
    // event in either case.
    if (item == 0 && group == kPreferencesGroup && !fSettings.universalName.IsEmpty()) {
        CUndoSupport undo(kUndoMethod, "MEP Component Properties");
        DefineComponentType();
    }
    VWToolDefault3DPoly_EventSink::DoModeEvent(group, item, previousItem);
}

void VWMEPFlexibleTool_EventSink::DoDoubleClick() {
    CUndoSupport undo(kUndoMethod, "MEP Component Properties");
    DefineComponentType();
}

// Clicks that all fall on the first one, within the tolerance at which component ends meet, would make a
// segment whose ends meet.
bool VWMEPFlexibleTool_EventSink::ClicksHaveLength() const {
    const VWFC::Math::VWPoint3D first = GetToolPt3D(0, false);
    // Each click is compared with the first one, not with its predecessor, so a path that returns
    // to its start still counts because of the points between.
    for (size_t i = 1; i < GetToolPointsCount(); ++i)
        if (GetToolPt3D(i, false).DistanceTo(first) > kConnectionTolerance)
            return true;
    return false;
}

// A curve whose component the host does not make is deleted again.
void VWMEPFlexibleTool_EventSink::HandleComplete() {
    {
        // The inner block ends the life of the undo object before the tool points are cleared.
        CUndoSupport undo(kUndoMethod, "Create MEP Component");
        const size_t count = GetToolPointsCount();
        if (!fSettings.universalName.IsEmpty() && ClicksHaveLength()) {
            gSDK->DefineCustomObject(fSettings.universalName, kDefineWithoutDialog);
            const MCObjectHandle curve =
                gSDK->CreateNurbsCurve(GetToolPt3D(0, false).AsWorldPt3(), true, kCurveDegree);
            if (curve) {
                undo.AddAfterSwapObject(curve);
                // Starts at 1 because the curve was created with point 0 as its first vertex.
                for (size_t i = 1; i < count; ++i)
                    gSDK->Add3DVertex(curve, GetToolPt3D(i, false).AsWorldPt3(), true);
                // Uses fresh settings rather than fSettings, whose values date from the last time
                // the dialog was shown.
                sMEPComponentSettings settings;
                settings.universalName = fSettings.universalName;
                VWToolDefault3DLine_EventSink::GetComponentSettingsFromDefaults(settings);
                settings.componentType = MEP::kFlexibleSegment;
                if (!VWMEPComponentObj::CreateMEPComponent(curve, fDiscipline, settings, 0.0, {}))
                    gSDK->DeleteObject(curve);
            }
        }
    }
    // Runs on every outcome, so refused clicks do not carry over into the next segment.
    ClearAllToolPoints();
}

} // namespace VWFC::PluginSupport
