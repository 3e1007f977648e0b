#pragma once
// Host operations on parametric (plug-in) objects. The parameters of an object are the fields of its
// parametric record, whose format is named after the object type's universal name.

#include "host/HostTypes.h"

class IExtensionParametric;
class IParametricEventSink;

// Host object variable (int16) of a parametric object: the internal number of its type's definition, which
// the host's own types carry (0 for the plug-in's types).
inline constexpr int16_t kObjectVariable_ParametricInternalNumber = 1165;

// The modes of DefineCustomObject: with the type's default-parameter dialog, or without it.
inline constexpr int16_t kDefineWithDialog = 1;
inline constexpr int16_t kDefineWithoutDialog = 2;

// The kind of special group EnterSpecialGroup opens: the profile group.
inline constexpr int16_t kSpecialGroup_Profile = 4;

class ISDKParametric {
public:
    // The extension that defines the object's type, found through the type's parametric definition; null
    // for other objects and for the host's own types. The host keeps the extension: no reference is added.
    virtual IExtensionParametric* GetParametricExtension(MCObjectHandle object) = 0;
    // The same from the type's parametric record format, and the type's event sink as the host keeps it
    // (holding no object between events): null for a handle that is no record format of a plug-in object
    // type and for the host's own types. No reference is added.
    virtual IExtensionParametric* GetParametricExtensionOfFormat(MCObjectHandle format) = 0;
    virtual IParametricEventSink* GetParametricEventSinkOfFormat(MCObjectHandle format) = 0;
    virtual TXString GetParametricName(MCObjectHandle object) = 0;                 // empty for other objects
    virtual MCObjectHandle GetParametricRecord(MCObjectHandle object) = 0;         // null for other objects
    virtual MCObjectHandle GetParametricFormat(const TXString& universalName) = 0; // null when not defined
    // Creates an object of a defined type in the active layer, with the type's default parameters. The
    // host's own types are always defined: "Stake Object", a marker of a point without parameters. The new
    // object gets its states 13 and 0 (ObjUpdateSupport.h), then its first regeneration. Null, nothing made,
    // for an unknown type and for a location or turn that is not finite.
    virtual MCObjectHandle CreateCustomObject(const TXString& universalName, const WorldPt3& location,
                                              double rotationDegrees) = 0;
    // Creates an object of a defined type on a path (a type drawn along a path) in the active layer, with
    // the type's default parameters and no profile group; the given path object moves into the object and
    // becomes its path. The object is not regenerated. Null when the type is unknown or not on a path or
    // the object cannot be a path; nothing is created then. A null path makes the object without any path.
    virtual MCObjectHandle CreateCustomObjectPath(const TXString& universalName, MCObjectHandle path) = 0;

    // The path of a path object: a polygon, polyline, 3D polygon or NURBS curve in the object's
    // coordinates, kept inside a member of the object (the path's owner, which ParentObject answers for
    // the path). Setting a path moves the given object into the owner (made when missing) and deletes the
    // former path. Null, or false, for objects that are not plug-in objects.
    virtual MCObjectHandle GetCustomObjectPath(MCObjectHandle object) = 0;
    virtual bool SetCustomObjectPath(MCObjectHandle object, MCObjectHandle path) = 0;
    // The profile group: a group member of the object that the host keeps when the object's contents are
    // cleared. Setting one moves the given group into the object and deletes the former profile group;
    // another object of the drawing (a solid) goes into a new group that becomes the profile group. False,
    // nothing moved, for an object that is not a plug-in object or a handle of no object of the drawing
    // that can be drawn.
    virtual MCObjectHandle GetCustomObjectProfileGroup(MCObjectHandle object) = 0;
    virtual bool SetCustomObjectProfileGroup(MCObjectHandle object, MCObjectHandle group) = 0;
    // Opens a special group of a plug-in object for editing, as the user does through the object's context
    // menu: kind 4 (kSpecialGroup_Profile) is the profile group (the only kind asked for). The object type's
    // special-groups provider is asked first; false, nothing entered, when the type offers none, the provider
    // refuses, the object has no such group or the kind is another.
    virtual bool EnterSpecialGroup(MCObjectHandle object, int16_t kind) = 0;
    // The custom selection group: a group member of the object that the host shows, besides the object's
    // other contents, only while the object is selected; it is saved with the object. A regeneration that
    // sets one first makes the preparing call with its option (0). Setting one moves the given group into
    // the object and deletes the former selection group; false, nothing moved, for an object that is not a
    // plug-in object or a handle that is not a group.
    virtual void PrepareCustomSelectionGroup(int32_t option) = 0;
    virtual bool SetCustomObjectSelectionGroup(MCObjectHandle object, MCObjectHandle group) = 0;
    virtual MCObjectHandle GetCustomObjectSelectionGroup(MCObjectHandle object) = 0;
    // The wall-hole geometry: a solid member of the plug-in object that the host cuts out of a wall holding
    // the object; it is saved with the object and goes with the rest of the drawn contents when the object
    // regenerates. Setting one moves the given object into the object and deletes the former one; false,
    // nothing moved, for an object that is not a plug-in object or a geometry that is no object of the
    // drawing outside it.
    virtual bool SetCustomObjectWallHoleGeometry(MCObjectHandle object, MCObjectHandle geometry) = 0;
    virtual MCObjectHandle GetCustomObjectWallHoleGeometry(MCObjectHandle object) = 0;
    // The special member of one of the host's own plug-in objects: the solid that stands for its body (a
    // slab's extrusion). Null for every other object and for a host object without body.
    virtual MCObjectHandle GetSpecialMember(MCObjectHandle object) = 0;
    // The position of custom control point `index` (from 0) in the object's coordinates: control point
    // n = index + 1 is held in the real parameters "ControlPoint" + n in two digits + "X" and + "Y"
    // ("ControlPoint01X"). False when the object has no such parameters.
    virtual bool GetCustomObjectControlPoint(MCObjectHandle object, int32_t index, WorldPt3& point) = 0;
    // The parameter control points of a plug-in object: each X row (field style 10) directly followed by a Y
    // row (style 11) of its parameter table is one, numbered from 0 in table order. The host shows them
    // while the object is selected unless the plug-in hides one; the flag is saved with the object. False
    // for an object that is not a plug-in object or a number that names no such point.
    virtual bool GetParametricControlPointVisible(MCObjectHandle object, int32_t index, bool& visible) = 0;
    virtual bool SetParametricControlPointVisible(MCObjectHandle object, int32_t index, bool visible) = 0;
    // Makes sure the object type of the universal name is defined with its default parameters, from the
    // parametric extension of that name that a module registered. Mode 1 then shows the type's
    // default-parameter dialog, in which the user may change the defaults (OK) or not (Cancel); mode 2 shows
    // nothing. False when no extension and no host type has the name, or the user cancelled.
    virtual bool DefineCustomObject(const TXString& universalName, int16_t mode) = 0;
    // How plug-in objects are placed when they are put into a symbol definition: 1 at the definition's
    // origin, 0 where they stand. A preference of the host's user.
    virtual int16_t GetSymbolPlacementMode(MCObjectHandle object) = 0;

protected:
    ~ISDKParametric() = default;
};
