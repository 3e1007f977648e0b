#pragma once
// Host operations on parametric (plug-in) objects. The parameters of an object are the fields of its
// parametric record, whose format is named after the object type's universal name.

#include "host/HostTypes.h"

class ISDKParametric {
public:
    virtual TXString GetParametricName(MCObjectHandle object) = 0;          // empty for other objects
    virtual MCObjectHandle GetParametricRecord(MCObjectHandle object) = 0;  // null for other objects
    virtual MCObjectHandle GetParametricFormat(const TXString& universalName) = 0; // null when not defined
    // Creates an object of a defined type in the active layer, with the type's default parameters.
    virtual MCObjectHandle CreateCustomObject(const TXString& universalName, const WorldPt3& location,
                                              double rotationDegrees) = 0;

protected:
    ~ISDKParametric() = default;
};
