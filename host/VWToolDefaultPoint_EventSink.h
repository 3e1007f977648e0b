#pragma once
// The host framework's sink of a tool that places one plug-in object per click: it starts the host's point
// tool for the object's universal name when the tool is set up, and its completion hands the click over to
// the host, which places one object of that name with its type's defaults.

#include "host/VWToolDefault_EventSink.h"

namespace VWFC::PluginSupport {

class VWToolDefaultPoint_EventSink : public VWToolDefault_EventSink {
public:
    VWToolDefaultPoint_EventSink(IVWUnknown* parent, const TXString& universalName)
        : VWToolDefault_EventSink(parent, kDefaultToolKindPoint), fUniversalName(universalName) {}

    bool DoSetUp(bool restore, bool withModeBar) override;
    ToolStatus GetStatus() override { return kToolStatus_OnePoint; }

    const TXString& GetUniversalName() const { return fUniversalName; }

private:
    TXString fUniversalName;
};

} // namespace VWFC::PluginSupport
