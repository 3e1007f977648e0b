#include "connectors/SystemMembersPicture.h"

#include "connectors/NearestEarlierPoints.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityGeometry.h"

#include <algorithm>

namespace Zeruzid {

namespace {

// A member's frame: its plan bounds grown on every side.
constexpr double kFrameMargin = 200;

WorldPt3 InsertionPoint(MCObjectHandle object) {
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(object, matrix);
    return matrix.offset;
}

VWFC::Math::VWRectangle2D MemberFrame(MCObjectHandle member) {
    return VWFC::Math::VWRectangle2D(Utility::ResizeWorldRect(gSDK->GetObjectBounds(member), kFrameMargin));
}

} // namespace

// The count is taken before the members are read: a change made while they are read makes the next Follow
// read them again.
void SystemMembersPicture::Follow(const std::vector<MCObjectHandle>& members) {
    const uint64_t changes = gSDK->GetDrawingChangeCount();
    if (fMade && changes == fChanges && members == fMembers)
        return;
    fMade = true;
    fChanges = changes;
    fMembers = members;
    // The host keeps the members' bounds: one question frames them all, where each member's contents would
    // be measured again.
    fFrame =
        VWFC::Math::VWRectangle2D(Utility::ResizeWorldRect(gSDK->GetObjectsBounds(members), kFrameMargin));
    fPoints.clear();
    fPoints.reserve(members.size());
    for (MCObjectHandle member : members)
        fPoints.push_back(InsertionPoint(member));
    fNearest = NearestEarlierPoints(fPoints);
}

void SystemMembersPicture::Joined(const std::vector<MCObjectHandle>& members, uint64_t changesBefore) {
    const bool before = fMade && fChanges == changesBefore && members.size() == fMembers.size() + 1 &&
                        std::equal(fMembers.begin(), fMembers.end(), members.begin());
    if (!before) {
        fMade = false;
        return;
    }
    fChanges = gSDK->GetDrawingChangeCount();
    // The new point is tied to the nearest of all points before it, as NearestEarlierPoints ties the last.
    const MCObjectHandle member = members.back();
    fMembers.push_back(member);
    fFrame.Unite(MemberFrame(member));
    const WorldPt3 point = InsertionPoint(member);
    if (!fPoints.empty())
        fNearest.push_back(NearestPointIndex(fPoints, point));
    fPoints.push_back(point);
}

} // namespace Zeruzid
