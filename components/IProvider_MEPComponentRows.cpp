// The row list of the component pane, built once by Init: every row under its name, in pane order, with
// its indent. Rows of another discipline are left out and take no widget id.

#include "components/IProvider_MEPComponent.h"

#include "components/ComponentPaneRowList.h"
#include "host/TXResStr.h"

namespace Zeruzid {

namespace {

using namespace VWFC::PluginSupport;
using VWFC::Definitions::eCustomUnit;

TXString Settings(const char* key) {
    return TXResStr("MEPSettings", key);
}

} // namespace

void IProvider_MEPComponent::Init(CWidgetsEditProvider& rows) {
    using enum VWFC::Definitions::eCustomUnit;
    const bool pipes = fDiscipline == MEP::kPiping;
    const bool flow = IsFlowDiscipline();
    ComponentPaneRowList list(fWidgets, rows, fDiscipline);

    list.AddSettingsRows();
    if (flow) {
        list.Param(1, "LoftSurface");
        list.Param(2, "LoftRule");
        list.Param(2, "SegmentDistance");
        list.Param(2, "SegmentDepth");
    }
    list.AddTagAndOffsetRows();
    list.Field(1, "ControlPoint01Y", kWidgetEditReal, GlobalText("param_ShiftOnWidth"));
    list.Field(1, "ControlPoint01Z", kWidgetEditReal, GlobalText("param_ShiftOnHeight"));
    list.Unit(1, "Slope", eCustomUnit_Percentage);
    list.Param(1, "TopElevation");
    list.Param(1, "BottomElevation");
    list.Param(1, "RoundElbow");
    list.Param(2, "numElbowSegments");
    list.AddClassificationRows();
    list.AddHydraulicAndMaterialRows();
    // The start dimensions get a divider of their own when the pane is built for a transition.
    const bool startDivider = fComponentType == MEP::kTransition;
    if (startDivider)
        list.Divider(1, "DividerStartDimensions", GlobalText("widget_StartDim"));
    list.AddSizeRows(startDivider ? 2 : 1, false);
    list.Divider(1, "DividerEndDimensions", GlobalText("widget_EndDim"));
    list.Param(2, "EndShape");
    list.Param(2, "EndSize");
    list.SizePopup(2, "EndWidth", true, TXString(), false);
    if (!pipes)
        list.SizePopup(2, "EndHeight", false, TXString(), false);

    list.Field(1, "ToggleLegs", kWidgetButtonSelector, Settings("Legs"));
    list.Field(2, "Leg_DimensionType", kWidgetPopUp, GlobalText("param_Dimensions"));
    // The leg's shape is the one kit pop-up that lists no definitions of the discipline.
    list.Add(
        2, "Leg_Shape",
        new CShapePaneWidgetCustomPopup("Leg_Shape", GlobalText("param_Shape"), eCustomPopup_Shapes, true));
    list.SizePopup(2, "Leg_Width", true, GlobalText("param_NominalWidth"), true);
    list.SizePopup(2, "Leg_Height", false, GlobalText("param_Height"), true);
    list.Field(2, "Leg_Length", kWidgetEditReal, GlobalText("param_Length"));
    list.Param(1, "Length");
    list.Param(1, "Angle");
    list.Divider(1, "DividerTransitionComponent", Settings("TransitionComponent"));
    list.Param(1, "TaperAngle");
    list.Divider(1, "DividerElbowComponent", Settings("ElbowComponent"));
    list.Param(1, "Radius");
    list.AddInsulationAndLiningRows();
}

} // namespace Zeruzid
