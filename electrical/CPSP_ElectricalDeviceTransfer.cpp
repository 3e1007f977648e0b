// The device pane's value transfers. The connector rows move their values to and from the current
// connector, never the device; without connectors they move nothing. "NumCircuits" shows how many circuits
// the panel holds. Every other row is moved by its widget against the object shown.

#include "electrical/CPSP_ElectricalDevice.h"

#include "connectors/ConnectorSystemNames.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "electrical/ElectricalIdentifiers.h"
#include "electrical/IElectricalSystemSupport.h"
#include "equipment/ConnectorPaneSupport.h"
#include "host/CGenericParamProvider.h"

#include <algorithm>
#include <string_view>

namespace Zeruzid {

namespace {

using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using VWFC::Tools::CGenericParamProvider;

// The connector rows whose own widget moves the value, once aimed at the current connector.
constexpr const char* kWidgetRows[] = {"CFamily", "CALoadPhase1", "CALoadPhase2", "CALoadPhase3",
                                       "CLoadClassification"};
// The connector rows that change what the connector adds to its panel's sums.
constexpr const char* kLoadRows[] = {"CALoadPhase1", "CALoadPhase2", "CALoadPhase3", "CLoadClassification",
                                     "ApparentLoad_Balance"};
// The connector rows the pane fills from a connector parameter.
constexpr std::pair<const char*, const char*> kParameterRows[] = {
    {"_Description", "Description"}, {"ApparentLoad_Balance", "ApparentLoad_Balance"}};

} // namespace

bool CPSP_ElectricalDevice::TransferValue(SShapePaneWidgetTransferValue& request) {
    if (fWidgets.IsWidget(request.fWidgetID, "__ReloadConnectors"))
        return false;
    if (TransferConnectorValue(request))
        return true;
    if (fWidgets.IsWidget(request.fWidgetID, "NumCircuits")) {
        if (request.fObjectToWidget && request.fValue && IsPanel())
            request.fValue->SetText(request.fItem, TXString::ToStringInt(NumPanelCircuits()));
        return true;
    }
    fWidgets.TransferValue(false, request);
    return true;
}

bool CPSP_ElectricalDevice::TransferConnectorValue(SShapePaneWidgetTransferValue& request) {
    const int32_t id = request.fWidgetID;
    const MEP::Electrical::sConnectorData* current = GetCurrentConnector();
    for (const char* row : kWidgetRows)
        if (fWidgets.IsWidget(id, row)) {
            if (current) {
                NoteLoadsEdit(request, *current, row);
                SShapePaneWidgetTransferValue aimed = request;
                aimed.fObject = current->base.object;
                aimed.fParamRecord = nullptr;
                fWidgets.TransferValue(false, aimed);
            }
            return true;
        }
    const bool counter = fWidgets.IsWidget(id, "NumConnector");
    const bool familyType = fWidgets.IsWidget(id, "CFamilyTypeName");
    const bool system = fWidgets.IsWidget(id, "CSystemName");
    const char* parameter = nullptr;
    for (const auto& [row, name] : kParameterRows)
        if (fWidgets.IsWidget(id, row))
            parameter = name;
    if (!counter && !familyType && !system && !parameter)
        return false;
    if (!current || !request.fValue)
        return true;
    IWidgetValue& value = *request.fValue;
    if (counter || familyType || system) {
        if (!request.fObjectToWidget)
            return true; // read-only rows
        value.SetText(request.fItem, counter ? ConnectorCounterText(size_t(fCurrent % fConnectors.size()) + 1,
                                                                    fConnectors.size())
                                             : VWFC::VWObjects::ConnectorSystemText(
                                                   MEP::kElectrical, current->systemIndex, familyType));
        return true;
    }
    NoteLoadsEdit(request, *current, parameter);
    CGenericParamProvider connector(current->base.object);
    if (request.fObjectToWidget)
        value.SetText(request.fItem, connector.GetParamString(parameter));
    else
        connector.SetParamString(parameter, value.GetText(request.fItem));
    return true;
}

int32_t CPSP_ElectricalDevice::NumPanelCircuits() const {
    VCOMPtr<VazavaZerev::Objects::IElectricalSystemSupport> service(IID_IElectricalSystemSupport);
    if (!service)
        return 0;
    const int32_t panelID = CGenericParamProvider(fObject).GetParamString("PanelID").atoi();
    return int32_t(service->GetPanelCircuits(panelID).size());
}

// The connector is read as it stands before the row's value reaches it; the first edit of a change counts.
void CPSP_ElectricalDevice::NoteLoadsEdit(const SShapePaneWidgetTransferValue& request,
                                          const MEP::Electrical::sConnectorData& current, const char* row) {
    if (!request.fObjectToWidget && !fLoadsEdited && IsParametric() &&
        std::ranges::any_of(kLoadRows, [row](const char* load) { return std::string_view(row) == load; }))
        fLoadsEdited = VWFC::VWObjects::VWElectricalConnectorObj(current.base.object).GetConnectorData();
}

} // namespace Zeruzid
