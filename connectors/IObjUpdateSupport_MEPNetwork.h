#pragma once
// The update support of networks of components and equipment: when a component (of any kind but a plain
// segment) or an equipment object is added, moved or has a flow parameter changed, it walks the network
// from that object and hands each link to the flow-transfer supports, which pass the flow on. The walk
// goes from each object reached on to every component met anywhere but at that component's end, and stops
// after the first component whose family type differs from the one before it. An object reached twice
// (other than to or from the one named by the start's "OnPrevious") makes a shorted network: the walked
// objects are selected and the alert ShortedNetwork shown; the transfers made stay.
//
// The module does not register it.

#include "components/MEPAdjacency.h"
#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

#include <vector>

namespace VazavaZerev::Extension {

class IObjUpdateSupport_MEPNetwork : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_MEPNetwork() = default;

    // Subscribes the state changes of the component, flexible-segment and equipment types; no notification.
    void Init(IObjUpdateSupportContext* context) override;
    // States 4, 6 and 13 walk from the object, 1 and 2 walk from it and the object its "OnPrevious"
    // names, 3 walks when a component's "AdditionalFlow", "__Flow" or "Flow" changed.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;

    // Walks the network from the object and transfers along every link; with `fromPrevious` the start's
    // "OnPrevious" object joins the walk first, and the start's "OnPrevious" is cleared. The third argument
    // has no effect.
    static void ResetNetwork(MCObjectHandle object, bool fromPrevious, bool spare = false);
    // One link through every flow-transfer support serving the discipline of `to` (else of `from`): a
    // component source is calculated first; a connector target's holder is regenerated afterwards.
    static void TransferData(const std::vector<sMEPMaterial>* materials, MCObjectHandle from,
                             MCObjectHandle to, int32_t index);
    // Appends the components and the equipment that a component or an equipment object meets.
    static void GetAdjacentObjects(MCObjectHandle object, std::vector<sAdjacentComponent>& components,
                                   std::vector<sAdjacentEquipment>& equipment);
};

} // namespace VazavaZerev::Extension
