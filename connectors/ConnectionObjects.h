#pragma once
// The connection line "QV_ConnectionLine" (a path object with a connection spot at each end of its path)
// and the connection spot "QV_ConnectionSpot" (a point object), each with its tool and event sink. The
// module registers none of them.

#include "host/VWExtensionParametric.h"
#include "host/VWExtensionTool.h"
#include "host/VWToolDefault3DPoly_EventSink.h"
#include "host/VWToolDefaultPoint_EventSink.h"

namespace Zeruzid {

// Regenerates through VWConnectedObj, whose construction places the spots.
class Connection_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override { return "QV_ConnectionLine Tool"; }
};

class CConnectionObj : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit CConnectionObj(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    TXString GetUniversalName() override { return "QV_ConnectionLine"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new Connection_EventSink(parent);
    }
    // Offers the special groups of the line.
    void DefineSinks() override;
};

class ConnectionSpot_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    EventResult Recalculate() override;
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    TXString OnGetToolName() const override { return "QV_ConnectionSpot Tool"; }
};

class CConnectionSpotObj : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit CConnectionSpotObj(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    TXString GetUniversalName() override { return "QV_ConnectionSpot"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new ConnectionSpot_EventSink(parent);
    }
};

// Hands the clicks to the host's 3D-polygon tool, whose completion makes the line on the drawn path.
class CConnectionObj_DefTool_EventSink : public VWFC::PluginSupport::VWToolDefault3DPoly_EventSink {
public:
    explicit CConnectionObj_DefTool_EventSink(IVWUnknown* parent)
        : VWToolDefault3DPoly_EventSink(parent, "QV_ConnectionLine") {}
};

class CConnectionObj_DefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit CConnectionObj_DefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    TXString GetUniversalName() override { return "QV_ConnectionLine Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new CConnectionObj_DefTool_EventSink(parent);
    }
};

// Places one spot per click through the host's point tool.
class CConnectionSpotObj_DefTool_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit CConnectionSpotObj_DefTool_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, "QV_ConnectionSpot") {}
};

class CConnectionSpotObj_DefTool : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit CConnectionSpotObj_DefTool(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    TXString GetUniversalName() override { return "QV_ConnectionSpot Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new CConnectionSpotObj_DefTool_EventSink(parent);
    }
};

} // namespace Zeruzid
