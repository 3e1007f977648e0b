// The equipment pane's value transfers. The rows of a connector section move their values to and from that
// section's current connector, never the equipment; without a current connector they move nothing. Every
// other row is moved by its widget against the object shown.

#include "equipment/CProviderShapePane_MEPEquipment.h"

#include "connectors/ConnectorSystemNames.h"
#include "equipment/ConnectorPaneSupport.h"
#include "host/CGenericParamProvider.h"
#include "placeholders/IMEPPlaceholderSupport.h"

namespace Zeruzid {

namespace {

using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using VWFC::Tools::CGenericParamProvider;

// The rows whose own widget moves the value, once aimed at the current connector.
constexpr const char* kWidgetRows[] = {"Family",      "Flow",        "AttachTag",         "ALoadPhase1",
                                       "ALoadPhase2", "ALoadPhase3", "LoadClassification"};

// The rows the pane fills itself, with the connector parameter each shows (none for the system's rows).
struct ConnectorRow {
    const char* rest;
    const char* parameter;
};
constexpr ConnectorRow kConnectorRows[] = {
    {"Description", "Description"},     {"FlowConfiguration", "FlowConfiguration"},
    {"FlowDirection", "FlowDirection"}, {"ApparentLoad_Balance", "ApparentLoad_Balance"},
    {"FamilyTypeName", nullptr},        {"SystemName", nullptr}};

} // namespace

bool CProviderShapePane_MEPEquipment::TransferValue(SShapePaneWidgetTransferValue& request) {
    if (fWidgets.IsWidget(request.fWidgetID, "__ReloadConnectors"))
        return false;
    for (const Section& section : kSections)
        if (TransferToConnector(section, request) || TransferConnectorValue(section, request))
            return true;
    fWidgets.TransferValue(false, request);
    return true;
}

bool CProviderShapePane_MEPEquipment::TransferToConnector(const Section& section,
                                                          SShapePaneWidgetTransferValue& request) {
    bool connectorRow = false;
    for (const char* rest : kWidgetRows)
        connectorRow = connectorRow || IsSectionWidget(request.fWidgetID, section, rest);
    if (!connectorRow)
        return false;
    if (const VWFC::VWObjects::sConnectorBaseData* connector = Current(section.discipline).base) {
        SShapePaneWidgetTransferValue aimed = request;
        aimed.fObject = connector->object;
        aimed.fParamRecord = nullptr;
        fWidgets.TransferValue(false, aimed);
    }
    return true;
}

bool CProviderShapePane_MEPEquipment::TransferConnectorValue(const Section& section,
                                                             SShapePaneWidgetTransferValue& request) {
    const CurrentConnector current = Current(section.discipline);
    if (IsSectionWidget(request.fWidgetID, section, "NumConnector")) {
        if (request.fObjectToWidget && request.fValue)
            request.fValue->SetText(request.fItem, ConnectorCounterText(current.position, current.count));
        return true;
    }
    const ConnectorRow* row = nullptr;
    for (const ConnectorRow& candidate : kConnectorRows)
        if (IsSectionWidget(request.fWidgetID, section, candidate.rest))
            row = &candidate;
    if (!row)
        return false;
    if (!current.base || !request.fValue)
        return true;
    IWidgetValue& value = *request.fValue;
    if (!row->parameter) {
        if (request.fObjectToWidget)
            value.SetText(request.fItem, VWFC::VWObjects::ConnectorSystemText(
                                             section.discipline, current.base->systemIndex,
                                             IsSectionWidget(request.fWidgetID, section, "FamilyTypeName")));
        return true;
    }
    CGenericParamProvider connector(current.base->object);
    if (request.fObjectToWidget) {
        value.SetText(request.fItem, connector.GetParamString(row->parameter));
        return true;
    }
    connector.SetParamString(row->parameter, value.GetText(request.fItem));
    if (IsSectionWidget(request.fWidgetID, section, "FlowDirection"))
        // The placeholders attached to the connector turn with its new flow direction.
        VazavaZerev::Objects::IMEPPlaceholderSupport::NotifyThroughService(current.base->object);
    return true;
}

} // namespace Zeruzid
