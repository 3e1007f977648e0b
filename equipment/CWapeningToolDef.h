#pragma once
// The reinforcement tool "qf_Wapening Tool" and its sink, which hands the clicks to the host's default
// 3D-polygon tool for the segment label "QV_MEPLabel". The module does not register it.

#include "host/VWExtensionTool.h"
#include "host/VWToolDefault3DPoly_EventSink.h"

namespace VWFC::PluginSupport {

class VWToolWapening_EventSink : public VWToolDefault3DPoly_EventSink {
public:
    explicit VWToolWapening_EventSink(IVWUnknown* parent)
        : VWToolDefault3DPoly_EventSink(parent, "QV_MEPLabel") {}
};

} // namespace VWFC::PluginSupport

namespace Zeruzid {

class CWapeningToolDef_EventSink : public VWFC::PluginSupport::VWToolWapening_EventSink {
public:
    using VWToolWapening_EventSink::VWToolWapening_EventSink;
};

class CWapeningToolDef : public VWFC::PluginSupport::VWExtensionTool {
public:
    explicit CWapeningToolDef(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();

    TXString GetUniversalName() override { return "qf_Wapening Tool"; }
    int16_t GetVersion() override { return 0; }

protected:
    VWFC::PluginSupport::VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        return new CWapeningToolDef_EventSink(parent);
    }
};

} // namespace Zeruzid
