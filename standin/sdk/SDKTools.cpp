// The tool requests: they act on the session of the chosen tool (ToolSession.h) and do nothing without one;
// the flag that keeps created objects is the document's and works at any time.

#include "standin/application/Application.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace Standin {

namespace {

// Passes requests on to the tool session, the drag and the screen interaction, with the document
// holding the interactive objects. Most calls first check that the session is active and otherwise
// return without effect or answer 0, null or an empty value. Where a drag can serve a request as
// well as a tool, the drag is asked first. Mode groups are addressed by number, and calls that
// read or change a group's content also check its kind. Highlights are kept by the drag, the tool
// session or the application, whichever is current at the time of the call.
constexpr int16_t kProgramVariableHighlightColor = 1809;

std::string PointText(const WorldPt3& point) {
    char text[96];
    // A number takes at most 13 characters in this format, as -1.23457e-308 does, so three of them
    // with their separators stay well within the 96. The log shows six significant digits, not the
    // exact value.
    std::snprintf(text, sizeof text, "%g, %g, %g", point.x, point.y, point.z);
    return text;
}

// Answers null for an inactive session, an unknown group or a group of another kind, so callers
// need a single test before they use the group's fields.
ModeGroup* GroupOfKind(ToolSession& session, size_t group, ModeGroupKind kind) {
    ModeGroup* found = session.IsActive() ? session.Group(group) : nullptr;
    return found && found->kind == kind ? found : nullptr;
}

ModeGroup* EditTextGroup(ToolSession& session, size_t group) {
    return GroupOfKind(session, group, ModeGroupKind::EditText);
}

// A radio or pull-down group; null for another kind.
ModeGroup* ChoiceGroup(ToolSession& session, size_t group) {
    ModeGroup* found = GroupOfKind(session, group, ModeGroupKind::Radio);
    return found ? found : GroupOfKind(session, group, ModeGroupKind::PullDown);
}

} // namespace

// During a cursor-handle drag the press is the first tool point when no tool has clicked one.
size_t HostSDK::GetToolPointsCount() {
    const size_t clicked = fApp.Tools().IsActive() ? fApp.Tools().Points().size() : 0;
    return clicked == 0 && fApp.Screen().DragStart() ? 1 : clicked;
}

bool HostSDK::GetToolPt3D(size_t index, bool absolute, WorldPt3& point) {
    if (fApp.Tools().IsActive() && fApp.Tools().Point(index, absolute, point))
        return true;
    const std::optional<WorldPt3> dragStart = fApp.Screen().DragStart();
    // The press can only stand in as point 0, and only while GetToolPointsCount reports a single
    // point.
    if (index != 0 || !dragStart || GetToolPointsCount() != 1)
        return false;
    // The press is kept relative to the active elevation: with an elevation of 2500, a press at z
    // 0 answers 2500 when absolute and 0 otherwise.
    point = {dragStart->x, dragStart->y, dragStart->z + (absolute ? Doc().ActiveElevation() : 0.0)};
    return true;
}

void HostSDK::ClearAllToolPoints() {
    if (fApp.Tools().IsActive())
        fApp.Tools().ClearRun();
}

void HostSDK::PopLastToolPoint() {
    if (fApp.Tools().IsActive())
        fApp.Tools().PopPoint();
}

WorldPt3 HostSDK::GetToolPtCurrent3D() {
    // A cursor from the screen interaction goes before the tool's own, even while a tool is
    // active. With neither, the answer is the origin.
    if (const std::optional<WorldPt3> handleCursor = fApp.Screen().Cursor3D())
        return *handleCursor;
    return fApp.Tools().IsActive() ? fApp.Tools().Cursor() : WorldPt3{};
}

void HostSDK::InitDefaultTool(int16_t defaultToolKind, int32_t message, const TXString& parametricName,
                              bool flag) {
    if (fApp.Tools().IsActive())
        fApp.Tools().StartDefaultTool({defaultToolKind, message, parametricName, flag});
}

