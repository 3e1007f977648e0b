#pragma once
// The host's requests of a tool session: the clicked points, the mode bar, hot spots and snap geometry,
// feedback drawn while the tool runs, constraints and the tool's interactive objects. They act on the
// session of the tool that is chosen; without one they do nothing and answer false, 0 or empty.

#include "host/HostTypes.h"

#include <vector>

// Hot spots count from 1; 0 is "none".
using HotSpotID = int32_t;
// Snap geometry counts from 1; 0 is "none".
using SnapGeometryID = int32_t;

// A plane through the origin with its normal and two axes, all in world coordinates.
struct ToolWorkingPlane {
    WorldPt3 origin;
    WorldPt3 normal{0, 0, 1};
    WorldPt3 xAxis{1, 0, 0};
    WorldPt3 yAxis{0, 1, 0};
    friend bool operator==(const ToolWorkingPlane&, const ToolWorkingPlane&) = default;
};

// The host's default tool that places one plug-in object at a click.
inline constexpr int16_t kDefaultToolKindPoint = 1;
// The host's default tool that collects the clicks of a 3D polygon.
inline constexpr int16_t kDefaultToolKind3DPolygon = 4;

class ISDKTools {
public:
    // Clicked points, in order, in world coordinates of the active layer's plane (z is the height above the
    // layer's elevation when `absolute` is false, the world height when true). While a cursor handle is
    // dragged and no point was clicked, the drag's start is the one point.
    virtual size_t GetToolPointsCount() = 0;
    virtual bool GetToolPt3D(size_t index, bool absolute, WorldPt3& point) = 0;
    // Forgets the clicked points of the run, as when the run ends.
    virtual void ClearAllToolPoints() = 0;
    // Drops the last clicked point of the run (a click the tool does not take); nothing without points.
    virtual void PopLastToolPoint() = 0;
    // The point under the cursor as the tool would take it now; while a cursor handle is dragged, the cursor
    // in 3D at its height in the world.
    virtual WorldPt3 GetToolPtCurrent3D() = 0;

    // The default behaviour of a tool kind (1: the point tool, 4: the host's 3D polygon that collects the
    // clicks), started
    // for the chosen tool with an initialisation message.
    virtual void InitDefaultTool(int16_t defaultToolKind, int32_t message, const TXString& parametricName,
                                 bool flag) = 0;
    // The default tool's own completion of the run. The point tool (kind 1) places one object of its
    // parametric name at the run's last point on the active layer, with the type's defaults, in an undo
    // event of the host's own; the object is added to the drawing (states 13 and 0), then regenerated.
    // Nothing for another kind, a run without points or a tool that started no default tool.
    virtual void CompleteDefaultTool() = 0;
    // The default tool's own mode bar, appended to the chosen tool's. Kind 4 adds three groups: the closing
    // of the polygon (radio: open, closed), the plane the points are taken in (radio: the layer's, the
    // working plane) and the button of the tool's preferences, which the tool's DoModeEvent hears as group
    // 2, item 0. Other kinds add nothing.
    virtual void SetUpDefaultToolModeBar(int16_t defaultToolKind) = 0;

    // Mode bar of the chosen tool. Groups count from 1 in the order they were added.
    virtual void AddRadioModeGroup(size_t initialItem, const std::vector<TXString>& images) = 0;
    virtual void AddEditTextModeGroup(const TXString& label, const TXString& text) = 0;
    virtual void AddButtonModeGroup(const TXString& image) = 0;
    // A pull-down group with its label; its items are added one by one and count from 0. A new group has
    // no items and item 0 chosen.
    virtual void AddPullDownModeGroup(const TXString& label) = 0;
    virtual void AddPullDownModeItem(size_t group, const TXString& text) = 0;
    // Inserts the item before item `position` (at the end past the last); the chosen item stays the same
    // text.
    virtual void InsertPullDownModeItem(size_t group, size_t position, const TXString& text) = 0;
    // Removes every item of the pull-down; item 0 becomes the chosen one.
    virtual void ClearPullDownModeItems(size_t group) = 0;
    // The text of the pull-down's item; false (the text untouched) for an item or group it does not have.
    virtual bool GetPullDownModeItem(size_t group, size_t item, TXString& text) = 0;
    // The chosen item of a radio or pull-down group; setting an item the group does not have does nothing,
    // and the item of any other group reads 0.
    virtual void SetModeGroupValue(size_t group, size_t item) = 0;
    virtual size_t GetModeGroupValue(size_t group) = 0;
    // Asks the host to refresh the mode bar: it sends the tool OnRefreshModeBar at once.
    virtual void RefreshModeBar() = 0;
    virtual void EnableModeGroup(size_t group, bool enable) = 0;
    virtual TXString GetModeGroupText(size_t group) = 0;
    virtual void SetModeGroupText(size_t group, const TXString& text) = 0;
    // Help texts of the mode bar's items, in the order of the groups and their items.
    virtual void SetButtonsHelpText(const std::vector<TXString>& texts) = 0;
    // The help line shown under the mode bar.
    virtual void SetModeBarHelpText(const TXString& text) = 0;

