#pragma once
// Solids: the closed bodies of the host's 3D objects and the solid operations on them.
//
// Walls, slabs, extrusions (plain, between two points, along a path), solid loft surfaces, solids and
// generic solids have a body: a closed mesh in space. A plug-in object, a group or a symbol has the union of
// its members' bodies; plan objects have none. A wall's body is its box less the wall-hole geometry of the
// plug-in objects it holds. The box an object takes up (ISDKObjects::GetObjectCube) is that of its body.
//
// The solid intersection keeps its operands: the new solid (kind 84) holds both as its members, and stands
// where the first operand stood. A solid (or any object with a body) converts into a generic solid (kind
// 95), one mesh and nothing else, which is saved with the drawing, moved, transformed, duplicated and undone
// like any object, and seen in plan as the outline of its mesh from above.

#include "host/HostTypes.h"

#include <vector>

namespace ObjectKinds {
inline constexpr ObjectKind Solid = 84;        // made by a solid operation; its members are the operands
inline constexpr ObjectKind GenericSolid = 95; // one closed mesh
} // namespace ObjectKinds

class ISDKSolids {
public:
    // The volume the bodies of `a` and `b` share, as a new solid (kind 84) in the place of `a`, holding `a`
    // and `b` as its members: 0 with `result` that solid. When the bodies share no volume (apart, or only
    // touching), 0 with `result` null and both objects where they were. Non-zero, `result` null and both
    // objects where they were, when either is null or has no closed body, or the intersection cannot be
    // worked out.
    virtual int16_t IntersectSolids(MCObjectHandle a, MCObjectHandle b, MCObjectHandle& result) = 0;
    // A generic solid (kind 95) of the object's body in the object's place, with its class; the object is
    // deleted. Null, with the object left as it is, when it has no closed body.
    virtual MCObjectHandle ConvertToGenericSolid(MCObjectHandle solid) = 0;
    // As ConvertToGenericSolid, with the holes of the object's sections filled: each extrusion (plain,
    // between two points, along a path) in it is taken as the extrusion of its outline alone, so that a run
    // drawn of hollow sections (a pipe's wall, a duct's sheet) gives the solid of the space it takes up.
    virtual MCObjectHandle ConvertToFilledSolid(MCObjectHandle object) = 0;
    // The separate pieces of a generic solid (parts of its mesh that share no corner), each a generic
    // solid of its own in the solid's place, with its class and placement, in the order of the mesh; the
    // solid is deleted. A generic solid of one piece is the one piece, left as it is. False, nothing
    // changed, for any other object.
    virtual bool SeparateSolid(MCObjectHandle solid, std::vector<MCObjectHandle>& pieces) = 0;

protected:
    ~ISDKSolids() = default;
};
