// What the system tools draw over the view: a frame round the members, a line from the member nearest to
// the circuit's panel, and the lines of the nearest-neighbour tree that joins the members' insertion points.

#include "connectors/CMEPSystemToolDef_EventSink.h"
#include "connectors/NearestEarlierPoints.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

namespace {

// The pen of the frame and the panel line: the pen draw values and both colour indexes.
constexpr int16_t kFramePen250 = 3;
constexpr int16_t kFramePen251 = 2;
constexpr int16_t kFramePen260 = 2;
constexpr uint16_t kFrameColorIndex = 11;

} // namespace

// Drawn at every cursor move from the members' picture, which reads the members again only after a change
// of the list or of the drawing: what grows with the members is the lines drawn, which the host forgets at
// the next redraw.
void CMEPSystemToolDef_EventSink::Draw(IToolDrawProvider& provider) {
    FollowMembers();
    if (fMembers.empty())
        return;
    fPicture.Follow(fMembers);
    const std::vector<WorldPt3>& points = fPicture.Points();

    fColors.SetPenDrawSettings(kFramePen250, kFramePen251, kFramePen260, kFrameColorIndex, kFrameColorIndex);
    provider.DrawRect(fPicture.Frame().AsWorldRect());

    if (fActiveSystem.panelId > 0) {
        const MEP::Electrical::sPanel panel = VWFC::VWObjects::VWPanelObj::GetPanel(fActiveSystem.panelId);
        if (!panel.name.IsEmpty() && panel.panelId != -1 && panel.handle) {
            TransformMatrix matrix;
            gSDK->GetEntityMatrix(panel.handle, matrix);
            provider.DrawLine3D(points[NearestPointIndex(points, matrix.offset)], matrix.offset);
        }
    }
    if (CreatesCircuits())
        return;

    const uint16_t highlight = gSDK->RGBToColorIndex(fColors.GetHighlightColor());
    fColors.SetPenColor(highlight, highlight);
    const std::vector<size_t>& nearest = fPicture.Nearest();
    for (size_t k = points.size() - 1; k >= 1; --k)
        provider.DrawLine3D(points[k], points[nearest[k - 1]]);
}

} // namespace Zeruzid
