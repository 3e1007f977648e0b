#pragma once
// Host operations on the custom control points of plug-in objects: points in the object's coordinates
// that the user can drag, each with the client id the module gave it, a visible flag and a 2D-only flag.
// Indexes count from 0 in the order of creation; removing a point moves the later ones down by one.

#include "host/HostTypes.h"

class ISDKControlPoints {
public:
    // Adds a visible control point at the last vertex of the object's path (the origin when it has none);
    // its index, or -1 for an object that is not a plug-in object.
    virtual int32_t CreateCustomControlPoint(MCObjectHandle object, int32_t clientID) = 0;
    virtual int32_t GetCustomControlPointCount(MCObjectHandle object) = 0;
    // False for an index out of range, and when setting, for a position that is not finite.
    virtual bool GetCustomControlPoint(MCObjectHandle object, int32_t index, WorldPt3& position,
                                       int32_t& clientID) = 0;
    virtual bool SetCustomControlPoint(MCObjectHandle object, int32_t index, const WorldPt3& position) = 0;
    virtual bool RemoveCustomControlPoint(MCObjectHandle object, int32_t index) = 0;
    virtual bool GetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool& visible) = 0;
    virtual bool SetCustomControlPointVisible(MCObjectHandle object, int32_t index, bool visible) = 0;
    // A 2D-only point is offered in plan views alone, not in 3D views; a new point is offered in both.
    virtual bool GetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool& only2D) = 0;
    virtual bool SetCustomControlPoint2DOnly(MCObjectHandle object, int32_t index, bool only2D) = 0;

protected:
    ~ISDKControlPoints() = default;
};
