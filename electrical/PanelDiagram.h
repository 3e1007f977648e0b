#pragma once
// "QV_PanelDiagram": a point-placed object drawing the feeding tree of the panels of one family. Each panel
// that no other panel feeds (a root) is named at the left edge, right-justified; the panels it feeds stand
// one column to the right, each joined to its feeding panel by a connector labelled with the distance
// between the two. Rebuilt from the drawing's panels at every regeneration. Its tool places one with a
// click.

#include "components/ComponentToolDefs.h"
#include "components/MEPComponentDefinition.h"
#include "electrical/ElectricalDiagramTables.h"
#include "electrical/ElectricalDiagram_EventSink.h"
#include "electrical/ElectricalIdentifiers.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

class PanelDiagram_EventSink : public ElectricalDiagram_EventSink {
public:
    using ElectricalDiagram_EventSink::ElectricalDiagram_EventSink;

    EventResult Recalculate() override;
    TXString OnGetToolName() const override { return kPanelDiagramType.toolName; }

    // A new text block at the point, left-justified and top-aligned.
    static MCObjectHandle CreateTextBlock(const TXString& text, const WorldPt& at);

private:
    // Draws the fed panels of the feeding panel and, in turn, theirs. `row` is where the next fed panel's
    // column and row are counted from, and ends on the row below the last one drawn; `from` is where the
    // connectors start (a copy: `row` moves while they are drawn).
    void Draw(const IElectricalSystemSupport::THandles& fed, WorldPt& row, WorldPt from,
              const MEP::Electrical::sPanel& feeding);
};

class PanelDiagram : public MEPComponentDefinitionWithParameterRows<PanelDiagram_EventSink> {
public:
    explicit PanelDiagram(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithParameterRows(callbackBlock, kPanelDiagramTables) {}
    static const VWIID& _GetIID() { return IID_PanelDiagram; }
};

class PanelDiagram_ToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit PanelDiagram_ToolDef_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, kPanelDiagramType.universalName) {}
};

class PanelDiagram_ToolDef : public ComponentToolDefWithSink<PanelDiagram_ToolDef_EventSink> {
public:
    explicit PanelDiagram_ToolDef(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink(callbackBlock, PanelDiagramToolRecord(), kPanelDiagramType.toolName) {}
    static const VWIID& _GetIID() { return IID_PanelDiagram_ToolDef; }
};

} // namespace Zeruzid
