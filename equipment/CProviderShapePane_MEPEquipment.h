#pragma once
// The Object-Info pane of the five point-placed equipment types (air terminals, plumbing fixtures,
// mechanical equipment, duct and pipe accessories) and of their plug-in styles. Above the connector rows it
// shows the equipment's own parameters (class, name, type, the air terminals' arrows, the symbol); below
// them, for each discipline in which the object has connectors, one *current* connector: its description,
// family, system, flow or loads. A selector per discipline steps through the connectors and marks the
// current one in the drawing; the rows of a connector read from and write to the connector object, never
// the equipment. Buttons choose the symbol from the plug-in's content, open its definition, open the
// connector group, bring up the system tool on a connector's system and take a connector out of its system.
//
// The work is spread over a few files by theme: the rows and the connector lists (this header's .cpp), the
// refresh (CProviderShapePane_MEPEquipmentUpdate.cpp), the value transfers
// (CProviderShapePane_MEPEquipmentTransfer.cpp) and the reactions to edits
// (CProviderShapePane_MEPEquipmentChange.cpp).

#include "connectors/ConnectorRecords.h"
#include "definitions/MEPTypes.h"
#include "frame/CChooseResourceDialog.h"
#include "frame/CShapePaneWidgetContainer.h"
#include "frame/IProviderShapePane_MEP.h"
#include "host/VCOMImpl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zeruzid {

// The type rows an equipment type has besides the common ones.
enum class EquipmentTypeLayout : int32_t {
    TypeAndCustomType = 0, // "Type" with a user-defined entry, "CustomType", and the pane adds "AirFlowType"
    CustomTypeOnly = 2,
    NoType = 3,
};
// Only air terminals (of the ducting discipline) show the air-direction arrows.
enum class EquipmentFittingKind : int32_t { AirTerminal = 0, DuctAccessory = 1, Other = 2 };

class CProviderShapePane_MEPEquipment : public VazavaZerev::Extension::IProviderShapePane_MEP {
public:
    CProviderShapePane_MEPEquipment(const CProviderShapePane_MEPEquipment&) = delete;
    CProviderShapePane_MEPEquipment& operator=(const CProviderShapePane_MEPEquipment&) = delete;
    ~CProviderShapePane_MEPEquipment() override;

    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    // Keeps the object and collects its duct, pipe and electrical connectors; the first activation after a
    // deactivation makes each discipline's primary connector the current one.
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    // Forgets the object; each discipline starts again at its first connector.
    void Deactivate() override;
    void Update(IWidgetsProvider* widgets) override;
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // Answers true for every row but "__ReloadConnectors", which the host moves itself.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;
    // The rows a plug-in style decides about, and those hidden while a style is edited.
    void UpdateStyleWidgets(IWidgetsProvider* widgets, bool unused);

    // The current connector of the discipline (1 piping, 2 ducting, 3 electrical); null without one. The
    // record lives until the next Activate or Update, which read the connectors again.
    const VWFC::VWObjects::sConnectorBaseData* GetActiveConnectorData(MEP::eDiscipline discipline) const;

    // The id of the named row; 0 for a row the pane does not have.
    int32_t WidgetID(const std::string& name) const { return fWidgets.GetWidgetID(name.c_str()); }

    MEP::eDiscipline GetDiscipline() const { return fDiscipline; }
    EquipmentTypeLayout GetTypeLayout() const { return fTypeLayout; }
    EquipmentFittingKind GetFittingKind() const { return fFittingKind; }

protected:
    CProviderShapePane_MEPEquipment(MEP::eDiscipline discipline, EquipmentTypeLayout typeLayout,
                                    EquipmentFittingKind fittingKind);

private:
    // What the pane knows of one discipline's current connector.
    struct CurrentConnector {
        const VWFC::VWObjects::sConnectorBaseData* base = nullptr; // null without a connector
        size_t position = 0;                                       // from 1; 0 without a connector
        size_t count = 0;
        bool assigned = false;
        bool preset = false;
        bool balanced = true;
        bool flowWithinBounds = true;
    };
    // One connector section: the rows' name prefix ("DC_", "PC_", "EC_") and its discipline.
    struct Section {
        const char* prefix;
        MEP::eDiscipline discipline;
    };
    static const Section kSections[3];

