#pragma once
// What the circle and polyline tool sinks share: the mode chosen in the mode bar (0 when the tool starts)
// and a selection cleared whenever the tool starts or takes a point.

#include "host/VWToolDefault_EventSink.h"

namespace VWFC::PluginSupport {

class VWToolDefault3DShape_EventSink : public VWToolDefault_EventSink {
public:
    void Init(const TXString& toolName) override;
    void PointAdded() override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;

    size_t GetMode() const { return fMode; }

protected:
    explicit VWToolDefault3DShape_EventSink(IVWUnknown* parent);

    // The undo method of the events in which the tools create their objects.
    static constexpr int16_t kUndoMethod = 21;

private:
    size_t fMode = 0;
};

} // namespace VWFC::PluginSupport