    // Snap geometry the cursor snaps to while the tool runs: here a point.
    virtual SnapGeometryID SnapGeometryAdd(const WorldPt3& point) = 0;
    virtual void SnapGeometryRemove(SnapGeometryID id) = 0;

    // Hot spots: points with their own cursor and tooltip that the cursor snaps to.
    virtual HotSpotID AddHotSpot(int16_t type, const WorldPt3& position, const TXString& cursorImage,
                                 const TXString& tooltip) = 0;
    virtual void RemoveHotSpot(HotSpotID id) = 0;
    // The hot spot at the cursor (or at the last clicked point when `atToolPoint` is true); 0 for none.
    virtual HotSpotID GetHotSpotUnderCursor(bool atToolPoint) = 0;

    // The object the cursor snaps to, null for none; while an object is dragged, the topmost object under
    // the cursor other than those being dragged.
    virtual MCObjectHandle GetObjectUnderCursor() = 0;
    // Tool highlighting: the object is shown in the current highlight colour (program variable 1809) until
    // the highlighting is cleared; outside tools and drags too, as while a dialog runs.
    virtual void HighlightObject(MCObjectHandle object) = 0;
    virtual void ClearToolHighlighting() = 0;

    // The drag of an object or of a cursor handle under way: where it started and where the cursor is now.
    // A handle drag is measured in plan in the 2D plan projection (both points at height 0), else from the
    // reference point the provider handed at the press (the handle's place when it handed none) to the
    // cursor at the height given, in the active layer's plane. False (the point untouched) when nothing is
    // being dragged.
    virtual bool GetDragStartPoint(WorldPt3& point) = 0;
    virtual bool GetDragCurrentPoint(WorldPt3& point) = 0;
    // The point a cursor-handle drag is measured from in a 3D view, handed at the press; ignored when no
    // handle is being dragged.
    virtual void SetDragReferencePoint(const WorldPt3& point) = 0;
    // The point the dragged object is to snap to, handed while a drag is under way; ignored otherwise.
    virtual void SetDragPoint(const WorldPt3& point) = 0;
    // The state of an object's drag: 1 while the user drags one (during its drag messages), 0 otherwise.
    virtual int16_t GetDragState() = 0;
    // Tracks the tool at the cursor: the object the host reports under it (while an object is dragged, the
    // topmost one other than those being dragged), null for none.
    virtual MCObjectHandle TrackTool() = 0;

    // Feedback drawn over the drawing while the tool runs or an object is dragged, in world coordinates
    // (absolute heights); it stays until the tool clears it. A line drawn during a drag is shown in the
    // highlight colour (program variable 1809) and pen colour (262) it was drawn with.
    virtual void ClearToolFeedback() = 0;
    virtual void DrawFeedbackLine3D(const WorldPt3& start, const WorldPt3& end) = 0;
    // A circle round the centre in the plane perpendicular to the normal.
    virtual void DrawFeedbackCircle3D(const WorldPt3& center, const WorldPt3& normal, double radius) = 0;

    // Further points follow the line through `point` in `direction`.
    virtual void SetToolConstraint(const WorldPt3& point, const WorldPt3& direction) = 0;

    // The working plane the tool hands the host for its snapping: the plane replaces the one handed before
    // and is answered by a number (0 without a tool) by which the tool moves it through another point; a
    // point unset in every coordinate (kMaxLegalWorldCoord) leaves the plane where it is.
    virtual int32_t SetToolWorkingPlane(const ToolWorkingPlane& plane) = 0;
    virtual void MoveToolWorkingPlane(int32_t plane, const WorldPt3& through) = 0;

    // The container of objects that the tool shows while it runs or a cursor handle is dragged (not part of
    // the drawing); null when neither happens. Clearing empties it.
    virtual MCObjectHandle GetToolInteractiveObjects() = 0;
    virtual void ClearToolInteractiveObjects() = 0;
    // The interactive object of the kind in that container: a 3D polygon (kind 25), made without vertices
    // when there is none; null for another kind or without the container.
    virtual MCObjectHandle GetToolInteractiveObject(ObjectKind kind) = 0;
    // Deletes the interactive objects of the kind.
    virtual void RemoveToolInteractiveObjects(ObjectKind kind) = 0;
    // Shows the interactive objects as they are now: each 3D polygon's edges drawn as 3D feedback lines
    // (absolute heights) over the drawing.
    virtual void ShowToolInteractiveObjects() = 0;

    // Whether objects made now are kept as the user's: while switched off, a created object gets no
    // state-0 event, no unique number and no undo record.
    virtual bool GetKeepCreatedObjects() = 0;
    virtual void SetKeepCreatedObjects(bool keep) = 0;

protected:
    ~ISDKTools() = default;
};
