// The connector pane's rows, built once by Init in pane order with their indents, its object from
// activation to deactivation, and the value transfers.

#include "connectors/CProviderShapePane_MEPConnector.h"

#include "connectors/ConnectorSystemNames.h"
#include "connectors/SystemMembership.h"
#include "connectors/VWMEPConnectorObj.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/CShapePaneWidgetUnit.h"
#include "frame/CShapePaneWidgetWarning.h"
#include "frame/ShapePaneRowList.h"
#include "host/CGenericParamProvider.h"
#include "host/TXResStr.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using VWFC::Definitions::eCustomUnit;

// The discipline is derived once from the kind; the unit rows, the family popup and the system
// texts all use it.
CProviderShapePane_MEPConnector::CProviderShapePane_MEPConnector(MEP::eConnectorType kind)
    : fKind(kind), fDiscipline(VWFC::VWObjects::VWMEPConnectorObj::DisciplineOf(kind)) {}

CProviderShapePane_MEPConnector::~CProviderShapePane_MEPConnector() = default;

// The order of these calls is the order of the sections in the pane. The flow and load sections
// depend on the connector kind; the other three are added for every kind.
void CProviderShapePane_MEPConnector::Init(CWidgetsEditProvider& rows) {
    AddSettingsRows(rows);
    AddClassificationRows(rows);
    if (IsFlowKind())
        AddFlowRows(rows);
    if (IsElectricalKind())
        AddLoadRows(rows);
    AddDimensionRows(rows);
}

