#pragma once
// The Object-Info pane of the four connector types. It shows the connector's settings, its classification
// (family, and while it is in a system the system's family type and name with a button that takes it out of
// the system), the flow section of duct and pipe connectors with a warning when the flow leaves its bounds,
// the load section of electrical connectors of the power family, and the dimensions. Rows are hidden by the
// connector's shape, flow configuration, loss method, family and system, and greyed where the connector's
// regeneration computes the value. The pane offers no way to join a system: it shows the membership and
// can only end it.
//
// The work is spread over a few files by theme: the rows, activation and value transfers (this header's
// .cpp), the refresh (CProviderShapePane_MEPConnectorUpdate.cpp) and the reactions to edits
// (CProviderShapePane_MEPConnectorChange.cpp).

#include "definitions/MEPTypes.h"
#include "frame/CShapePaneWidgetContainer.h"
#include "frame/IProviderShapePaneExt.h"
#include "host/VCOMImpl.h"

#include <cstdint>

namespace Zeruzid {

class CProviderShapePane_MEPConnector : public VazavaZerev::Extension::IProviderShapePaneExt {
public:
    CProviderShapePane_MEPConnector(const CProviderShapePane_MEPConnector&) = delete;
    CProviderShapePane_MEPConnector& operator=(const CProviderShapePane_MEPConnector&) = delete;
    ~CProviderShapePane_MEPConnector() override;

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override;
    void Update(IWidgetsProvider* widgets) override;
    // Accepts every change. "ButtonRemoveFromSystem" takes the connector out of its system (an electrical
    // connector's former circuit is refreshed); "Primary" switched on makes the connector the only primary
    // one of its kind on its equipment.
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // The rows' own transfers; into the pane, the system's family type and name as texts (empty when the
    // connector's system id names no system of the discipline). Typed texts of those two are not kept.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    // The id of the named row; 0 for a row the pane does not have.
    int32_t WidgetID(const char* name) const { return fWidgets.GetWidgetID(name); }

    MEP::eConnectorType GetConnectorKind() const { return fKind; }
    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }

protected:
    explicit CProviderShapePane_MEPConnector(MEP::eConnectorType kind);

private:
    bool IsFlowKind() const { return fKind == MEP::kConnectorDuct || fKind == MEP::kConnectorPipe; }
    bool IsElectricalKind() const { return fKind == MEP::kConnectorElectrical; }

    // Rows (CProviderShapePane_MEPConnector.cpp).
    void AddSettingsRows(VWFC::PluginSupport::CWidgetsEditProvider& rows);
    void AddClassificationRows(VWFC::PluginSupport::CWidgetsEditProvider& rows);
    void AddFlowRows(VWFC::PluginSupport::CWidgetsEditProvider& rows);
    void AddLoadRows(VWFC::PluginSupport::CWidgetsEditProvider& rows);
    void AddDimensionRows(VWFC::PluginSupport::CWidgetsEditProvider& rows);

    // Refresh steps (CProviderShapePane_MEPConnectorUpdate.cpp).
    void SetFlowRows();
    void SetLoadRows();
    void SetSystemRows();

    // Reactions (CProviderShapePane_MEPConnectorChange.cpp).
    void RemoveFromSystem();

    MEP::eConnectorType fKind;
    MEP::eDiscipline fDiscipline;
    MCObjectHandle fObject = nullptr;
    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
};

// The pane of one connector kind; deletes itself when the last reference goes.
template <MEP::eConnectorType Kind>
class CProviderShapePane_ConnectorKind : public CProviderShapePane_MEPConnector {
protected:
    CProviderShapePane_ConnectorKind() : CProviderShapePane_MEPConnector(Kind) {}
};

template <MEP::eConnectorType Kind>
class CProviderShapePane_CountedConnector : public VCOMImpl<CProviderShapePane_ConnectorKind<Kind>> {
protected:
    void OnRefCountZero() override { delete this; }
};

class CProviderShapePane_DuctConnector : public CProviderShapePane_CountedConnector<MEP::kConnectorDuct> {};

class CProviderShapePane_PipeConnector : public CProviderShapePane_CountedConnector<MEP::kConnectorPipe> {};

class CProviderShapePane_ElectricalConnector
    : public CProviderShapePane_CountedConnector<MEP::kConnectorElectrical> {};

class CProviderShapePane_CableCarrierConnector
    : public CProviderShapePane_CountedConnector<MEP::kConnectorCableCarrier> {};

} // namespace Zeruzid
