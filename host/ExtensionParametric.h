#pragma once
// The host's parametric-object extension: registered in the group GROUPID_ExtensionParametric, made by the
// host on request and named by its universal name. The host reads the object type's settings and parameter
// table once, when it defines the type. It asks the extension once for the type's event sink, keeps it while
// the extension lives and hands it, before each event, the object the event concerns. Providers (Object-Info
// pane, cursor handles, ...) are asked for by interface identifier; the host releases each one it got.

#include "host/ContextMenuProvider.h"
#include "host/HostTypes.h"
#include "host/VCOM.h"

#include <vector>

// Host object types of parametric objects, by what their geometry is.
inline constexpr int16_t kParametricObjectType_Point = 1;
inline constexpr int16_t kParametricObjectType_Linear = 2;
inline constexpr int16_t kParametricObjectType_Rectangular = 3;
inline constexpr int16_t kParametricObjectType_2DPath = 4;
inline constexpr int16_t kParametricObjectType_2DPolygonPath = 30; // an object on a closed plan polygon
inline constexpr int16_t kParametricObjectType_3DPath = 40;        // an object on a 3D path

// How the host treats objects of the type.
struct ParametricObjectBehaviour {
    int16_t objectType = kParametricObjectType_Point;
    bool resetOnMove = false;
    bool resetOnRotate = false;
    bool wallInsertOnEdge = false;
    bool wallBreak = false;
    bool wallHideCaps = false;
    bool wallInsertAnywhere = false;
};

// What the host shows of the type and how it treats its objects.
struct ParametricObjectSettings {
    TXString localizedName;
    ParametricObjectBehaviour behaviour;
};

// One choice of a pop-up parameter: the value stored and the text shown.
struct ParametricChoice {
    TXString value;
    TXString label;
};

// One parameter of the type, its texts already resolved.
struct ParametricParameter {
    TXString name;
    TXString label;
    TXString imperialDefault;
    TXString metricDefault;
    EFieldStyle style = 4;
    std::vector<ParametricChoice> choices;
};

// One state change of the object that the event concerns: type 1 is the move, whose matrix is the move's
// transform; type 2 the turn or mirror that follows it, whose matrix is the part of the transform still
// standing after type 1 was delivered; the host's other state types carry no data.
struct ParametricObjectState {
    int32_t type = 0;
    TransformMatrix matrix;
    // Types 1 and 2: the host's flag, set when the host placed the object itself; false for a user's move
    // or turn.
    bool flag = false;
    // Type 3 (a parameter changed): the parameter, counted from 1 in the type's parameter order, and its
    // value before the change.
    int32_t parameterIndex = 0;
    TXString previousValue;
};

using EventResult = int32_t;
inline constexpr EventResult kParametricEventResult_Done = 0;
// Answers to the plug-in style events: not handled, done, or go on with the host's own handling.
inline constexpr EventResult kStyleEventNotHandled = -10;
inline constexpr EventResult kStyleEventDone = 0;
inline constexpr EventResult kStyleEventDefault = 8;

// What a message the host sends a parametric object is about.
enum class ParametricMessageKind : int16_t { Generic, Drag };

// A message the host sends a parametric object outside its regular events, carrying the result the host
// put in it.
struct ParametricMessage {
    EventResult result = kParametricEventResult_Done;
    ParametricMessageKind kind = ParametricMessageKind::Generic;
};

// The message the host sends at each cursor position while the user drags the object.
struct ParametricDragMessage : ParametricMessage {
    explicit ParametricDragMessage(EventResult carried = kParametricEventResult_Done)
        : ParametricMessage{carried, ParametricMessageKind::Drag} {}
    static bool Is(const ParametricMessage& message) { return message.kind == ParametricMessageKind::Drag; }
};

class IParametricEventSink : public IVWUnknown {
public:
    // The object the next events concern; null for the events of the type itself.
    virtual void SetParametricHandle(MCObjectHandle object) = 0;

    virtual EventResult Recalculate() = 0;
    virtual EventResult OnAddState(const ParametricObjectState& state) = 0;
    // Declares the extended properties of the object type (host/ExtendedProps.h) under the type's id; sent
    // once, when the host defines the type, while the sink holds no object.
    virtual EventResult OnInitXProperties(int32_t objectTypeID) = 0;
    // Sent while the object is dragged, a ParametricDragMessage; the drag's start and current points are
    // the host's (ISDKTools::GetDragStartPoint, GetDragCurrentPoint).
    virtual EventResult OnDrag(const ParametricMessage& message) = 0;
    // The universal name of the tool that draws objects of the type; empty for none.
    virtual TXString OnGetToolName() const = 0;
    // The object's context menu is opened: the sink adds its items (nothing without a provider).
    virtual void OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider* provider) = 0;
    // An item of the object's context menu was chosen.
    virtual EventResult OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) = 0;
    // Whether a worksheet cell may change the object's parameter of that name.
    virtual bool AllowWorksheetEdit(const TXString& parameterName) = 0;
    // Plug-in styles. A style is made from the object: create, then finalize-create once the style exists;
    // the user edits a style: edit, sent to the style's own instance; an object that follows a style is
    // brought to it: update, then finalize-update.
    virtual EventResult OnCreatePluginStyle() = 0;
    virtual EventResult OnFinalizeCreatePluginStyle() = 0;
    virtual EventResult OnEditPluginStyle() = 0;
    virtual EventResult OnUpdateStyledObject() = 0;
    virtual EventResult OnFinalizeUpdateStyledObject() = 0;
    // The user double-clicks the object to edit it: the sink sets the id of the edit it wants (left as the
    // host's 0 for the host's own editing).
    virtual EventResult OnSpecialEditID(int& editID) = 0;
};

class IExtensionParametric : public IVWUnknown {
public:
    virtual TXString GetUniversalName() = 0;
    virtual int16_t GetVersion() = 0;
    virtual ParametricObjectSettings GetObjectSettings() = 0;
    virtual std::vector<ParametricParameter> GetParameters() = 0;
    // The type's event sink, made on the first request and kept by the extension until it is deleted; each
    // request hands the host one counted reference.
    virtual IParametricEventSink* GetEventSink() = 0;
    // A new provider of the interface, holding one reference for the host; null when the type has none.
    virtual IVWUnknown* QueryProvider(const VWIID& iid) = 0;
};
