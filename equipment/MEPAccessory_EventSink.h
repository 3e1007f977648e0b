#pragma once
// The event sink of the duct and pipe accessories. Besides regenerating its object like the other
// equipment sinks, it turns an accessory that is dragged onto a routing placeholder so that its connector
// axis follows the placeholder: each drag message clears the tool highlighting and works out the turn from
// what lies under the cursor, highlighting the placeholder the accessory can follow, and the move that ends
// the drag applies it to the accessory where it was dropped.

#include "equipment/EquipmentObject_EventSinks.h"
#include "host/VWTransformMatrix.h"

namespace Zeruzid {

class MEPAccessory_EventSink : public EquipmentState_EventSink {
public:
    // The accessory kinds: 1 pipe accessory, 2 duct accessory; a sink of kind 0 regenerates nothing and
    // names no tool.
    static constexpr int32_t kPipeAccessory = 1;
    static constexpr int32_t kDuctAccessory = 2;

    MEPAccessory_EventSink(IVWUnknown* parent, int32_t kind)
        : EquipmentState_EventSink(parent), fKind(kind) {}

    EventResult Recalculate() override;
    // The equipment properties, then the accessory's own.
    EventResult OnInitXProperties(int32_t objectTypeID) override;
    // The move that ends a drag onto a placeholder turns the accessory (once) by the drag's orientation.
    EventResult OnAddState(const ParametricObjectState& state) override;
    EventResult OnDrag(const ParametricMessage& message) override;
    TXString OnGetToolName() const override;
    // Leaves the id as the host passed it. Answers 0.
    EventResult OnSpecialEditID(int& id) override;

    int32_t GetKind() const { return fKind; }
    bool IsOriented() const { return fOriented; }
    const VWFC::Math::VWTransformMatrix& GetOrientation() const { return fOrientation; }

private:
    // Works out the orientation onto the placeholder under the cursor, when there is one the accessory has
    // connectors of and two of them make an axis.
    void OrientOnto(MCObjectHandle placeholder);

    int32_t fKind;
    MCObjectHandle fObjectUnderCursor = nullptr;
    bool fOriented = false;
    VWFC::Math::VWTransformMatrix fOrientation;
};

class DuctAccessory_EventSink : public MEPAccessory_EventSink {
public:
    explicit DuctAccessory_EventSink(IVWUnknown* parent) : MEPAccessory_EventSink(parent, kDuctAccessory) {}
};

class PipeAccessory_EventSink : public MEPAccessory_EventSink {
public:
    explicit PipeAccessory_EventSink(IVWUnknown* parent) : MEPAccessory_EventSink(parent, kPipeAccessory) {}
};

} // namespace Zeruzid
