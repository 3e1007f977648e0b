/*
 * Finds the object a tag label is attached to by walking its reset-by associations and taking the
 * first parametric one.
 */
#include "annotation/CDataTagLabel.h"

#include "annotation/CObjTagLabelAssoc.h"
#include "services/UtilityRequests.h"

namespace Zerazuzuro::Data {

MCObjectHandle CDataTagLabel::GetAssociatedObject(VWFC::Math::VWPoint3D* location, bool local) const {
    for (const MCObjectHandle other : Utility::AssociatedObjects(GetThisObject(), kAssociationKind_ResetBy)) {
        if (!IsParametricObject(other))
            continue;
        // Written only when an object is found; otherwise the caller's point keeps its value.
        if (location) {
            const VWFC::Math::VWPoint3D world(CObjTagLabelAssoc(other).GetRefLocation(), 0);
            *location = local ? GetTransformMatrix().InversePointTransform(world) : world;
        }
        return other;
    }
    return nullptr;
}

} // namespace Zerazuzuro::Data
