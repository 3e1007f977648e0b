#pragma once
// The session of the tool the user has chosen, as the host keeps it while the tool runs: the tool's
// extension and event sink, the points clicked in the current run and the cursor, the mode bar, snap
// geometry and hot spots, the feedback drawn, the constraint that further points follow, the object a
// test puts under the cursor, and the default tool the sink started. The application drives the sink
// (ExtensionTools.cpp); the module's requests reach the session through ISDKTools (SDKTools.cpp).
//
// Points and the cursor are kept as the user gives them, in the active layer's plane (z above the layer's
// elevation); their absolute form adds the elevation. Hot spots, snap geometry, feedback and constraints
// are absolute. A constraint projects every point given after it onto its line. What the sink draws in the
// host's Draw event is kept like the points, and only until the next redraw. The cursor image and status
// are those the host last asked the sink for (after set-up, each mouse move and each click).
//
// Choosing a tool starts from an empty session. Releasing it forgets the tool and the run; what the tool
// left (hot spots, snap geometry, mode bar, feedback) stays readable, so that a test sees whether the tool
// cleaned up.

#include "host/ExtensionTool.h"
#include "host/SDKTools.h"
#include "standin/document/HostObject.h"
#include "standin/tools/ScreenInteraction.h"

#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Standin {

class Document;

// A point lies on a hot spot or on an object's geometry within this distance (0.1 mm).
inline constexpr double kToolPickDistance = 0.1;

enum class ModeGroupKind { Radio, EditText, Button, PullDown };

// One group of the mode bar, numbered from 1 in the order added.
struct ModeGroup {
    ModeGroupKind kind = ModeGroupKind::Radio;
    std::vector<TXString> images; // a radio group's items, a button's image
    TXString label;               // an edit-text or pull-down group's label
    TXString text;                // an edit-text group's text
    size_t item = 0;              // a radio or pull-down group's current item
    bool enabled = true;
    std::vector<TXString> choices; // a pull-down group's items
    // The number of items a user can choose among: a radio group's images, a pull-down group's choices.
    size_t ItemCount() const { return kind == ModeGroupKind::PullDown ? choices.size() : images.size(); }
};

// Tool highlighting as the module asked for it, in order: each object highlighted, and a null entry for
// each clearing; `Current` is what is highlighted now, each object in the highlight colour it was shown in.
class Highlighting {
public:
    void Highlight(HostObject* object, const TRGBColor& color = {});
    void Clear();
    const std::vector<HostObject*>& Events() const { return fEvents; }
    const std::vector<HostObject*>& Current() const { return fCurrent; }
    // The colour a highlighted object is shown in; none when it is not highlighted.
    std::optional<TRGBColor> ColorOf(const HostObject* object) const;

private:
    std::vector<HostObject*> fEvents;
    std::vector<HostObject*> fCurrent;
    std::vector<TRGBColor> fCurrentColors;
};

// The topmost object of a visible layer whose plan geometry passes within kToolPickDistance of the point,
// other than those `skip` accepts; null for none.
HostObject* TopmostObjectAt(const Document& document, const WorldPt3& point,
                            const std::function<bool(const HostObject*)>& skip);

struct SessionHotSpot {
    HotSpotID id = 0;
    int16_t type = 0;
    WorldPt3 position;
    TXString cursorImage;
    TXString tooltip;
};

struct FeedbackLine {
    WorldPt3 start;
    WorldPt3 end;
    friend bool operator==(const FeedbackLine&, const FeedbackLine&) = default;
};

struct FeedbackCircle {
    WorldPt3 center;
    WorldPt3 normal;
    double radius = 0;
};

// A line drawn in a Draw event, with the pen it was drawn in: the provider's pattern and size and the pen
// settings and colour indexes of the program variables.
struct DrawnLine {
    WorldPt3 start;
    WorldPt3 end;
    int16_t penPattern = 0;
    int16_t penSize = 0;
    FeedbackPen pen;
    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

// A plan rectangle drawn in a Draw event, with its pen as for a line.
struct DrawnRect {
    WorldRect rect;
    int16_t penPattern = 0;
    int16_t penSize = 0;
    FeedbackPen pen;
};

struct ToolConstraint {
    WorldPt3 point;
    WorldPt3 direction;
};

// The initialisation message that a sink sent to one of the host's default tools.
struct DefaultToolStart {
    int16_t kind = 0;
    int32_t message = 0;
    TXString parametricName;
    bool flag = false;
};

class ToolSession {
public:
    explicit ToolSession(Document& document) : fDocument(&document) {}

    // --- the chosen tool
    void Begin(IExtensionTool* tool, IToolEventSink* sink, const TXString& universalName);
    void End();
    bool IsActive() const { return fSink != nullptr; }
    IExtensionTool* Tool() const { return fTool; }
    IToolEventSink* Sink() const { return fSink; }
    const TXString& ToolName() const { return fToolName; }

    // --- the run: clicked points and the cursor
    void AddPoint(const WorldPt3& point);
    // Drops the last point; nothing without points.
    void PopPoint();
    // Keeps only the last point, or drops the last one.
    void RemovePoints(bool keepLast);
    // Ends the run: no points, no constraint.
    void ClearRun();
    const std::vector<WorldPt3>& Points() const { return fPoints; }
    // False past the last point.
    bool Point(size_t index, bool absolute, WorldPt3& point) const;
    void MoveCursor(const WorldPt3& point);
    const WorldPt3& Cursor() const { return fCursor; }
    // The cursor image and run status the host last asked the tool for.
    void SetCursorImage(const TXString& image) { fCursorImage = image; }
    const TXString& CursorImage() const { return fCursorImage; }
    void SetStatus(ToolStatus status) { fStatus = status; }
    ToolStatus Status() const { return fStatus; }