void CProviderShapePane_MEPConnector::AddSettingsRows(CWidgetsEditProvider& rows) {
    // Each section makes its own short-lived list over the same widgets and rows, so the sections
    // add up to one pane. The first argument of each row is its indent: 0 for a divider, 1 for a
    // row under it, 2 for a row that belongs to the one above.
    ShapePaneRowList list(fWidgets, rows);
    list.Raw(0, "DividerSettings", kWidgetDivider,
             TXString(TXResource("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "49")));
    list.Param(1, "Class");
    list.Param(1, "Description");
    list.Param(1, "Primary");
    // Other kinds end the section here, since the flow limits apply to flow kinds only.
    if (!IsFlowKind())
        return;
    list.Add(1, "MinFlow",
             new CShapePaneWidgetUnit(eCustomUnit::eCustomUnit_Flow, "MinFlow", GlobalText("param_MinFlow"),
                                      fDiscipline));
    list.Add(1, "MaxFlow",
             new CShapePaneWidgetUnit(eCustomUnit::eCustomUnit_Flow, "MaxFlow", GlobalText("param_MaxFlow"),
                                      fDiscipline));
}

void CProviderShapePane_MEPConnector::AddClassificationRows(CWidgetsEditProvider& rows) {
    ShapePaneRowList list(fWidgets, rows);
    list.Raw(0, "DividerClassification", kWidgetDivider, GlobalText("param_Classification"));
    list.Add(
        1, "__Family",
        new CShapePaneWidgetCustomPopup("__Family", TXString(), fDiscipline, eCustomPopup_Families, false));
    // This row and SystemName are plain text rows without a parameter behind them here.
    // TransferValue finds them by these exact names, so a name changed here must be changed there
    // too.
    list.Raw(1, "FamilyTypeName", kWidgetEditText, GlobalText("param_FamilyType"));
    list.Raw(1, "SystemName", kWidgetEditText, GlobalText("param_System"));
    list.Raw(2, "ButtonRemoveFromSystem", kWidgetButton, TXResStr("MEPSystem", "RemoveFromSystem"));
}

void CProviderShapePane_MEPConnector::AddFlowRows(CWidgetsEditProvider& rows) {
    using enum VWFC::Definitions::eCustomUnit;
    ShapePaneRowList list(fWidgets, rows);
    list.Raw(0, "DividerMechanicalFlow", kWidgetDivider, GlobalText("param_Mechanical-Flow"));
    list.Param(1, "FlowConfiguration");
    list.Param(1, "FlowDirection");
    list.Param(1, "LossMethod");
    // Indented one step further, like LossCoefficient, to place both under LossMethod.
    list.Add(2, "PressureDrop",
             new CShapePaneWidgetUnit(eCustomUnit_Pressure, "PressureDrop", {}, fDiscipline));
    list.Param(2, "LossCoefficient");
    list.Param(1, "FlowFactor");
    // Stands directly above the Flow row it warns about.
    list.Add(1, "Warning_FlowBoundaryMismatch",
             new CShapePaneWidgetWarning(TXResStr("MEPSystem", "Alert_FlowNotWithinBoundary_Title")));
    list.Add(1, "Flow",
             new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", GlobalText("param_Flow"), fDiscipline));
}

void CProviderShapePane_MEPConnector::AddLoadRows(CWidgetsEditProvider& rows) {
    using enum VWFC::Definitions::eCustomUnit;
    ShapePaneRowList list(fWidgets, rows);
    // Adds a load row with an empty title and the electrical discipline fixed, where the other
    // sections pass the connector's own. The parameter name serves both as the row's name and as
    // the widget's parameter.
    const auto unit = [&](const char* parameter, eCustomUnit kind) {
        list.Add(1, parameter, new CShapePaneWidgetUnit(kind, parameter, {}, MEP::kElectrical));
    };
    list.Raw(0, "DividerElectrical", kWidgetDivider, GlobalText("param_Electrical"));
    list.Param(1, "ApparentLoad_Balance");
    // Three apparent loads come first, then three real loads; the two loops differ in the unit
    // kind, which must match the parameter.
    for (const char* phase : {"ApparentLoad_Phase1", "ApparentLoad_Phase2", "ApparentLoad_Phase3"})
        unit(phase, eCustomUnit_ApparentPower);
    for (const char* phase : {"RealLoad_Phase1", "RealLoad_Phase2", "RealLoad_Phase3"})
        unit(phase, eCustomUnit_RealPower);
    list.Add(1, "__LoadCategory",
             new CShapePaneWidgetCustomPopup("__LoadCategory", TXString(), eCustomPopup_LoadClassifications,
                                             false));
    list.Param(1, "NumPoles");
    list.Param(1, "PowerFactor");
    unit("Voltage", eCustomUnit_ElectricalTension);
    list.Param(1, "PowerFactorState");
}

void CProviderShapePane_MEPConnector::AddDimensionRows(CWidgetsEditProvider& rows) {
    ShapePaneRowList list(fWidgets, rows);
    list.Raw(0, "DividerDimensions", kWidgetDivider, "Dimensions");
    for (const char* parameter : {"Shape", "Width", "Height", "Radius", "ConnectorHeight"})
        list.Param(1, parameter);
}

// The object is held, not owned, and stays set until Deactivate clears it.
void CProviderShapePane_MEPConnector::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

void CProviderShapePane_MEPConnector::Deactivate() {
    fObject = nullptr;
}

// The widgets handle every request first. For two rows the text is then replaced by one worked out
// from the connector's assigned system, and the result returned is still that of the widgets.
bool CProviderShapePane_MEPConnector::TransferValue(SShapePaneWidgetTransferValue& request) {
    const bool transferred = fWidgets.TransferValue(false, request);
    // Values going from the pane to the object, and requests without a value to fill, need nothing
    // more.
    if (!request.fObjectToWidget || !request.fValue)
        return transferred;
    // One flag selects between the two texts: true gives the family type for FamilyTypeName, false
    // the system for SystemName. Any other row leaves just below with its value untouched.
    const bool familyType = fWidgets.IsWidget(request.fWidgetID, "FamilyTypeName");
    if (!familyType && !fWidgets.IsWidget(request.fWidgetID, "SystemName"))
        return transferred;
    // The index is read from the object in the request, not from fObject, so the text fits the
    // object being asked about. It is looked up at each transfer, so a changed assignment shows
    // the next time the row is filled.
    const int32_t systemIndex = VWFC::VWObjects::SystemMembership::GetAssignedSystemIndex(request.fObject);
    request.fValue->SetText(request.fItem,
                            VWFC::VWObjects::ConnectorSystemText(fDiscipline, systemIndex, familyType));
    return transferred;
}

} // namespace Zeruzid
