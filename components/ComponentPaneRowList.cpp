// The runs of rows that the component pane and the placeholder pane share, in pane order.

#include "components/ComponentPaneRowList.h"

#include "frame/CShapePaneWidgetAttachTag.h"
#include "host/TXResStr.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;

namespace {} // namespace

// The order of the calls is the order of the rows, and the leading number is the indent, so moving
// a line here moves the row in both panes.
void ComponentPaneRowList::AddSettingsRows() {
    Divider(0, "DividerToolSettings", GlobalText("param_ToolSettings"));
    Param(1, "InheritConnectorSettings");
    Param(1, "ConstraintConnectorDirection");
    Param(0, "UID");
    Param(0, "ComponentType");
    Divider(0, "DividerDisplay", TXResStr("Vazavazerev/Strings/5051 Doc Prefs Tab Names.vwstrings", "1"));
    Param(1, "Class");
    Param(1, "SchematicView", "Display");
    Param(2, "ShowDirection");
    Param(1, "ProfileRotation");
}

void ComponentPaneRowList::AddTagAndOffsetRows() {
    if (fDiscipline == MEP::kElectrical) {
        Param(1, "NumCompartments");
        Param(1, "CableTrayHasCover");
    }
    // The widget is allocated for this row and handed straight to Add; no pointer to it is kept
    // here.
    Add(1, "Attach Tag", new CShapePaneWidgetAttachTag(GlobalText("param_AttachTag")));
    Divider(0, "DividerConstraints", GlobalText("param_Constraints"));
    Param(1, "StartOffset");
    Param(1, "EndOffset");
}

void ComponentPaneRowList::AddClassificationRows() {
    Divider(0, "DividerClassification", GlobalText("param_Classification"));
    // This row exists for cable carriers only and comes before the family popups, which every
    // discipline gets.
    if (fDiscipline == MEP::kElectrical)
        Param(1, "Type");
    Popup(1, "__Family", "Family", eCustomPopup_Families, GlobalText("param_Family"), false);
    Popup(1, "FamilyType", "FamilyType", eCustomPopup_FamilyTypes, TXString(), false);
}

void ComponentPaneRowList::AddHydraulicAndMaterialRows() {
    using enum VWFC::Definitions::eCustomUnit;
    // The answer is taken once and decides three separate groups: the mechanical rows, the flow
    // rows and the roughness row under the material.
    const bool flow = IsFlowDiscipline();
    if (flow) {
        Divider(0, "DividerMechanical", GlobalText("param_Mechanical"));
        Param(1, "EquivalentDiameter");
        Param(1, "LossCoefficient");
        Param(1, "HydraulicDiameter");
    }
    // Section and Area stand outside the flow condition, so they appear for every discipline,
    // directly below the mechanical rows where those exist.
    Param(1, "Section");
    Param(1, "Area");
    if (flow) {
        Divider(0, "DividerMechanicalFlow", GlobalText("param_Mechanical-Flow"));
        Unit(1, "AdditionalFlow", eCustomUnit_Flow);
        Unit(1, "Flow", eCustomUnit_Flow);
        Unit(1, "Velocity", eCustomUnit_Velocity);
        Param(1, "ReynoldsNumber");
        Param(1, "FlowState");
    }
    // Ducts get the velocity pressure and pipes the relative roughness in the same place, between
    // the flow rows and the friction rows; another discipline gets neither.
    if (fDiscipline == MEP::kDucting)
        Unit(1, "VelocityPressure", eCustomUnit_Pressure);
    if (fDiscipline == MEP::kPiping)
        Param(1, "RelativeRoughness");
    Param(1, "FrictionFactor");
    Unit(1, "FrictionLoss", eCustomUnit_PressureLoss);
    Unit(1, "PressureDrop", eCustomUnit_Pressure);

    Divider(0, "DividerDimensions", GlobalText("param_Dimensions"));
    Popup(1, "Material", "Material", eCustomPopup_Materials, TXString(), false);
    if (flow)
        Field(2, "Roughness", kWidgetEditText, GlobalText("param_Roughness"));
}

void ComponentPaneRowList::AddSizeRows(int indent, bool lockCheckBoxes) {
    // The lock rows sit one step deeper than the given indent, either as explicit check boxes or
    // as plain parameter rows. With indent 1 they land at 2; with indent 0 they land at 1, level
    // with the Width and Height popups, whose indent is fixed.
    const auto lock = [&](const char* name) {
        if (lockCheckBoxes)
            CheckBox(indent + 1, name, TXString());
        else
            Param(indent + 1, name);
    };
    const bool pipes = fDiscipline == MEP::kPiping;
    Param(indent, "Shape");
    Param(indent, "Size");
    SizePopup(1, "Width", true, TXString(), false);
    if (IsFlowDiscipline()) {
        Field(2, "OuterWidth", kWidgetEditText, GlobalText("param_OuterWidth"));
        Field(2, "InnerWidth", kWidgetEditText, GlobalText("param_InnerWidth"));
    }
    lock("LockWidth");
    // A pipe is described by its width alone, so it gets neither the height popup nor, further
    // down, the height lock. A cable carrier gets both, but not the outer and inner height rows,
    // which are for ducts.
    if (!pipes)
        SizePopup(1, "Height", false, TXString(), false);
    if (fDiscipline == MEP::kDucting) {
        Field(2, "OuterHeight", kWidgetEditText, GlobalText("param_OuterHeight"));
        Field(2, "InnerHeight", kWidgetEditText, GlobalText("param_InnerHeight"));
    }
    if (!pipes)
        lock("LockHeight");
}

void ComponentPaneRowList::AddInsulationAndLiningRows() {
    // Leaving before the first divider keeps a discipline without flow from showing empty
    // insulation and lining headings.
    if (!IsFlowDiscipline())
        return;
    Divider(0, "DividerInsulation", GlobalText("param_Insulation"));
    Popup(1, "Insulation", "InsulationID", eCustomPopup_Insulations, GlobalText("param_Type"), true);
    Param(1, "InsulationThickness");
    Param(1, "InsulationThicknessByRange");
    Divider(0, "DividerLining", GlobalText("param_Lining"));
    // Both type popups carry the same label text, so the divider above each one is what tells the
    // user which is meant.
    Popup(1, "Lining", "LiningID", eCustomPopup_Linings, GlobalText("param_Type"), true);
    Field(1, "LiningRoughness", kWidgetEditReal, GlobalText("param_Roughness"));
    Param(1, "LiningThickness");
    Param(1, "LiningThicknessByRange");
}

} // namespace Zeruzid