    void StartDefaultTool(DefaultToolStart start) { fDefaultToolStarts.push_back(std::move(start)); }
    const std::vector<DefaultToolStart>& DefaultToolStarts() const { return fDefaultToolStarts; }

    // --- mode bar
    void AddModeGroup(ModeGroup group) { fModeBar.push_back(std::move(group)); }
    // The group of that number (from 1); null when there is none.
    ModeGroup* Group(size_t number);
    const std::vector<ModeGroup>& ModeBar() const { return fModeBar; }
    void SetHelpTexts(std::vector<TXString> texts) { fHelpTexts = std::move(texts); }
    const std::vector<TXString>& HelpTexts() const { return fHelpTexts; }
    void SetHelpLine(const TXString& text) { fHelpLine = text; }
    const TXString& HelpLine() const { return fHelpLine; }

    // --- snap geometry and hot spots, identifiers from 1
    SnapGeometryID AddSnapGeometry(const WorldPt3& point);
    void RemoveSnapGeometry(SnapGeometryID id) { fSnapGeometry.erase(id); }
    const std::map<SnapGeometryID, WorldPt3>& SnapGeometry() const { return fSnapGeometry; }
    HotSpotID AddHotSpot(int16_t type, const WorldPt3& position, const TXString& cursorImage,
                         const TXString& tooltip);
    void RemoveHotSpot(HotSpotID id);
    const std::vector<SessionHotSpot>& HotSpots() const { return fHotSpots; }
    // The first hot spot within kToolPickDistance of the cursor, or of the last point; 0 for none.
    HotSpotID HotSpotAt(bool atLastPoint) const;

    // --- the object under the cursor: the one a test set, else the topmost object of a visible layer whose
    // plan geometry passes within kToolPickDistance of the cursor; null for none.
    void SetObjectUnderCursor(HostObject* object) { fObjectUnderCursor = object; }
    HostObject* ObjectUnderCursor() const;
    Highlighting& Highlights() { return fHighlights; }

    // --- feedback
    void ClearFeedback();
    void AddFeedbackLine(const WorldPt3& start, const WorldPt3& end) { fFeedback.push_back({start, end}); }
    void AddFeedbackCircle(const FeedbackCircle& circle) { fFeedbackCircles.push_back(circle); }
    const std::vector<FeedbackLine>& Feedback() const { return fFeedback; }
    const std::vector<FeedbackCircle>& FeedbackCircles() const { return fFeedbackCircles; }
    size_t FeedbackClears() const { return fFeedbackClears; }

    // --- the view redrawn: the sink's Draw event with a provider that starts from the host's default pen;
    // what it draws replaces what the last redraw showed.
    void Redraw();
    const std::vector<DrawnLine>& Drawn() const { return fDrawn; }
    const std::vector<DrawnRect>& DrawnRects() const { return fDrawnRects; }

    // --- the mode bar refreshed at the tool's request: how often the tool was asked
    void RefreshModeBar();
    size_t ModeBarRefreshes() const { return fModeBarRefreshes; }

    // --- constraint
    void SetConstraint(const WorldPt3& point, const WorldPt3& direction);
    const std::optional<ToolConstraint>& Constraint() const { return fConstraint; }

    // --- the working plane the tool handed over (answered as plane 1), where it was last moved; a move to
    // a point unset in every coordinate, or of another plane, changes nothing.
    int32_t SetWorkingPlane(const ToolWorkingPlane& plane);
    void MoveWorkingPlane(int32_t plane, const WorldPt3& through);
    const std::optional<ToolWorkingPlane>& WorkingPlane() const { return fWorkingPlane; }

private:
    // The point moved onto the constraint's line.
    WorldPt3 Constrained(const WorldPt3& point) const;

    Document* fDocument;
    IExtensionTool* fTool = nullptr;
    IToolEventSink* fSink = nullptr;
    TXString fToolName;
    std::vector<WorldPt3> fPoints;
    WorldPt3 fCursor;
    TXString fCursorImage;
    ToolStatus fStatus = kToolStatus_MultiPoint;
    std::vector<DefaultToolStart> fDefaultToolStarts;
    std::vector<ModeGroup> fModeBar;
    std::vector<TXString> fHelpTexts;
    TXString fHelpLine;
    std::map<SnapGeometryID, WorldPt3> fSnapGeometry;
    SnapGeometryID fNextSnapGeometry = 1;
    std::vector<SessionHotSpot> fHotSpots;
    HotSpotID fNextHotSpot = 1;
    HostObject* fObjectUnderCursor = nullptr;
    Highlighting fHighlights;
    std::vector<FeedbackLine> fFeedback;
    std::vector<FeedbackCircle> fFeedbackCircles;
    size_t fFeedbackClears = 0;
    std::vector<DrawnLine> fDrawn;
    std::vector<DrawnRect> fDrawnRects;
    size_t fModeBarRefreshes = 0;
    std::optional<ToolConstraint> fConstraint;
    std::optional<ToolWorkingPlane> fWorkingPlane;
};

} // namespace Standin
