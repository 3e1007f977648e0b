/*
 * Ties each connector tool to its event sink at compile time: the definition names the sink as the
 * template argument of its base, and the sink passes its parent and the name of the object type to
 * the host's point tool. The sinks add no behaviour of their own. The object name in a sink is the
 * same as in the tool's record in ConnectorToolDefs.cpp, so the two must be changed together.
 */
#pragma once
// The four connector tools (duct, pipe, electrical, cable carrier) and their event sinks. A click places
// one free-standing connector of the tool's type with the type's defaults: the host's point tool does it.

#include "components/ComponentToolDefs.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

class DuctConnector_ToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    // The name selects the object type to place; as a plain string it is not checked by the
    // compiler against the type's definition.
    explicit DuctConnector_ToolDef_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_DuctConnector") {}
};

class PipeConnector_ToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit PipeConnector_ToolDef_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_PipeConnector") {}
};

class ElectricalConnector_ToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit ElectricalConnector_ToolDef_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_ElectricalConnector") {}
};

class CableCarrierConnector_ToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit CableCarrierConnector_ToolDef_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_CableCarrierConnector") {}
};

// The sink must be a complete type before it serves as the template argument here, which is why
// the sinks are declared first.
class DuctConnector_ToolDef : public ComponentToolDefWithSink<DuctConnector_ToolDef_EventSink> {
public:
    explicit DuctConnector_ToolDef(CallBackBlock* callbackBlock);
    // Static, so the identifier can be had from the class alone, before an instance exists.
    static const VWIID& _GetIID() { return IID_DuctConnector_ToolDef; }
};

class PipeConnector_ToolDef : public ComponentToolDefWithSink<PipeConnector_ToolDef_EventSink> {
public:
    explicit PipeConnector_ToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_PipeConnector_ToolDef; }
};

class ElectricalConnector_ToolDef : public ComponentToolDefWithSink<ElectricalConnector_ToolDef_EventSink> {
public:
    explicit ElectricalConnector_ToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_ElectricalConnector_ToolDef; }
};

class CableCarrierConnector_ToolDef
    : public ComponentToolDefWithSink<CableCarrierConnector_ToolDef_EventSink> {
public:
    explicit CableCarrierConnector_ToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CableCarrierConnector_ToolDef; }
};

} // namespace Zeruzid
