// What the system tools draw over the view: a frame round the members, a line from the member nearest to
// the circuit's panel, and the lines of the nearest-neighbour tree that joins the members' insertion points.

#include "connectors/CMEPSystemToolDef_EventSink.h"
#include "connectors/NearestEarlierPoints.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityGeometry.h"

#include <limits>

namespace Zeruzid {

namespace {

using VWFC::Math::VWRectangle2D;

// A member's frame: its plan bounds grown on every side.
constexpr double kFrameMargin = 200;
// The pen of the frame and the panel line: the pen draw values and both colour indexes.
constexpr int16_t kFramePen250 = 3;
constexpr int16_t kFramePen251 = 2;
constexpr int16_t kFramePen260 = 2;
constexpr uint16_t kFrameColorIndex = 11;

WorldPt3 InsertionPoint(MCObjectHandle object) {
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(object, matrix);
    return matrix.offset;
}

// The first of the points nearest to the target.
const WorldPt3& NearestPoint(const std::vector<WorldPt3>& points, const WorldPt3& target) {
    const WorldPt3* nearest = &points.front();
    double best = std::numeric_limits<double>::infinity();
    for (const WorldPt3& point : points)
        if (const double distance = SquaredDistance(point, target); distance < best) {
            best = distance;
            nearest = &point;
        }
    return *nearest;
}

} // namespace

// Drawn at every cursor move: each member's bounds are the host's, read without a wrapper of the member.
VWRectangle2D CMEPSystemToolDef_EventSink::MembersFrame() const {
    VWRectangle2D frame;
    for (MCObjectHandle member : fMembers)
        frame.Unite(VWRectangle2D(Utility::ResizeWorldRect(gSDK->GetObjectBounds(member), kFrameMargin)));
    return frame;
}

void CMEPSystemToolDef_EventSink::Draw(IToolDrawProvider& provider) {
    if (fMembers.empty())
        return;
    std::vector<WorldPt3> points;
    points.reserve(fMembers.size());
    for (MCObjectHandle member : fMembers)
        points.push_back(InsertionPoint(member));

    fColors.SetPenDrawSettings(kFramePen250, kFramePen251, kFramePen260, kFrameColorIndex, kFrameColorIndex);
    provider.DrawRect(MembersFrame().AsWorldRect());

    if (fActiveSystem.panelId > 0) {
        const MEP::Electrical::sPanel panel = VWFC::VWObjects::VWPanelObj::GetPanel(fActiveSystem.panelId);
        if (!panel.name.IsEmpty() && panel.panelId != -1 && panel.handle) {
            const WorldPt3 panelPoint = InsertionPoint(panel.handle);
            provider.DrawLine3D(NearestPoint(points, panelPoint), panelPoint);
        }
    }
    if (CreatesCircuits())
        return;

    const uint16_t highlight = gSDK->RGBToColorIndex(fColors.GetHighlightColor());
    fColors.SetPenColor(highlight, highlight);
    const std::vector<size_t> nearest = NearestEarlierPoints(points);
    for (size_t k = points.size() - 1; k >= 1; --k)
        provider.DrawLine3D(points[k], points[nearest[k - 1]]);
}

} // namespace Zeruzid
