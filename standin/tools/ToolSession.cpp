/*
 * Keeps the state of one running tool and answers geometric questions about it. Clicked points and
 * cursor moves pass through the current constraint before they are stored relative to the active
 * layer's elevation; comparisons with absolute data add that elevation back. Picking walks the
 * plan outlines of objects and their contents and takes the last one hit, while hot spots are
 * picked by distance. Redrawing hands the sink a short-lived provider that writes into the
 * session's lists. Begin must come before anything that needs the sink, since it replaces the
 * whole session; End drops the tool and the run but leaves the other state in place.
 */
#include "standin/tools/ToolSession.h"

#include "host/SDKObjects.h"

#include "standin/document/Document.h"
#include "standin/document/Placement.h"
#include "standin/document/SymbolScale.h"
#include "standin/document/SymbolWalk.h"
#include "standin/document/TextExtent.h"
#include "standin/geometry/PointLines.h"
#include "standin/plan/PlanOutlines.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace Standin {

namespace {

// The distance in plan from the point to the segment a-b.
double PlanDistanceToSegment(const WorldPt3& point, const WorldPt3& a, const WorldPt3& b) {
    const WorldPt3 p{point.x, point.y, 0}, start{a.x, a.y, 0}, end{b.x, b.y, 0};
    const WorldPt3 along = Minus(end, start);
    const double length2 = Dot(along, along);
    // The clamp keeps the nearest point on the segment: for a = (0,0), b = (10,0) and a point at
    // (12,0), t is 1.2, becomes 1, and the distance is 2. When a and b coincide in plan, t stays
    // 0, which avoids a division by zero and measures the distance to a.
    const double t = length2 > 0 ? std::clamp(Dot(Minus(p, start), along) / length2, 0.0, 1.0) : 0.0;
    return Distance(p, {start.x + along.x * t, start.y + along.y * t, 0});
}

bool OutlineHit(const PlanOutline& outline, const TransformMatrix& matrix, const WorldPt3& cursor) {
    const std::vector<WorldPt3>& points = outline.points;
    // Four points give four segments when closed and three when open. A single point gives one
    // segment from the point to itself, so it can still be hit; no points give none, so the modulo
    // below never divides by zero.
    const size_t segments = points.size() < 2 ? points.size() : points.size() - (outline.closed ? 0 : 1);
    for (size_t i = 0; i < segments; ++i) {
        const WorldPt3 a = Apply(matrix, points[i]);
        const WorldPt3 b = Apply(matrix, points[(i + 1) % points.size()]);
        if (PlanDistanceToSegment(cursor, a, b) <= kToolPickDistance)
            return true;
    }
    return false;
}

// The provider of one Draw event: lines and rectangles go to the session's drawing in the pen last set and
// the program variables' pen at the time, read again only after a program variable was set.
class DrawProvider : public IToolDrawProvider {
public:
    DrawProvider(const Document& document, std::vector<DrawnLine>& lines, std::vector<DrawnRect>& rects)
        : fDocument(&document), fLines(&lines), fRects(&rects) {}
    void SetPenPattern(int16_t pattern) override { fPattern = pattern; }
    void SetPenSize(int16_t size) override { fSize = size; }
    void DrawLine3D(const WorldPt3& start, const WorldPt3& end) override {
        fLines->push_back({start, end, fPattern, fSize, Pen()});
    }
    void DrawRect(const WorldRect& rect) override { fRects->push_back({rect, fPattern, fSize, Pen()}); }

private:
    // Reads the program variables again only when their change counter has moved since the last
    // read. Each drawn line or rectangle stores its own copy of the pen, so a later change does
    // not alter what was drawn before.
    const FeedbackPen& Pen() {
        if (!fPen || fPenVariables != fDocument->ProgramVariableChanges()) {
            fPen = CurrentPen(*fDocument);
            fPenVariables = fDocument->ProgramVariableChanges();
        }
        return *fPen;
    }

