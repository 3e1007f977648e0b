#include "annotation/CDataTagLabel.h"

#include "annotation/CObjTagLabelAssoc.h"
#include "host/HostRequests.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zerazuzuro::Data {

MCObjectHandle CDataTagLabel::GetAssociatedObject(VWFC::Math::VWPoint3D* location, bool local) const {
    const MCObjectHandle tagLabel = GetThisObject();
    if (!tagLabel)
        return nullptr;
    const int32_t count = gSDK->GetNumAssociations(tagLabel);
    for (int32_t i = 0; i < count; ++i) {
        int16_t kind = 0;
        MCObjectHandle other = nullptr;
        if (!gSDK->GetAssociation(tagLabel, i, kind, other) || kind != kAssociationKind_ResetBy ||
            !IsParametricObject(other))
            continue;
        if (location) {
            const VWFC::Math::VWPoint3D world(CObjTagLabelAssoc(other).GetRefLocation(), 0);
            *location = local ? GetTransformMatrix().InversePointTransform(world) : world;
        }
        return other;
    }
    return nullptr;
}

} // namespace Zerazuzuro::Data