// The point tool places one object at the last click; the 3D-polygon tool makes one object on the path
// through the clicks (at least two). Either way in one undo event named after the object's type.
void HostSDK::CompleteDefaultTool() {
    const ToolSession& session = fApp.Tools();
    if (!session.IsActive() || session.DefaultToolStarts().empty() || session.Points().empty())
        return;
    // Only the latest start counts; earlier ones in the list are not looked at.
    const DefaultToolStart& start = session.DefaultToolStarts().back();
    const bool onPath = start.kind == kDefaultToolKind3DPolygon;
    // Every refusal comes before the undo event is opened, so a request that cannot be completed
    // leaves no empty event behind.
    if ((start.kind != kDefaultToolKindPoint && !onPath) || start.parametricName.IsEmpty() ||
        (onPath && session.Points().size() < 2))
        return;
    const ParametricObjectSettings* settings = fApp.ParametricTypes().Settings(start.parametricName);
    Doc().OpenUndoEvent();
    // A type without registered settings is named by its parametric name instead of a localized
    // one.
    Doc().NameUndoEvent("Create " + (settings ? settings->localizedName : start.parametricName));
    WorldPt3 at;
    if (onPath) {
        const MCObjectHandle path = Create3DPolygon();
        // The clicks are read with absolute off, and points the session does not answer are left
        // out of the path.
        for (size_t index = 0; index < session.Points().size(); ++index)
            if (session.Point(index, false, at))
                AddVertex(path, at);
        // If no object is made on the path, the helper polygon is deleted, as it would otherwise
        // stay in the drawing on its own.
        if (!CreateCustomObjectPath(start.parametricName, path))
            DeleteObject(path);
    } else {
        // At least one click is certain here, because an empty list was refused above; the
        // subtraction would wrap around without that.
        session.Point(session.Points().size() - 1, false, at);
        CreateCustomObject(start.parametricName, at, 0);
    }
    // Reached on both branches, also when no object was created, so the event opened above is
    // closed each time.
    Doc().EndUndoEvent();
}

void HostSDK::SetUpDefaultToolModeBar(int16_t defaultToolKind) {
    // Only the 3D-polygon tool gets a bar: two radio groups that start on their first image, and a
    // button.
    if (!fApp.Tools().IsActive() || defaultToolKind != kDefaultToolKind3DPolygon)
        return;
    AddRadioModeGroup(0, {"Vazavazerev/ModeViewBar/PolyOpen.png", "Vazavazerev/ModeViewBar/PolyClosed.png"});
    AddRadioModeGroup(0,
                      {"Vazavazerev/ModeViewBar/LayerPlane.png", "Vazavazerev/ModeViewBar/WorkingPlane.png"});
    AddButtonModeGroup("Vazavazerev/ModeViewBar/Preferences.png");
}

void HostSDK::AddRadioModeGroup(size_t initialItem, const std::vector<TXString>& images) {
    if (fApp.Tools().IsActive())
        fApp.Tools().AddModeGroup({ModeGroupKind::Radio, images, {}, {}, initialItem, true, {}});
}

void HostSDK::AddEditTextModeGroup(const TXString& label, const TXString& text) {
    if (fApp.Tools().IsActive())
        fApp.Tools().AddModeGroup({ModeGroupKind::EditText, {}, label, text, 0, true, {}});
}

void HostSDK::AddButtonModeGroup(const TXString& image) {
    if (fApp.Tools().IsActive())
        fApp.Tools().AddModeGroup({ModeGroupKind::Button, {image}, {}, {}, 0, true, {}});
}

void HostSDK::AddPullDownModeGroup(const TXString& label) {
    if (fApp.Tools().IsActive())
        fApp.Tools().AddModeGroup({ModeGroupKind::PullDown, {}, label, {}, 0, true, {}});
}

void HostSDK::AddPullDownModeItem(size_t group, const TXString& text) {
    // The largest position is cut down to the list's length by the insertion, which puts the item
    // last.
    InsertPullDownModeItem(group, SIZE_MAX, text);
}

