#pragma once
// The host's extended properties of objects and object types: switches and small values by property id
// that tell the host how to treat an object (the object types set theirs when the host initialises them,
// after setting program variable 590 to 3). An object is named by its reference number.

#include "host/HostTypes.h"
#include "host/VCOM.h"
#include "host/WidgetsProvider.h"

namespace VazavaZerev::Extension {

inline constexpr VWIID IID_ExtendedProps = MakeVWIID("4F0B9A6E-2C71-4D8B-A35E-7E19C0D48B26");

// The program variable that an object type sets to 3 before it sets its extended properties.
inline constexpr int16_t kProgramVariable_ExtendedProps = 590;

class IExtendedProps : public IVWUnknown {
public:
    // The object's reference number, assigned when it has none; 0 for null.
    virtual int32_t GetObjectReferenceNumber(MCObjectHandle object) = 0;
    // A boolean or one-byte property of the object or object type with that id; false when the host
    // refuses it.
    virtual bool SetObjectProperty(int32_t objectID, int16_t propertyID, bool value) = 0;
    virtual bool SetObjectPropertyChar(int32_t objectID, int16_t propertyID, uint8_t value) = 0;
    // Makes the Object-Info rows of the object's type anew while the program runs: the type's rows are
    // dropped, and the rows added through the editor returned replace them, as the pane provider's Init
    // made them. The object is a plug-in object or the default record (a record format) of a plug-in type;
    // null for any other object and for a type whose pane was never built.
    virtual IWidgetsEditor* RecreateWidgets(MCObjectHandle object) = 0;
};

} // namespace VazavaZerev::Extension
