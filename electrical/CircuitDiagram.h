#pragma once
// "QV_CircuitDiagram": a point-placed object drawing a single-line schematic of the panels of one family
// (power: branch panels and switchboards; data: data panels). Each panel is a horizontal bus bar in a frame
// with its name; each of its circuits a vertical branch with a breaker stroke, its label and the symbols of
// the devices on it with their counts. Rebuilt from the drawing's panels and circuits at every regeneration;
// it stores nothing of them. Its tool places one with a click.

#include "components/ComponentToolDefs.h"
#include "components/MEPComponentDefinition.h"
#include "electrical/ElectricalDiagramTables.h"
#include "electrical/ElectricalDiagram_EventSink.h"
#include "electrical/ElectricalIdentifiers.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

class CircuitDiagram_EventSink : public ElectricalDiagram_EventSink {
public:
    using ElectricalDiagram_EventSink::ElectricalDiagram_EventSink;

    EventResult Recalculate() override;
    TXString OnGetToolName() const override { return kCircuitDiagramType.toolName; }

    // Draws the branch of one circuit whose foot is the point.
    static void DrawCircuit(IElectricalSystemSupport& service, MCObjectHandle diagram,
                            const VWFC::Definitions::sSystem& circuit, const WorldPt& foot);
};

class CircuitDiagram : public MEPComponentDefinitionWithParameterRows<CircuitDiagram_EventSink> {
public:
    explicit CircuitDiagram(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithParameterRows(callbackBlock, kCircuitDiagramTables) {}
    static const VWIID& _GetIID() { return IID_CircuitDiagram; }
};

class CircuitDiagram_ToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit CircuitDiagram_ToolDef_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, kCircuitDiagramType.universalName) {}
};

class CircuitDiagram_ToolDef : public ComponentToolDefWithSink<CircuitDiagram_ToolDef_EventSink> {
public:
    explicit CircuitDiagram_ToolDef(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink(callbackBlock, CircuitDiagramToolRecord(), kCircuitDiagramType.toolName) {}
    static const VWIID& _GetIID() { return IID_CircuitDiagram_ToolDef; }
};

} // namespace Zeruzid
