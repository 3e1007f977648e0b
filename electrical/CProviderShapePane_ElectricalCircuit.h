#pragma once
// The Object-Info pane of a circuit object: its parameters, the alignment dialog for automatic tag
// placement, a selector stepping through the circuit's connectors with the active connector's own tag
// alignments, and buttons that make the circuit the active one with the system tool and open the type's
// default settings. The active connector number starts at its largest value, so the first "next" shows
// connector 0, and is only ever stepped; it is used modulo the number of connectors.

#include "definitions/Systems.h"
#include "frame/CShapePaneWidgetContainer.h"
#include "frame/IProviderShapePane_MEP.h"
#include "host/VCOMImpl.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace Zeruzid {

class CProviderShapePane_ElectricalCircuit : public VCOMImpl<VazavaZerev::Extension::IProviderShapePane_MEP> {
public:
    void Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) override;
    // Keeps the object; with an object shown, loads its circuit and the circuit's connectors and marks the
    // pane active, else marks it inactive. The circuit of an earlier activation is always forgotten.
    void Activate(MCObjectHandle object,
                  const VazavaZerev::Extension::SShapePaneSelectionContext& context) override;
    void Deactivate() override {}
    void Update(IWidgetsProvider* widgets) override;
    bool OnWidgetChange(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                        bool& changeAccepted) override;
    // The active connector's "__CircuitTag_HAlign" and "__CircuitTag_VAlign" move between the connector and
    // their pop-ups; every other row through its widget.
    bool TransferValue(VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    // Marks the active connector's tag, in plan, with the change's marker.
    void HighlightActiveConnector(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);

    uint64_t ActiveConnectorNumber() const { return fActiveConnector; }
    const VWFC::Definitions::sSystem& Circuit() const { return fCircuit; }
    int32_t WidgetID(const char* name) const { return fWidgets.GetWidgetID(name); }

protected:
    void OnRefCountZero() override { delete this; }

private:
    bool EditingDefaults() const;
    // The circuit is valid and its family type fixes the tag alignment.
    bool AlignmentFixed() const;
    // The active connector; null without connectors.
    MCObjectHandle ActiveConnector() const;
    // Writes the chosen alignment code into the pane's object and, walking the way the change goes, the
    // other selected circuit objects; the default record alone when settings are edited.
    void ChooseTagAlignment(const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);
    void EditSystem();
    void StepConnectors(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change);

    MCObjectHandle fObject = nullptr;
    std::vector<MCObjectHandle> fConnectors;
    bool fActive = false;
    VWFC::PluginSupport::CShapePaneWidgetContainer fWidgets;
    VWFC::Definitions::sSystem fCircuit;
    uint64_t fActiveConnector = std::numeric_limits<uint64_t>::max();
};

} // namespace Zeruzid