    const Document* fDocument;
    std::vector<DrawnLine>* fLines;
    std::vector<DrawnRect>* fRects;
    int16_t fPattern = 2;
    int16_t fSize = 1;
    std::optional<FeedbackPen> fPen;
    uint64_t fPenVariables = 0;
};

bool Hit(const HostObject& object, const TransformMatrix& placement, const WorldPt3& cursor,
         SymbolWalk& walk);

bool MembersHit(const HostObject* holder, const TransformMatrix& placement, const WorldPt3& cursor,
                SymbolWalk& walk) {
    // A null holder, such as a symbol instance without a definition, has no members and counts as
    // a miss.
    for (const HostObject* member = holder ? holder->firstMember : nullptr; member; member = member->next)
        if (Hit(*member, placement, cursor, walk))
            return true;
    return false;
}

// Whether the cursor lies on the object's plan geometry: its own outlines or those of what it holds (a
// group's members, a symbol's definition, a plug-in object's path and contents).
bool Hit(const HostObject& object, const TransformMatrix& placement, const WorldPt3& cursor,
         SymbolWalk& walk) {
    // The object's own outlines are placed by its matrix within the placement handed down. Which
    // placement its members get depends on the kind, as chosen below.
    const TransformMatrix matrix = Compose(placement, object.matrix);
    for (const PlanOutline& outline : PlanOutlines(object))
        if (OutlineHit(outline, matrix, cursor))
            return true;
    switch (object.kind) {
    case ObjectKinds::SymbolInstance: {
        const TransformMatrix contents = Compose(placement, walk.Placement(object));
        // The result of Enter must live until the members have been tested, so it is held in a
        // local. When it tests false, the definition is not searched.
        const auto inside = walk.Enter(object);
        return inside && MembersHit(object.symbolDefinition, contents, cursor, walk);
    }
    case ObjectKinds::Parametric:
        // A plug-in object's contents lie in its own coordinates and so need its matrix; members
        // in the default case are placed like their holder, without its matrix.
        return MembersHit(&object, matrix, cursor, walk);
    default:
        return MembersHit(&object, placement, cursor, walk);
    }
}

} // namespace

// Assigning a fresh session resets everything, including the identifier counters, the highlighting
// and the object a test set. Only the document is carried over, so pointers and references into
// the old lists must not be used afterwards.
void ToolSession::Begin(IExtensionTool* tool, IToolEventSink* sink, const TXString& universalName) {
    *this = ToolSession(*fDocument);
    fTool = tool;
    fSink = sink;
    fToolName = universalName;
}

void ToolSession::End() {
    fTool = nullptr;
    fSink = nullptr;
    ClearRun();
}

// The constraint is applied when the point is added; setting one later does not move points
// already stored.
void ToolSession::AddPoint(const WorldPt3& point) {
    fPoints.push_back(Constrained(point));
}

void ToolSession::PopPoint() {
    if (!fPoints.empty())
        fPoints.pop_back();
}

void ToolSession::RemovePoints(bool keepLast) {
    // With three points and keepLast, the first two are erased. With keepLast and no points,
    // control falls to PopPoint, which then does nothing.
    if (keepLast && !fPoints.empty())
        fPoints.erase(fPoints.begin(), fPoints.end() - 1);
    else
        PopPoint();
}

// The returned 1 is the only plane number that MoveWorkingPlane accepts.
int32_t ToolSession::SetWorkingPlane(const ToolWorkingPlane& plane) {
    fWorkingPlane = plane;
    return 1;
}

void ToolSession::MoveWorkingPlane(int32_t plane, const WorldPt3& through) {
    if (plane == 1 && fWorkingPlane && through != kUnsetWorldPt3)
        fWorkingPlane->origin = through;
}

void ToolSession::ClearRun() {
    fPoints.clear();
    fConstraint.reset();
}

// Leaves the output point untouched when the index is out of range. With an elevation of 3000, a
// stored z of 50 is given as 3050 in absolute form.
bool ToolSession::Point(size_t index, bool absolute, WorldPt3& point) const {
    if (index >= fPoints.size())
        return false;
    point = fPoints[index];
    if (absolute)
        point.z += fDocument->ActiveElevation();
    return true;
}

void ToolSession::MoveCursor(const WorldPt3& point) {
    fCursor = Constrained(point);
}

// The pointer leads into the mode bar's vector, so adding another group can invalidate it.
ModeGroup* ToolSession::Group(size_t number) {
    return number >= 1 && number <= fModeBar.size() ? &fModeBar[number - 1] : nullptr;
}

SnapGeometryID ToolSession::AddSnapGeometry(const WorldPt3& point) {
    fSnapGeometry[fNextSnapGeometry] = point;
    return fNextSnapGeometry++;
}

// Identifiers count up from 1 and are not reused after a removal, which leaves 0 free for
// HotSpotAt to mean none.
HotSpotID ToolSession::AddHotSpot(int16_t type, const WorldPt3& position, const TXString& cursorImage,
                                  const TXString& tooltip) {
    fHotSpots.push_back({fNextHotSpot, type, position, cursorImage, tooltip});
    return fNextHotSpot++;
}

void ToolSession::RemoveHotSpot(HotSpotID id) {
    std::erase_if(fHotSpots, [id](const SessionHotSpot& spot) { return spot.id == id; });
}

