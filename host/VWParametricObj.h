#pragma once
// A plug-in (parametric) object: its universal name and its parameters, which are the fields of its
// parametric record. Wrapping any other object gives a wrapper without parameters.

#include "host/VWObject.h"
#include "host/VWParamAccess.h"

namespace VWFC::VWObjects {

class VWParametricObj : public VWObject, public VWParamAccess {
public:
    explicit VWParametricObj(MCObjectHandle object);

    static bool IsParametricObject(MCObjectHandle object);
    static bool IsParametricObject(MCObjectHandle object, const TXString& universalName);
    // The same for a type's name written in code, compared as it stands, without making a string of it.
    static bool IsParametricObject(MCObjectHandle object, const char* universalName);

    TXString GetParametricName() const;
    // The object's rotation in plan, from its matrix, in degrees in [0, 360).
    double Get2DRotation360() const;
    MCObjectHandle GetParametricRecord() const { return fParams; }
};

} // namespace VWFC::VWObjects