    bool IsParametric() const;
    bool IsRecordFormat() const;
    // Rebuilds the three lists from the object's connectors; empty for anything but an active plug-in
    // object.
    void CollectConnectors();
    CurrentConnector Current(MEP::eDiscipline discipline) const;
    uint64_t& CurrentIndex(MEP::eDiscipline discipline);
    // The row of the section with the name's rest ("DC_" + "Flow").
    int32_t SectionWidgetID(const Section& section, const char* rest) const;
    bool IsSectionWidget(int32_t widgetID, const Section& section, const char* rest) const {
        return widgetID != 0 && widgetID == SectionWidgetID(section, rest);
    }

    // Rows (CProviderShapePane_MEPEquipment.cpp).
    void AddConnectorSection(VWFC::PluginSupport::CWidgetsEditProvider& rows, const Section& section);

    // Refresh steps (CProviderShapePane_MEPEquipmentUpdate.cpp).
    void FillFixedPopups(IWidgetsProvider* widgets);
    void RefreshConnectorPopups(IWidgetsProvider* widgets);
    void SetTypeVisibility();
    void SetArrowVisibility();
    void SetSectionVisibility(const Section& section, bool showSection);

    // Transfers (CProviderShapePane_MEPEquipmentTransfer.cpp).
    bool TransferToConnector(const Section& section,
                             VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);
    bool TransferConnectorValue(const Section& section,
                                VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);

    // Reactions (CProviderShapePane_MEPEquipmentChange.cpp).
    void SelectSymbol(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset);
    void ModifySymbol();
    void StepConnectors(const Section& section,
                        VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);
    // Makes the current connector's system the discipline's active system and chooses the discipline's
    // system tool; nothing without the systems service, a current connector or its stored system.
    void EditSystem(const Section& section);
    void RemoveFromSystem(const Section& section);

    MEP::eDiscipline fDiscipline;
    EquipmentTypeLayout fTypeLayout;
    EquipmentFittingKind fFittingKind;
    MCObjectHandle fObject = nullptr;
    VazavaZerev::Extension::SShapePaneSelectionContext fContext;
    bool fActive = false;
    std::vector<MEP::Ducting::sConnectorData> fDuctConnectors;
    std::vector<MEP::Piping::sConnectorData> fPipeConnectors;
    std::vector<MEP::Electrical::sConnectorData> fElectricalConnectors;
    uint64_t fCurrentDuct = 0;
    uint64_t fCurrentPipe = 0;
    uint64_t fCurrentElectrical = 0;
    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
    std::vector<int32_t> fConnectorRowIDs; // the rows of the three connector sections, dividers included
    VWFC::VWUI::CChooseResourceDialog::TContent fSymbols;
};

// The pane with the kind values of one equipment type; deletes itself when the last reference goes.
template <MEP::eDiscipline Discipline, EquipmentTypeLayout Layout, EquipmentFittingKind Fitting>
class CProviderShapePane_EquipmentKind : public CProviderShapePane_MEPEquipment {
protected:
    CProviderShapePane_EquipmentKind() : CProviderShapePane_MEPEquipment(Discipline, Layout, Fitting) {}
};

template <MEP::eDiscipline Discipline, EquipmentTypeLayout Layout, EquipmentFittingKind Fitting>
class CProviderShapePane_CountedKind
    : public VCOMImpl<CProviderShapePane_EquipmentKind<Discipline, Layout, Fitting>> {
protected:
    void OnRefCountZero() override { delete this; }
};

class CProviderShapePane_DuctAirTerminal
    : public CProviderShapePane_CountedKind<MEP::kDucting, EquipmentTypeLayout::TypeAndCustomType,
                                            EquipmentFittingKind::AirTerminal> {};

class CProviderShapePane_PlumbingFixture
    : public CProviderShapePane_CountedKind<MEP::kPiping, EquipmentTypeLayout::TypeAndCustomType,
                                            EquipmentFittingKind::Other> {};

class CProviderShapePane_MechanicalEquipment
    : public CProviderShapePane_CountedKind<MEP::kDucting, EquipmentTypeLayout::CustomTypeOnly,
                                            EquipmentFittingKind::Other> {};

class CProviderShapePane_DuctAccessory
    : public CProviderShapePane_CountedKind<MEP::kDucting, EquipmentTypeLayout::NoType,
                                            EquipmentFittingKind::DuctAccessory> {};

class CProviderShapePane_PipeAccessory
    : public CProviderShapePane_CountedKind<MEP::kPiping, EquipmentTypeLayout::NoType,
                                            EquipmentFittingKind::Other> {};

} // namespace Zeruzid
