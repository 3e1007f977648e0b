#pragma once
// What the host shows over the drawing while the user drags: the feedback a module draws and the custom
// data bars. Feedback is kept only while an interaction is under way; each item carries the pen of the
// program variables 250, 251, 260, 262 and 263 when it was drawn. The host takes the items drawn since it
// last looked after each step of the drag (the screen is redrawn between steps). Data bars count from 1;
// one at a time is installed, and releasing a bar removes it. While a cursor handle is dragged the
// interaction also keeps the drag's points: where the drag is measured from and to, the reference point the
// provider handed at the press, and the cursor in 3D at its height in the world.

#include "host/SDKCustomBars.h"
#include "standin/document/HostObject.h"

#include <map>
#include <optional>
#include <vector>

namespace Standin {

class Document;

struct FeedbackPen {
    int16_t value250 = 0;
    int16_t value251 = -1;
    int16_t value260 = 1;
    uint16_t foreground = 0;
    uint16_t background = 0;
    friend bool operator==(const FeedbackPen&, const FeedbackPen&) = default;
};

enum class FeedbackKind { Line2D, Line3D, Oval, Box };

// A line from `start` to `end`, or an oval or box in the rectangle of the two corners `start` and `end`
// (z 0 for the plan items).
struct ScreenFeedbackItem {
    FeedbackKind kind = FeedbackKind::Line2D;
    WorldPt3 start;
    WorldPt3 end;
    FeedbackPen pen;
};

// The pen of the program variables 250, 251, 260, 262 and 263 now.
FeedbackPen CurrentPen(const Document& document);

// "line", "line3D", "oval", "box".
const char* FeedbackKindName(FeedbackKind kind);

class ScreenInteraction {
public:
    explicit ScreenInteraction(Document& document) : fDocument(&document) {}

    // --- feedback
    void Begin();
    void End();
    bool IsActive() const { return fActive; }
    void Draw(FeedbackKind kind, const WorldPt3& start, const WorldPt3& end);
    // The items drawn since the last call, which forgets them.
    std::vector<ScreenFeedbackItem> TakeFeedback();

    // --- the points of a handle drag, forgotten when the interaction begins or ends
    void SetDragPoints(const WorldPt3& start, const WorldPt3& current, const WorldPt3& cursor3D);
    std::optional<WorldPt3> DragStart() const { return fDragStart; }
    std::optional<WorldPt3> DragCurrent() const { return fDragCurrent; }
    std::optional<WorldPt3> Cursor3D() const { return fCursor3D; }
    void SetReferencePoint(const WorldPt3& point) { fReference = point; }
    std::optional<WorldPt3> ReferencePoint() const { return fReference; }

    // --- data bars
    CustomBarRefID CreateBar(size_t fieldCount);
    bool SetBarField(CustomBarRefID bar, size_t index, const CustomBarField& field);
    bool InstallBar(CustomBarRefID bar);
    bool ReleaseBar(CustomBarRefID bar);
    // The fields of the installed bar; none when no bar is installed.
    std::optional<std::vector<CustomBarField>> InstalledBar() const;
    // The bars made and not released.
    size_t BarCount() const { return fBars.size(); }

private:
    void ForgetDragPoints();

    Document* fDocument;
    bool fActive = false;
    std::vector<ScreenFeedbackItem> fFeedback;
    std::optional<WorldPt3> fDragStart;
    std::optional<WorldPt3> fDragCurrent;
    std::optional<WorldPt3> fCursor3D;
    std::optional<WorldPt3> fReference;
    std::map<CustomBarRefID, std::vector<CustomBarField>> fBars;
    CustomBarRefID fNextBar = 1;
    CustomBarRefID fInstalled = 0;
};

} // namespace Standin
