#pragma once
// The host's tool extension: registered in the tool group (GROUPID_ExtensionTool), made by the host on
// request and named by its universal name. The host reads the tool's definition once; when the user first
// chooses the tool it asks for the tool's event sink and keeps it until it releases the extension. While
// the tool is chosen the host sends the sink the events of a tool session in the order a user makes them:
// Init when the tool is chosen, DoSetUp, then clicks (PointAdded, PointRemoved), mouse moves, mode-bar
// events and double clicks, HandleComplete when a run of clicks is finished, and DoSetDown when the user
// leaves the tool. After every click and mouse move the host redraws the view and sends Draw with its draw
// provider. What the sink asks of the session (points, mode bar, hot spots, feedback) goes through the
// host's tool requests (host/SDKTools.h).

#include "host/HostTypes.h"
#include "host/ToolDrawProvider.h"
#include "host/VCOM.h"

// How the host shows and runs the tool.
struct ToolDefinition {
    int16_t toolType = 0;
    TXString parametricName; // the object type the tool makes, for the default-parameter dialog
    bool pickAndUpdate = false;
    bool needsScreenPlane = false;
    bool need3DProjection = false;
    bool use2DCursor = false;
    bool constrainCursor = false;
    bool needPerspective = false;
    bool showScreenHints = false;
    bool isPlanarContext = false;
    int16_t waitMoveDistance = 0;
    int32_t constraintFlags = 0;
    int16_t barDisplay = 0;
    TXString overrideHelpID;
    TXString message;
    TXString title;
    TXString category;
    TXString help;
    TXString iconImage;
    TXString cursorImage;
    int16_t minimumCompatibleVersion = 0;
    int16_t versionCreated = 0;
    int16_t versionModified = 0;
    int16_t versionRetired = 0;
};

// The tool's status as the host shows it in its status line: a run of one point (the host completes it
// at the click), of two points, or of any number of points until the user completes it.
using ToolStatus = int32_t;
inline constexpr ToolStatus kToolStatus_MultiPoint = 0;
inline constexpr ToolStatus kToolStatus_OnePoint = 1;
inline constexpr ToolStatus kToolStatus_TwoPoint = 2;

class IToolEventSink : public IVWUnknown {
public:
    virtual void Init(const TXString& toolName) = 0;
    // `withModeBar` is false when the host restores a tool without showing its mode bar.
    virtual bool DoSetUp(bool restore, bool withModeBar) = 0;
    virtual void DoSetDown(bool restore) = 0;
    virtual TXString GetCursorSpecifier() = 0;
    virtual ToolStatus GetStatus() = 0;
    virtual void PointAdded() = 0;
    // The user took back a point: the last one, or with `keepLast` every point but the last.
    virtual void PointRemoved(bool keepLast) = 0;
    virtual void MouseMove() = 0;
    // The view is redrawn: what the tool draws with the provider is shown until the next redraw.
    virtual void Draw(IToolDrawProvider& provider) = 0;
    virtual void HandleComplete() = 0;
    // A change of mode-bar group number `group` + 1 (the host numbers its groups from 1): the radio or
    // pull-down item chosen with the item chosen before it, the button pressed, or 0 for an edited text
    // (the previous item is 0 for a button or a text).
    virtual void DoModeEvent(size_t group, size_t item, size_t previousItem) = 0;
    virtual void DoDoubleClick() = 0;
    // The tool asked the host to refresh its mode bar (ISDKTools::RefreshModeBar); the answer is whether
    // the tool renewed it.
    virtual bool OnRefreshModeBar() = 0;
    virtual void GenericStateChange() = 0;
    virtual void OnDefaultEvent() = 0;
};

class IExtensionTool : public IVWUnknown {
public:
    virtual TXString GetUniversalName() = 0;
    virtual int16_t GetVersion() = 0;
    virtual ToolDefinition GetToolDefinition() = 0;
    // The tool's event sink, made on the first request and owned by the extension.
    virtual IToolEventSink* GetToolEventSink() = 0;
};
