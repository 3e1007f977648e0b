// Feedback drawn on the screen during a drag: recorded by the application's screen interaction
// (ScreenInteraction.h), nothing outside a drag.

#include "standin/application/Application.h"

namespace Standin {

namespace {

WorldPt3 InPlan(const WorldPt& point) {
    return {point.x, point.y, 0};
}

} // namespace

void HostSDK::DrawCoordLine(const WorldPt& start, const WorldPt& end) {
    fApp.Screen().Draw(FeedbackKind::Line2D, InPlan(start), InPlan(end));
}

void HostSDK::DrawCoordLine3D(const WorldPt3& start, const WorldPt3& end) {
    fApp.Screen().Draw(FeedbackKind::Line3D, start, end);
}

void HostSDK::DrawCoordEllipse(const WorldRect& bounds) {
    fApp.Screen().Draw(FeedbackKind::Oval, {bounds.left, bounds.bottom, 0}, {bounds.right, bounds.top, 0});
}

void HostSDK::DrawCoordRect(const WorldRect& bounds) {
    fApp.Screen().Draw(FeedbackKind::Box, {bounds.left, bounds.bottom, 0}, {bounds.right, bounds.top, 0});
}

} // namespace Standin
