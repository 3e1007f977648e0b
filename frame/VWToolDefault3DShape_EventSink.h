#pragma once
// What the circle and polyline tool sinks share: the mode chosen in the mode bar (0 when the tool starts)
// and a selection cleared whenever the tool starts or takes a point.

#include "frame/UndoSupport.h"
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

private:
    size_t fMode = 0;
};

} // namespace VWFC::PluginSupport