// A view from above shows a hot spot where its plan position lies, whatever its height: in plan
// projection the cursor picks by plan position, the nearest in space among the spots it covers.
HotSpotID ToolSession::HotSpotAt(bool atLastPoint) const {
    if (atLastPoint && fPoints.empty())
        return 0;
    WorldPt3 at = atLastPoint ? fPoints.back() : fCursor;
    // Points and the cursor are relative to the layer while hot spots are absolute, so the
    // elevation must be added before comparing.
    at.z += fDocument->ActiveElevation();
    const bool plan = fDocument->ActiveLayerInPlan();
    const SessionHotSpot* picked = nullptr;
    for (const SessionHotSpot& spot : fHotSpots) {
        const double across =
            plan ? std::hypot(spot.position.x - at.x, spot.position.y - at.y) : Distance(spot.position, at);
        // In plan, with the cursor at (0,0,0), spots at (0.05,0,3000) and (0.08,0,0) are both
        // within 0.1 across, and the second wins as the nearer in space. At equal distance the
        // spot added first stays picked.
        if (across <= kToolPickDistance &&
            (!picked || Distance(spot.position, at) < Distance(picked->position, at)))
            picked = &spot;
    }
    return picked ? picked->id : 0;
}

// Each call is logged as an event, but an object appears only once in the current list;
// highlighting it again just replaces its colour. The two current lists run in parallel and must
// change together, since ColorOf uses the index from one in the other.
void Highlighting::Highlight(HostObject* object, const TRGBColor& color) {
    fEvents.push_back(object);
    const auto found = std::ranges::find(fCurrent, object);
    if (found != fCurrent.end()) {
        fCurrentColors[static_cast<size_t>(found - fCurrent.begin())] = color;
        return;
    }
    fCurrent.push_back(object);
    fCurrentColors.push_back(color);
}

void Highlighting::Clear() {
    fEvents.push_back(nullptr);
    fCurrent.clear();
    fCurrentColors.clear();
}

std::optional<TRGBColor> Highlighting::ColorOf(const HostObject* object) const {
    const auto found = std::ranges::find(fCurrent, object);
    if (found == fCurrent.end())
        return std::nullopt;
    return fCurrentColors[static_cast<size_t>(found - fCurrent.begin())];
}

HostObject* TopmostObjectAt(const Document& document, const WorldPt3& point,
                            const std::function<bool(const HostObject*)>& skip) {
    HostObject* topmost = nullptr;
    // The corners are left, top, right, bottom with y pointing up: the point (10,20) gives 9.9,
    // 20.1, 10.1, 19.9. This only narrows the candidates; Hit makes the exact test.
    const WorldRect near{point.x - kToolPickDistance, point.y + kToolPickDistance,
                         point.x + kToolPickDistance, point.y - kToolPickDistance};
    // There is no early exit, because a later hit replaces an earlier one and the last in the
    // document's order counts as topmost. An empty skip function is allowed and skips nothing.
    for (HostObject* object : document.ObjectsMeeting(TraversalOptions::AllVisible, near))
        if (SymbolWalk walk(LayerScaleOf(*object));
            !(skip && skip(object)) && Hit(*object, TransformMatrix{}, point, walk))
            topmost = object;
    return topmost;
}

HostObject* ToolSession::ObjectUnderCursor() const {
    // An object set by a test takes precedence over picking. If the document no longer contains
    // it, the answer is null rather than whatever lies under the cursor.
    if (fObjectUnderCursor)
        return fDocument->Contains(fObjectUnderCursor) ? fObjectUnderCursor : nullptr;
    return TopmostObjectAt(*fDocument, fCursor, {});
}

void ToolSession::ClearFeedback() {
    fFeedback.clear();
    fFeedbackCircles.clear();
    ++fFeedbackClears;
}

void ToolSession::Redraw() {
    // Clearing comes before the sink check, so a redraw after End leaves nothing drawn.
    fDrawn.clear();
    fDrawnRects.clear();
    if (!fSink)
        return;
    // A new provider for each redraw keeps pen settings from carrying over. It is local, so the
    // sink may use it only during Draw.
    DrawProvider provider(*fDocument, fDrawn, fDrawnRects);
    fSink->Draw(provider);
}

void ToolSession::RefreshModeBar() {
    if (!fSink)
        return;
    ++fModeBarRefreshes;
    fSink->OnRefreshModeBar();
}

void ToolSession::SetConstraint(const WorldPt3& point, const WorldPt3& direction) {
    fConstraint = ToolConstraint{point, direction};
}

WorldPt3 ToolSession::Constrained(const WorldPt3& point) const {
    if (!fConstraint)
        return point;
    const WorldPt3& direction = fConstraint->direction;
    const double length2 = Dot(direction, direction);
    if (length2 <= 0)
        return point;
    const double elevation = fDocument->ActiveElevation();
    const WorldPt3 absolute{point.x, point.y, point.z + elevation};
    // Dividing by the squared length lets the direction have any length other than zero. For a
    // line through (0,0,3000) along (2,0,0), elevation 3000 and point (5,7,0), t is 10 / 4 = 2.5
    // and the result is (5,0,0). The parameter is not clamped, so the line runs on both ways.
    const double t = Dot(Minus(absolute, fConstraint->point), direction) / length2;
    return {fConstraint->point.x + direction.x * t, fConstraint->point.y + direction.y * t,
            fConstraint->point.z + direction.z * t - elevation};
}

} // namespace Standin
