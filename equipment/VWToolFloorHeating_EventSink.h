#pragma once
// The tool sink that places a floor heating in a space picked in the drawing: the space under the cursor is
// highlighted, the click picks it, and completion creates a floor heating at the space's origin, associated
// with the space. Mode group 0 chooses the mode (only mode 0 places); mode group 1, like a double click,
// opens the floor heating's default settings.

#include "host/VWToolDefault_EventSink.h"

namespace VWFC::PluginSupport {

class VWToolFloorHeating_EventSink : public VWToolDefault_EventSink {
public:
    explicit VWToolFloorHeating_EventSink(IVWUnknown* parent)
        : VWToolDefault_EventSink(parent, kDefaultToolKind3DPolygon) {}

    void Init(const TXString& toolName) override;
    bool DoSetUp(bool restore, bool withModeBar) override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;
    void MouseMove() override;
    void PointAdded() override;
    TXString GetCursorSpecifier() override;
    void HandleComplete() override;
    void DoDoubleClick() override;
    ToolStatus GetStatus() override { return kToolStatus_OnePoint; }
    void Draw(IToolDrawProvider&) override {}

    MCObjectHandle GetPickedSpace() const { return fPickedSpace; }
    MCObjectHandle GetHoveredSpace() const { return fHoveredSpace; }

private:
    static bool IsSpace(MCObjectHandle object);
    void Forget();

    MCObjectHandle fPickedSpace = nullptr;
    MCObjectHandle fHoveredSpace = nullptr;
    size_t fMode = 0;
};

} // namespace VWFC::PluginSupport