void HostSDK::InsertPullDownModeItem(size_t group, size_t position, const TXString& text) {
    ModeGroup* found = GroupOfKind(fApp.Tools(), group, ModeGroupKind::PullDown);
    if (!found)
        return;
    // A position past the end means the end: with three choices, 9 becomes 3. Without the limit
    // the iterator below would leave the list.
    position = std::min(position, found->choices.size());
    found->choices.insert(found->choices.begin() + std::ptrdiff_t(position), text);
    // Keeps the same choice selected when a new one goes in at or before it: with A and B and B
    // selected (1), inserting at 0 moves B to 2 and the selection follows. The very first choice
    // is left out, since position 0 would otherwise push the selection to 1, past the only item.
    if (found->choices.size() > 1 && position <= found->item)
        ++found->item;
}

void HostSDK::ClearPullDownModeItems(size_t group) {
    if (ModeGroup* found = GroupOfKind(fApp.Tools(), group, ModeGroupKind::PullDown)) {
        found->choices.clear();
        // Back to 0, so that the first choice added afterwards is the selected one.
        found->item = 0;
    }
}

bool HostSDK::GetPullDownModeItem(size_t group, size_t item, TXString& text) {
    const ModeGroup* found = GroupOfKind(fApp.Tools(), group, ModeGroupKind::PullDown);
    if (!found || item >= found->choices.size())
        return false;
    text = found->choices[item];
    return true;
}

void HostSDK::SetModeGroupValue(size_t group, size_t item) {
    ModeGroup* found = ChoiceGroup(fApp.Tools(), group);
    // An item outside the group is ignored and the selection stays as it was.
    if (found && item < found->ItemCount())
        found->item = item;
}

size_t HostSDK::GetModeGroupValue(size_t group) {
    const ModeGroup* found = ChoiceGroup(fApp.Tools(), group);
    // 0 is also the answer for a missing group or one without choices to pick from, so it does not
    // prove that the first item is selected.
    return found ? found->item : 0;
}

void HostSDK::RefreshModeBar() {
    fApp.Tools().RefreshModeBar();
}

void HostSDK::EnableModeGroup(size_t group, bool enable) {
    // Works on a group of any kind, unlike the value and text calls.
    if (ModeGroup* found = fApp.Tools().IsActive() ? fApp.Tools().Group(group) : nullptr)
        found->enabled = enable;
}

TXString HostSDK::GetModeGroupText(size_t group) {
    const ModeGroup* found = EditTextGroup(fApp.Tools(), group);
    return found ? found->text : TXString();
}

void HostSDK::SetModeGroupText(size_t group, const TXString& text) {
    if (ModeGroup* found = EditTextGroup(fApp.Tools(), group))
        found->text = text;
}

void HostSDK::SetButtonsHelpText(const std::vector<TXString>& texts) {
    if (fApp.Tools().IsActive())
        fApp.Tools().SetHelpTexts(texts);
}

void HostSDK::SetModeBarHelpText(const TXString& text) {
    if (fApp.Tools().IsActive())
        fApp.Tools().SetHelpLine(text);
}

SnapGeometryID HostSDK::SnapGeometryAdd(const WorldPt3& point) {
    return fApp.Tools().IsActive() ? fApp.Tools().AddSnapGeometry(point) : 0;
}

void HostSDK::SnapGeometryRemove(SnapGeometryID id) {
    if (fApp.Tools().IsActive())
        fApp.Tools().RemoveSnapGeometry(id);
}

HotSpotID HostSDK::AddHotSpot(int16_t type, const WorldPt3& position, const TXString& cursorImage,
                              const TXString& tooltip) {
    return fApp.Tools().IsActive() ? fApp.Tools().AddHotSpot(type, position, cursorImage, tooltip) : 0;
}

void HostSDK::RemoveHotSpot(HotSpotID id) {
    if (fApp.Tools().IsActive())
        fApp.Tools().RemoveHotSpot(id);
}

