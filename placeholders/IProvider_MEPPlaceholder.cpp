// The row list of the placeholder pane, built once by Init: every row under its name, in pane order, with
// its indent. Rows of another discipline are left out and take no widget id.

#include "placeholders/IProvider_MEPPlaceholder.h"

#include "components/ComponentPaneRowList.h"
#include "frame/CShapePaneWidgetAttachTag.h"
#include "host/TXResStr.h"
#include "placeholders/VWMEPPlaceholderObj.h"

namespace Zeruzid {

namespace {

using namespace VWFC::PluginSupport;

TXString Global(const char* key) {
    return TXResStr("Global", key);
}

} // namespace

void IProvider_MEPPlaceholder::Init(CWidgetsEditProvider& rows) {
    using enum VWFC::Definitions::eCustomUnit;
    const MEP::eDiscipline discipline = GetDiscipline();
    const bool pipes = discipline == MEP::kPiping;
    const bool ducts = discipline == MEP::kDucting;
    const bool cableCarriers = discipline == MEP::kElectrical;
    const bool flow = IsFlowDiscipline();
    ComponentPaneRowList list(Widgets(), rows, discipline);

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
    if (cableCarriers) {
        list.Param(1, "NumCompartments");
        list.Param(1, "CableTrayHasCover");
    }
    list.Add(1, "Attach Tag", new CShapePaneWidgetAttachTag(Global("param_AttachTag")));
    list.Divider(0, "DividerConstraints", Global("param_Constraints"));
    list.Param(1, "StartOffset");
    list.Param(1, "EndOffset");
    list.Unit(1, "Slope", eCustomUnit_Percentage);
    list.Param(1, "TopElevation");
    list.Param(1, "BottomElevation");
    list.Divider(0, "DividerClassification", Global("param_Classification"));
    if (cableCarriers)
        list.Param(1, "Type");
    list.Popup(1, "__Family", "Family", eCustomPopup_Families, Global("param_Family"), false);
    list.Popup(1, "FamilyType", "FamilyType", eCustomPopup_FamilyTypes, TXString(), false);
    list.Param(1, "ConnectionType");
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
    list.Param(1, "Shape");
    list.Param(1, "Size");
    list.SizePopup(1, "Width", true, TXString(), false);
    if (flow) {
        list.Field(2, "OuterWidth", kWidgetEditText, Global("param_OuterWidth"));
        list.Field(2, "InnerWidth", kWidgetEditText, Global("param_InnerWidth"));
    }
    list.CheckBox(2, "LockWidth", TXString());
    if (!pipes)
        list.SizePopup(1, "Height", false, TXString(), false);
    if (ducts) {
        list.Field(2, "OuterHeight", kWidgetEditText, Global("param_OuterHeight"));
        list.Field(2, "InnerHeight", kWidgetEditText, Global("param_InnerHeight"));
    }
    if (!pipes)
        list.CheckBox(2, "LockHeight", TXString());
    list.Param(1, "Length");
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

TXString IProvider_MEPPlaceholder::WidthTargetName() const {
    return VWFC::VWObjects::VWMEPPlaceholderObj::GetComponentName(GetDiscipline());
}

} // namespace Zeruzid
