#pragma once
// The host's parametric-object extension: registered in the group GROUPID_ExtensionParametric, made by the
// host on request and named by its universal name. The host reads the object type's settings and parameter
// table once, when it defines the type; for each event of an object it makes an event sink for that object
// and releases it after the event. Providers (Object-Info pane, cursor handles, ...) are asked for by
// interface identifier; the host releases each one it got.

#include "host/HostTypes.h"
#include "host/VCOM.h"

#include <vector>

// Host object types of parametric objects, by what their geometry is.
inline constexpr int16_t kParametricObjectType_Point = 1;
inline constexpr int16_t kParametricObjectType_Linear = 2;
inline constexpr int16_t kParametricObjectType_Rectangular = 3;
inline constexpr int16_t kParametricObjectType_2DPath = 4;
inline constexpr int16_t kParametricObjectType_3DPath = 40; // an object on a 3D path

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
// transform; the host's other state types carry no data.
struct ParametricObjectState {
    int32_t type = 0;
    TransformMatrix matrix;
};

using EventResult = int32_t;
inline constexpr EventResult kParametricEventResult_Done = 0;

class IParametricEventSink : public IVWUnknown {
public:
    virtual EventResult Recalculate() = 0;
    virtual EventResult OnAddState(const ParametricObjectState& state) = 0;
    // Declares the extended properties of the object type (host/ExtendedProps.h) under the type's id; sent
    // once, when the host defines the type, to a sink made without an object.
    virtual EventResult OnInitXProperties(int32_t objectTypeID) = 0;
    // The universal name of the tool that places objects of the type; empty when the type names none.
    virtual TXString OnGetToolName() = 0;
};

class IExtensionParametric : public IVWUnknown {
public:
    virtual TXString GetUniversalName() = 0;
    virtual int16_t GetVersion() = 0;
    virtual ParametricObjectSettings GetObjectSettings() = 0;
    virtual std::vector<ParametricParameter> GetParameters() = 0;
    // A new sink for one event of the object, holding one reference for the host.
    virtual IParametricEventSink* CreateEventSink(MCObjectHandle object) = 0;
    // A new provider of the interface, holding one reference for the host; null when the type has none.
    virtual IVWUnknown* QueryProvider(const VWIID& iid) = 0;
};