HotSpotID HostSDK::GetHotSpotUnderCursor(bool atToolPoint) {
    return fApp.Tools().IsActive() ? fApp.Tools().HotSpotAt(atToolPoint) : 0;
}

MCObjectHandle HostSDK::GetObjectUnderCursor() {
    if (fApp.Drag().IsActive())
        return fApp.Drag().ObjectUnderCursor();
    return fApp.Tools().IsActive() ? fApp.Tools().ObjectUnderCursor() : nullptr;
}

TRGBColor HostSDK::HighlightColor() const {
    TRGBColor color;
    TVariableBlock block;
    // If the document has no such variable, the colour stays as it was constructed.
    if (Doc().GetProgramVariable(kProgramVariableHighlightColor, block))
        block.GetRGBColor(color);
    return color;
}

void HostSDK::HighlightObject(MCObjectHandle object) {
    if (!Doc().Contains(object))
        return;
    const TRGBColor color = HighlightColor();
    CurrentHighlights().Highlight(object, color);
}

void HostSDK::ClearToolHighlighting() {
    CurrentHighlights().Clear();
}

// Picks the owner of the highlights anew at each call, in the order drag, tool, application.
// HighlightObject and ClearToolHighlighting both go through it, so clearing reaches only the
// current owner's highlights: what was highlighted during a drag is not cleared by a call made
// after the drag has ended.
Highlighting& HostSDK::CurrentHighlights() {
    if (fApp.Drag().IsActive())
        return fApp.Drag().Highlights();
    if (fApp.Tools().IsActive())
        return fApp.Tools().Highlights();
    return fApp.Highlights();
}

void HostSDK::ClearToolFeedback() {
    if (fApp.Tools().IsActive())
        fApp.Tools().ClearFeedback();
}

bool HostSDK::GetDragStartPoint(WorldPt3& point) {
    // An active drag decides alone: if it has no start point, the screen interaction is not asked
    // instead. The caller's point is written only when the answer is true.
    const std::optional<WorldPt3> start =
        fApp.Drag().IsActive() ? fApp.Drag().StartPoint() : fApp.Screen().DragStart();
    if (start)
        point = *start;
    return start.has_value();
}

bool HostSDK::GetDragCurrentPoint(WorldPt3& point) {
    // Chosen in the same way as the start point, so both points of a pair come from the same
    // source while the drag state does not change.
    const std::optional<WorldPt3> current =
        fApp.Drag().IsActive() ? fApp.Drag().CurrentPoint() : fApp.Screen().DragCurrent();
    if (current)
        point = *current;
    return current.has_value();
}

void HostSDK::SetDragPoint(const WorldPt3& point) {
    if (fApp.Drag().TakesDragPoints())
        fApp.Drag().SetDragPoint(point);
}

int16_t HostSDK::GetDragState() {
    return fApp.Drag().SendsMessages() ? 1 : 0;
}

MCObjectHandle HostSDK::TrackTool() {
    // Outside a drag this gives the same answer as GetObjectUnderCursor; only an active drag does
    // its own tracking.
    if (fApp.Drag().IsActive())
        return fApp.Drag().TrackTool();
    return fApp.Tools().IsActive() ? fApp.Tools().ObjectUnderCursor() : nullptr;
}

void HostSDK::SetDragReferencePoint(const WorldPt3& point) {
    // Written to the log even when no screen interaction is active and the point goes nowhere.
    Log("SetDragReferencePoint(" + PointText(point) + ")");
    if (fApp.Screen().IsActive())
        fApp.Screen().SetReferencePoint(point);
}

void HostSDK::DrawFeedbackLine3D(const WorldPt3& start, const WorldPt3& end) {
    // A line in a drag is stored with the highlight colour and the pen's foreground of this
    // moment, so later changes to either do not reach it. The tool session is given the two ends
    // only.
    if (fApp.Drag().IsActive())
        fApp.Drag().AddFeedbackLine({{start, end}, HighlightColor(), CurrentPen(Doc()).foreground});
    else if (fApp.Tools().IsActive())
        fApp.Tools().AddFeedbackLine(start, end);
}

