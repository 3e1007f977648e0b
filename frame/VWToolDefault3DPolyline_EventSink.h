#pragma once
// A tool sink that draws a 3D polygon: in mode 0 through the clicked points, in mode 1 a rectangle from
// the first clicked point to the current one, lying flat when both are at one height and standing upright
// otherwise. The polygon that completing would make is drawn whenever the view is redrawn.

#include "frame/VWToolDefault3DShape_EventSink.h"
#include "host/VWPolygon3D.h"

namespace VWFC::PluginSupport {

class VWToolDefault3DPolyline_EventSink : public VWToolDefault3DShape_EventSink {
public:
    explicit VWToolDefault3DPolyline_EventSink(IVWUnknown* parent) : VWToolDefault3DShape_EventSink(parent) {}

    bool DoSetUp(bool restore, bool withModeBar) override;
    ToolStatus GetStatus() override;
    void Draw(IToolDrawProvider& provider) override;
    void HandleComplete() override;

    // The closed five-vertex rectangle from one corner to the opposite one, back at the first.
    static VWFC::Math::VWPolygon3D Rectangle(const VWFC::Math::VWPoint3D& first,
                                             const VWFC::Math::VWPoint3D& opposite);

private:
    // The polygon of the mode through the clicked points and the current point; empty before the first
    // click and in another mode.
    VWFC::Math::VWPolygon3D Shape() const;
};

} // namespace VWFC::PluginSupport
