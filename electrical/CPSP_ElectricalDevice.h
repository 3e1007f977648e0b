#pragma once
// The Object-Info pane of the sixteen electrical device and panel types and of their plug-in styles. Above
// the connector rows it shows the device's own parameters (class, name, reference level, switch or panel
// data, operating areas, the primary and secondary symbols with the size and rotation); below them one
// *current* electrical connector: its description, family, family type, system, balance, apparent loads
// and load classification. A selector steps through the connectors and marks the current one in the
// drawing; the connector rows read from and write to the connector object, never the device. Buttons
// choose a symbol from the kind's library folder, open a symbol definition, open the connector group, manage
// the operating areas, bring up the system tool on the connector's circuit and take the connector off its
// circuit, whose circuit objects are then redrawn.
//
// The work is spread over a few files by theme: the rows and the connector list (this header's .cpp), the
// refresh (CPSP_ElectricalDeviceUpdate.cpp), the value transfers (CPSP_ElectricalDeviceTransfer.cpp) and
// the reactions to edits (CPSP_ElectricalDeviceChange.cpp).

#include "connectors/ConnectorRecords.h"
#include "definitions/ElectricalTypes.h"
#include "frame/CChooseResourceDialog.h"
#include "frame/CShapePaneWidgetContainer.h"
#include "frame/IProviderShapePane_MEP.h"
#include "host/VCOMImpl.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zeruzid {

class CPSP_ElectricalDevice : public VazavaZerev::Extension::IProviderShapePane_MEP {
public:
    CPSP_ElectricalDevice(const CPSP_ElectricalDevice&) = delete;
    CPSP_ElectricalDevice& operator=(const CPSP_ElectricalDevice&) = delete;
    ~CPSP_ElectricalDevice() override;

    // Adds the kind's rows and points the symbol content at the kind's library folder.
    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    // Keeps the object and collects its electrical connectors; the first activation after a deactivation
    // makes the first primary connector the current one.
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    // Forgets the object; the next object starts at its first connector.
    void Deactivate() override;
    void Update(IWidgetsProvider* widgets) override;
    // A panel's circuit limit typed outside its range is refused with an alert before it is stored, on an
    // object and on the type's default record alike; every other change goes to the rows, then to the
    // reactions below.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // Answers true for every row but "__ReloadConnectors", which the host moves itself.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;
    // The rows a plug-in style decides about, and those hidden while a style is edited.
    void UpdateStyleWidgets(IWidgetsProvider* widgets, bool unused);

    MEP::Electrical::eDeviceType GetDeviceType() const { return fKind; }
    // The current connector's record; null without connectors. It lives until the next Activate or Update.
    const MEP::Electrical::sConnectorData* GetCurrentConnector() const;
    // The id of the named row; 0 for a row the pane does not have.
    int32_t WidgetID(const std::string& name) const { return fWidgets.GetWidgetID(name.c_str()); }

protected:
    explicit CPSP_ElectricalDevice(MEP::Electrical::eDeviceType kind);

private:
    bool IsParametric() const;
    bool IsRecordFormat() const;
    bool IsPanel() const;
    bool IsPowerPanel() const;
    // Rebuilds the connector list from the object's electrical connectors; empty for anything but an
    // active plug-in object.
    void CollectConnectors();
    bool CurrentIsAssigned() const;
    bool CurrentIsPower() const;

    // Refresh steps (CPSP_ElectricalDeviceUpdate.cpp).
    void RefreshPopups(IWidgetsProvider* widgets);
    void SetDeviceRowVisibility(bool parametric);
    void SetConnectorRowVisibility(bool shown);
    void SetSymbolRowVisibility();

    // Transfers (CPSP_ElectricalDeviceTransfer.cpp).
    bool TransferConnectorValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);
    int32_t NumPanelCircuits() const;

    // Reactions (CPSP_ElectricalDeviceChange.cpp).
    // A typed circuit limit of a panel outside its range, or in force below the circuits the panel holds:
    // true after the alert.
    bool RefusesTypedCircuitLimit(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change) const;
    void ManageOperatingAreas(bool& needsReset);
    // The primary symbol (with its plan symbol "<name>_2D" when the drawing holds one), or the secondary.
    void SelectSymbol(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                      bool primary);
    void StepConnectors(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);
    void RemoveFromSystem();
    // Keeps the current connector as it is when the request moves a row's value into one of its load rows.
    void NoteLoadsEdit(const VazavaZerev::Extension::SShapePaneWidgetTransferValue& request,
                       const MEP::Electrical::sConnectorData& current, const char* row);

    MEP::Electrical::eDeviceType fKind;
    MCObjectHandle fObject = nullptr;
    bool fActive = true;
    std::vector<MEP::Electrical::sConnectorData> fConnectors;
    uint64_t fCurrent = 0;
    // The current connector as it was before the user edited its loads, its balance or its load
    // classification; its panel's sums follow the edit once the device was regenerated and the pane shows
    // it again.
    std::optional<MEP::Electrical::sConnectorData> fLoadsEdited;
    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
    std::vector<int32_t> fConnectorRowIDs; // from "DividerConnectors" to "CLoadClassification"
    VWFC::VWUI::CChooseResourceDialog::TContent fSymbols;
};

template <MEP::Electrical::eDeviceType Kind>
class CPSP_ElectricalDeviceOfKind : public CPSP_ElectricalDevice {
protected:
    CPSP_ElectricalDeviceOfKind() : CPSP_ElectricalDevice(Kind) {}
};

// The pane of one device kind; deletes itself when the last reference goes.
template <MEP::Electrical::eDeviceType Kind>
class CProviderShapePane_ElectricalKind : public VCOMImpl<CPSP_ElectricalDeviceOfKind<Kind>> {
protected:
    void OnRefCountZero() override { delete this; }
};

using CProviderShapePane_ElectricalFixture =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kElectricalFixture>;
using CProviderShapePane_LightingFixture =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kLightingFixture>;
using CProviderShapePane_ElectricalSwitch =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kElectricalSwitch>;
using CProviderShapePane_CommunicationDevice =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kCommunicationDevice>;
using CProviderShapePane_DataDevice = CProviderShapePane_ElectricalKind<MEP::Electrical::kDataDevice>;
using CProviderShapePane_FireAlarmDevice =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kFireAlarmDevice>;
using CProviderShapePane_NurseCallDevice =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kNurseCallDevice>;
using CProviderShapePane_SecurityDevice = CProviderShapePane_ElectricalKind<MEP::Electrical::kSecurityDevice>;
using CProviderShapePane_TelephoneDevice =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kTelephoneDevice>;
using CProviderShapePane_OtherDevice =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kOtherElectricalDevice>;
using CProviderShapePane_BranchPanel = CProviderShapePane_ElectricalKind<MEP::Electrical::kBranchPanel>;
using CProviderShapePane_SwitchBoard = CProviderShapePane_ElectricalKind<MEP::Electrical::kSwitchBoard>;
using CProviderShapePane_DataPanel = CProviderShapePane_ElectricalKind<MEP::Electrical::kDataPanel>;
using CProviderShapePane_JunctionBox = CProviderShapePane_ElectricalKind<MEP::Electrical::kJunctionBox>;
using CProviderShapePane_DataSwitch = CProviderShapePane_ElectricalKind<MEP::Electrical::kDataSwitch>;
using CProviderShapePane_ElectricalDevice =
    CProviderShapePane_ElectricalKind<MEP::Electrical::kGenericElectricalDevice>;

} // namespace Zeruzid