void HostSDK::DrawFeedbackCircle3D(const WorldPt3& center, const WorldPt3& normal, double radius) {
    if (fApp.Tools().IsActive())
        fApp.Tools().AddFeedbackCircle({center, normal, radius});
}

void HostSDK::SetToolConstraint(const WorldPt3& point, const WorldPt3& direction) {
    if (fApp.Tools().IsActive())
        fApp.Tools().SetConstraint(point, direction);
}

int32_t HostSDK::SetToolWorkingPlane(const ToolWorkingPlane& plane) {
    // 0 tells the caller that no plane was set, and the request is then not logged either.
    if (!fApp.Tools().IsActive())
        return 0;
    Log("SetToolWorkingPlane");
    return fApp.Tools().SetWorkingPlane(plane);
}

void HostSDK::MoveToolWorkingPlane(int32_t plane, const WorldPt3& through) {
    if (!fApp.Tools().IsActive())
        return;
    Log("MoveToolWorkingPlane(" + std::to_string(plane) + ")");
    fApp.Tools().MoveWorkingPlane(plane, through);
}

MCObjectHandle HostSDK::GetToolInteractiveObjects() {
    // The gate for the interactive-object calls below: they get the document's container only
    // while a tool or a screen interaction is active, and null at other times.
    return fApp.Tools().IsActive() || fApp.Screen().IsActive() ? Doc().InteractiveObjects() : nullptr;
}

void HostSDK::ClearToolInteractiveObjects() {
    Log("ClearToolInteractiveObjects()");
    if (GetToolInteractiveObjects())
        Doc().ClearInteractiveObjects();
}

MCObjectHandle HostSDK::GetToolInteractiveObject(ObjectKind kind) {
    HostObject* container = GetToolInteractiveObjects();
    // Only 3D polygons are handed out, the one kind that ShowToolInteractiveObjects draws.
    if (!container || kind != ObjectKinds::Polygon3D)
        return nullptr;
    // The first polygon already in the container is answered again, and a new one is created only
    // when there is none. Repeated calls therefore work on the same object until it is cleared.
    for (HostObject* member : Document::Members(container))
        if (member->kind == kind)
            return member;
    return Doc().CreateObject(kind, container);
}

void HostSDK::RemoveToolInteractiveObjects(ObjectKind kind) {
    Log("RemoveToolInteractiveObjects(" + std::to_string(kind) + ")");
    // Removes objects of this kind only, where ClearToolInteractiveObjects names no kind.
    if (GetToolInteractiveObjects())
        Doc().ClearInteractiveObjects(kind);
}

// The host draws the interactive objects it was asked to show into the drag under way, else into the
// tool's feedback.
void HostSDK::ShowToolInteractiveObjects() {
    HostObject* container = GetToolInteractiveObjects();
    if (!container)
        return;
    for (const HostObject* member : Document::Members(container)) {
        if (member->kind != ObjectKinds::Polygon3D)
            continue;
        // Starts at 1 because each step joins a point to the one before it: three points give two
        // lines, and the last is not joined back to the first. A polygon with no point or a single
        // one draws nothing.
        for (size_t i = 1; i < member->points.size(); ++i) {
            // The tool session needs no check of its own in the other branch: the container is
            // only answered while one of the two is active, so without a screen interaction it has
            // to be the tool.
            if (fApp.Screen().IsActive())
                fApp.Screen().Draw(FeedbackKind::Line3D, member->points[i - 1], member->points[i]);
            else
                fApp.Tools().AddFeedbackLine(member->points[i - 1], member->points[i]);
        }
    }
}

bool HostSDK::GetKeepCreatedObjects() {
    return Doc().KeepCreatedObjects();
}

void HostSDK::SetKeepCreatedObjects(bool keep) {
    Log(std::string("SetKeepCreatedObjects(") + (keep ? "true" : "false") + ")");
    Doc().SetKeepCreatedObjects(keep);
}

} // namespace Standin
