/*
 * Pairs each tool definition with the sink it creates. The definition carries the tool's identity
 * and overrides CreateToolEventSink to hand out its own sink, while the sink inherits its drawing
 * behaviour from VWMEPFlexibleTool_EventSink. The duct and pipe classes mirror each other and do
 * not depend on one another.
 */
#pragma once
// The two flexible-segment tools (duct, pipe) and their event sinks: each draws component objects of kind
// flexible segment of its discipline.

#include "components/ComponentToolDefs.h"
#include "components/VWMEPFlexibleTool_EventSink.h"

namespace Zeruzid {

class DuctFlexSegment_DefTool_EventSink : public VWFC::PluginSupport::VWMEPFlexibleTool_EventSink {
public:
    explicit DuctFlexSegment_DefTool_EventSink(IVWUnknown* parent);
};

class PipeFlexibleSegment_DefTool_EventSink : public VWFC::PluginSupport::VWMEPFlexibleTool_EventSink {
public:
    explicit PipeFlexibleSegment_DefTool_EventSink(IVWUnknown* parent);
};

class DuctFlexSegment_DefTool : public CComponentToolDef {
public:
    explicit DuctFlexSegment_DefTool(CallBackBlock* callbackBlock);
    // Static, so the identifier can be had without constructing a tool.
    static const VWIID& _GetIID() { return IID_DuctFlexSegment_DefTool; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override;
};

class PipeFlexibleSegment_DefTool : public CComponentToolDef {
public:
    explicit PipeFlexibleSegment_DefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_PipeFlexibleSegment_DefTool; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override;
};

} // namespace Zeruzid
