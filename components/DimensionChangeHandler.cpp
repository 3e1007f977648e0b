// What a change of a component's size means for the components it meets: a transition on either side takes
// the size of the other component at the end where they meet. Two components that are no transitions are
// left as they are, whatever their sizes. Neighbours the user has selected are changing themselves and are
// left alone.

#include "components/VWMEPComponentObj.h"
#include "components/VWMEPTransitionObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"

#include <memory>

namespace VWFC::VWObjects {

namespace {

// The transition takes the size at the spot where it is met: its start (spot 0) or its end.
void FollowSize(MCObjectHandle transition, int32_t spot, const sMEPDimension& size) {
    CUndoSupport().AddBothSwapObject(transition);
    if (spot == 0)
        VWMEPComponentObj::SetDimensions(transition, size.width.nominal, size.height.nominal);
    else
        VWMEPTransitionObj::SetEndDimensions(transition, size.width.nominal, size.height.nominal);
    gSDK->ResetObject(transition);
}

} // namespace

void VWMEPComponentObj::DimensionChangeHandler(MCObjectHandle object) {
    MEP::eComponentType componentType = MEP::kComponentNone;
    const std::unique_ptr<VWMEPComponentObj> component = WithMaterials(object, &componentType);
    if (!component)
        return;

    const bool isTransition = componentType == MEP::kTransition;
    for (const sAdjacentComponent& neighbour : component->GetAdjacentComponents({})) {
        if (gSDK->IsSelected(neighbour.object))
            continue;
        if (neighbour.componentType == MEP::kTransition) {
            sMEPDimension own;
            component->GetDimensions(own, isTransition && neighbour.ownSpotIndex == 1);
            FollowSize(neighbour.object, neighbour.otherSpotIndex, own);
        } else if (isTransition) {
            FollowSize(object, neighbour.ownSpotIndex, neighbour.dimension);
        }
    }
}

} // namespace VWFC::VWObjects
