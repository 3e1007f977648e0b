#pragma once
// Unique numbers: every MEP object of the plug-in gets the next number of the document counter "MEP_UID"
// in its parameter "UID" when it is placed in a drawing; voids get the next number of "VoidCounter" in
// "ID", and the same number as text in "strID". A placed copy loses its number (state 13) before it gets
// a new one (state 0).

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class IObjUpdateSupport_UIDComponent : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_UIDComponent() = default;

    // Subscribes the 36 numbered object types, keeping the identifiers of the duct, pipe and cable-carrier
    // components and of the void.
    void Init(IObjUpdateSupportContext* context) override;
    // 0: numbers the object; 1: numbers it only when it has no number yet; 13: clears its number. Objects
    // inside a viewport group, and those in the contents of a plug-in object (which it makes again at every
    // regeneration), are never numbered.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;

private:
    int16_t fDuctComponentID = -1;
    int16_t fPipeComponentID = -1;
    int16_t fCableCarrierComponentID = -1;
    int16_t fVoidID = -1;
};

} // namespace VazavaZerev::Extension
