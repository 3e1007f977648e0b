#pragma once
// A tool sink that draws a circle standing upright in the vertical plane through two clicked points. The
// mode bar chooses where the circle lies: mode 0 round the first point through the second, mode 1 with the
// two points as ends of a diameter, mode 2 round the second point through the first. While the cursor moves
// the circle that completing would make is shown as feedback.

#include "frame/VWToolDefault3DShape_EventSink.h"
#include "host/VWPoint3D.h"
#include "host/VWTransformMatrix.h"

#include <optional>

namespace VWFC::PluginSupport {

// A circle as the tool makes it: a plan circle round the centre's plan position, stood upright by the
// placement.
struct sUprightCircle {
    VWFC::Math::VWPoint3D center;
    double radius = 0;
    VWFC::Math::VWTransformMatrix placement;
};

class VWToolDefault3DCircle_EventSink : public VWToolDefault3DShape_EventSink {
public:
    explicit VWToolDefault3DCircle_EventSink(IVWUnknown* parent) : VWToolDefault3DShape_EventSink(parent) {}

    bool DoSetUp(bool restore, bool withModeBar) override;
    ToolStatus GetStatus() override;
    void MouseMove() override;
    void HandleComplete() override;

    // The circle of the mode through the two points; none for another mode or two equal points.
    static std::optional<sUprightCircle> Circle(size_t mode, const VWFC::Math::VWPoint3D& first,
                                                const VWFC::Math::VWPoint3D& second);
};

} // namespace VWFC::PluginSupport
