#pragma once
// The host framework's sink of a tool that hands its clicks to the host's default 3D-polygon tool: choosing
// the tool starts the default tool for the object type the tool makes, setting it up shows the default
// tool's mode bar (whose preferences button reaches DoModeEvent as group 2, item 0), and the cursor is the
// default tool's crosshair.

#include "host/VWToolDefault_EventSink.h"

namespace VWFC::PluginSupport {

class VWToolDefault3DPoly_EventSink : public VWToolDefault_EventSink {
public:
    VWToolDefault3DPoly_EventSink(IVWUnknown* parent, const TXString& parametricName)
        : VWToolDefault_EventSink(parent, kDefaultToolKind3DPolygon), fParametricName(parametricName) {}

    void Init(const TXString& toolName) override;
    bool DoSetUp(bool restore, bool withModeBar) override;
    TXString GetCursorSpecifier() override;

    const TXString& GetParametricName() const { return fParametricName; }

private:
    TXString fParametricName;
};

} // namespace VWFC::PluginSupport
