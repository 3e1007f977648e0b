#pragma once
// A tag label (the host's "Tag Label" object) with its parameter associations: the object it is attached to
// is the first parametric object among its associations that lists it as reset by that object (kind 6).

#include "annotation/CDataParamAssociation.h"
#include "host/VWParametricObj.h"
#include "host/VWPoint3D.h"

namespace Zerazuzuro::Data {

class CDataTagLabel : public VWFC::VWObjects::VWParametricObj, public CDataParamAssociation {
public:
    explicit CDataTagLabel(MCObjectHandle tagLabel)
        : VWParametricObj(tagLabel), CDataParamAssociation(tagLabel) {}

    MCObjectHandle GetTagLabelObject() const { return GetThisObject(); }
    // The object the tag is attached to, null when none is. With a location, that receives where the tag
    // hangs on the object (its insertion point, see CObjTagLabelAssoc::GetRefLocation): in world coordinates,
    // or in the tag label's own with `local`.
    MCObjectHandle GetAssociatedObject(VWFC::Math::VWPoint3D* location, bool local) const;
};

} // namespace Zerazuzuro::Data
