#pragma once
// The tool sink that places a floor heating in a space picked in the drawing: the space under the cursor is
// highlighted, the click picks it, and completion creates a floor heating at the space's origin, associated
// with the space. Mode group 0 chooses the mode (only mode 0 places); mode group 1, like a double click,
// opens the floor heating's default settings. Moving onto an object that is no space keeps the space hovered
// last.

#include "frame/VWToolPickObject_EventSink.h"

namespace VWFC::PluginSupport {

class VWToolFloorHeating_EventSink : public VWToolPickObject_EventSink {
public:
    explicit VWToolFloorHeating_EventSink(IVWUnknown* parent);

    void HandleComplete() override;
    ToolStatus GetStatus() override { return kToolStatus_OnePoint; }
    void Draw(IToolDrawProvider&) override {}

    MCObjectHandle GetPickedSpace() const { return GetPicked(); }
    MCObjectHandle GetHoveredSpace() const { return GetHovered(); }

protected:
    bool Accepts(MCObjectHandle object) const override;
};

} // namespace VWFC::PluginSupport
