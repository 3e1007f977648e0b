// The row list of the component pane, built once by Init: every row under its name, in pane order, with
// its indent. Rows of another discipline are left out and take no widget id.

#include "components/IProvider_MEPComponent.h"

#include "components/ComponentPaneRowList.h"
#include "frame/CShapePaneWidgetAttachTag.h"
#include "host/TXResStr.h"

namespace Zeruzid {

namespace {

using namespace VWFC::PluginSupport;
using VWFC::Definitions::eCustomUnit;

TXString Global(const char* key) {
    return TXResStr("Global", key);
}
TXString Settings(const char* key) {
    return TXResStr("MEPSettings", key);
}

} // namespace

void IProvider_MEPComponent::Init(CWidgetsEditProvider& rows) {
    using enum VWFC::Definitions::eCustomUnit;
    const bool pipes = fDiscipline == MEP::kPiping;
    const bool ducts = fDiscipline == MEP::kDucting;
    const bool cableCarriers = fDiscipline == MEP::kElectrical;
    const bool flow = IsFlowDiscipline();
    ComponentPaneRowList list(fWidgets, rows, fDiscipline);

    list.Divider(0, "DividerToolSettings", Global("param_ToolSettings"));
    list.Param(1, "InheritConnectorSettings");
    list.Param(1, "ConstraintConnectorDirection");
    list.Param(0, "UID");
    list.Param(0, "ComponentType");
    list.Divider(0, "DividerDisplay",
                 TXResStr("Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings", "1"));
    list.Param(1, "Class");
    list.Param(1, "SchematicView", "Display");
    list.Param(2, "ShowDirection");
    list.Param(1, "ProfileRotation");
    if (flow) {
        list.Param(1, "LoftSurface");
        list.Param(2, "LoftRule");
        list.Param(2, "SegmentDistance");
        list.Param(2, "SegmentDepth");
    }
    if (cableCarriers) {
        list.Param(1, "NumCompartments");
        list.Param(1, "CableTrayHasCover");
    }
    list.Add(1, "Attach Tag", new CShapePaneWidgetAttachTag(Global("param_AttachTag")));
    list.Divider(0, "DividerConstraints", Global("param_Constraints"));
    list.Param(1, "StartOffset");
    list.Param(1, "EndOffset");
    list.Field(1, "ControlPoint01Y", kWidgetEditReal, Global("param_ShiftOnWidth"));
    list.Field(1, "ControlPoint01Z", kWidgetEditReal, Global("param_ShiftOnHeight"));
    list.Unit(1, "Slope", eCustomUnit_Percentage);
    list.Param(1, "TopElevation");
    list.Param(1, "BottomElevation");
    list.Param(1, "RoundElbow");
    list.Param(2, "numElbowSegments");
    list.Divider(0, "DividerClassification", Global("param_Classification"));
    if (cableCarriers)
        list.Param(1, "Type");
    list.Popup(1, "__Family", "Family", eCustomPopup_Families, Global("param_Family"), false);
    list.Popup(1, "FamilyType", "FamilyType", eCustomPopup_FamilyTypes, TXString(), false);
    if (flow) {
        list.Divider(0, "DividerMechanical", Global("param_Mechanical"));
        list.Param(1, "EquivalentDiameter");
        list.Param(1, "LossCoefficient");
        list.Param(1, "HydraulicDiameter");
    }
    list.Param(1, "Section");
    list.Param(1, "Area");
    if (flow) {
        list.Divider(0, "DividerMechanicalFlow", Global("param_Mechanical-Flow"));
        list.Unit(1, "AdditionalFlow", eCustomUnit_Flow);
        list.Unit(1, "Flow", eCustomUnit_Flow);
        list.Unit(1, "Velocity", eCustomUnit_Velocity);
        list.Param(1, "ReynoldsNumber");
        list.Param(1, "FlowState");
    }
    if (ducts)
        list.Unit(1, "VelocityPressure", eCustomUnit_Pressure);
    if (pipes)
        list.Param(1, "RelativeRoughness");
    list.Param(1, "FrictionFactor");
    list.Unit(1, "FrictionLoss", eCustomUnit_PressureLoss);
    list.Unit(1, "PressureDrop", eCustomUnit_Pressure);

    list.Divider(0, "DividerDimensions", Global("param_Dimensions"));
    list.Popup(1, "Material", "Material", eCustomPopup_Materials, TXString(), false);
    if (flow)
        list.Field(2, "Roughness", kWidgetEditText, Global("param_Roughness"));
    // The start dimensions get a divider of their own when the pane is built for a transition.
    const bool startDivider = fComponentType == MEP::kTransition;
    if (startDivider)
        list.Divider(1, "DividerStartDimensions", Global("widget_StartDim"));
    const int s = startDivider ? 2 : 1;
    list.Param(s, "Shape");
    list.Param(s, "Size");
    list.SizePopup(1, "Width", true, TXString(), false);
    if (flow) {
        list.Field(2, "OuterWidth", kWidgetEditText, Global("param_OuterWidth"));
        list.Field(2, "InnerWidth", kWidgetEditText, Global("param_InnerWidth"));
    }
    list.Param(s + 1, "LockWidth");
    if (!pipes)
        list.SizePopup(1, "Height", false, TXString(), false);
    if (ducts) {
        list.Field(2, "OuterHeight", kWidgetEditText, Global("param_OuterHeight"));
        list.Field(2, "InnerHeight", kWidgetEditText, Global("param_InnerHeight"));
    }
    if (!pipes)
        list.Param(s + 1, "LockHeight");
    list.Divider(1, "DividerEndDimensions", Global("widget_EndDim"));
    list.Param(2, "EndShape");
    list.Param(2, "EndSize");
    list.SizePopup(2, "EndWidth", true, TXString(), false);
    if (!pipes)
        list.SizePopup(2, "EndHeight", false, TXString(), false);

    list.Field(1, "ToggleLegs", kWidgetButtonSelector, Settings("Legs"));
    list.Field(2, "Leg_DimensionType", kWidgetPopUp, Global("param_Dimensions"));
    // The leg's shape is the one kit pop-up that lists no definitions of the discipline.
    list.Add(2, "Leg_Shape",
             new CShapePaneWidgetCustomPopup("Leg_Shape", Global("param_Shape"), eCustomPopup_Shapes, true));
    list.SizePopup(2, "Leg_Width", true, Global("param_NominalWidth"), true);
    list.SizePopup(2, "Leg_Height", false, Global("param_Height"), true);
    list.Field(2, "Leg_Length", kWidgetEditReal, Global("param_Length"));
    list.Param(1, "Length");
    list.Param(1, "Angle");
    list.Divider(1, "DividerTransitionComponent", Settings("TransitionComponent"));
    list.Param(1, "TaperAngle");
    list.Divider(1, "DividerElbowComponent", Settings("ElbowComponent"));
    list.Param(1, "Radius");
    if (flow) {
        list.Divider(0, "DividerInsulation", Global("param_Insulation"));
        list.Popup(1, "Insulation", "InsulationID", eCustomPopup_Insulations, Global("param_Type"), true);
        list.Param(1, "InsulationThickness");
        list.Param(1, "InsulationThicknessByRange");
        list.Divider(0, "DividerLining", Global("param_Lining"));
        list.Popup(1, "Lining", "LiningID", eCustomPopup_Linings, Global("param_Type"), true);
        list.Field(1, "LiningRoughness", kWidgetEditReal, Global("param_Roughness"));
        list.Param(1, "LiningThickness");
        list.Param(1, "LiningThicknessByRange");
    }
}

} // namespace Zeruzid
