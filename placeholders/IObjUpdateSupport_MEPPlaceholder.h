#pragma once
// The update support of the three placeholder types. It keeps the stored connections of placeholders up
// to date as they are created, moved, reshaped or deleted, gives a changed family or family type to every
// placeholder connected with the changed one, and, on the notification 'QVRN', turns the placeholders
// attached to a connector so that their direction follows the connector's flow, walking on through every
// placeholder it turned.

#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

#include <unordered_set>

namespace VazavaZerev::Extension {

class IObjUpdateSupport_MEPPlaceholder : public VCOMImpl<IObjUpdateSupport> {
public:
    explicit IObjUpdateSupport_MEPPlaceholder(CallBackBlock* callbackBlock = nullptr);

    // Subscribes "QV_DuctPlaceholder", "QV_PipePlaceholder" and "QV_CablecarrierPlaceholder", in this
    // order, and the notification 'QVRN'.
    void Init(IObjUpdateSupportContext* context) override;
    // 0: finds the connections; 1, 2, 5, 6, 18, 20: clears, finds again and spreads the classification;
    // 3: spreads it when "Family" or "FamilyType" got a new value; 14: clears the connections.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;
    void OnStateInternal(IObjUpdateSupportContext*, const ObjectState&) override {}
    // 'QVRN': turns the placeholders attached to the service's remembered connector.
    void OnNotification(IObjUpdateSupportContext* context) override;

    // Turns `placeholder`, met from `from` (a connector, or a placeholder whose reversed flag is `flag`),
    // so that the flow passes through their joint in one direction, and walks on from its far end through
    // every placeholder it turns. Objects already visited during this notification are not entered again.
    void UpdateDirection(MCObjectHandle from, MCObjectHandle placeholder, bool flag);

private:
    std::unordered_set<MCObjectHandle> fVisited;
};

} // namespace VazavaZerev::Extension
