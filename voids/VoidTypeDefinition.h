#pragma once
// The interface of a void-type provider: a module registers one in the void-type-definition group
// (GROUPID_VoidTypeDefinitions) for plug-in object types that void generation cannot intersect as they are.
// It names the types it answers for, tells their discipline and makes a solid that stands for one object.

#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"
#include "host/TXStringArray.h"
#include "host/VCOM.h"

namespace VazavaZerev::Extension {

class IHvan_VoidTypeDefinition : public IVWSingletonUnknown {
public:
    // The universal names of the object types the provider answers for.
    virtual TXStringArray GetObjectNames() = 0;
    // The discipline of one object; 0 for an object the provider does not answer for.
    virtual MEP::eDiscipline GetDiscipline(const MCObjectHandle& object) = 0;
    // The discipline of every object of the type; 0 for another type.
    virtual MEP::eDiscipline GetDiscipline(const TXString& objectName) = 0;
    // A new solid in the drawing standing for the object, owned by the caller, with `status` 0; null with a
    // non-zero `status` when none can be made.
    virtual MCObjectHandle GetCustomGeometry(MCObjectHandle object, int& status) = 0;
};

} // namespace VazavaZerev::Extension
