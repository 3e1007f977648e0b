#pragma once
// The event sinks of the mechanical equipment, the air terminal and the plumbing fixture. Each regenerates
// its object through the wrapper of its kind: the first regeneration after the object was created rebuilds
// it from its symbol, connectors included; every regeneration then recalculates it.

#include "equipment/MEPEquipment_EventSink.h"

namespace Zeruzid {

// The state type the host sends when an object is created, and the one a sink records instead once it has
// rebuilt the new object, so that the rebuild happens once.
inline constexpr int32_t kStateCreated = 0;
inline constexpr int32_t kStateCreationHandled = 16;

// A sink that remembers the type of the last object state the host sent; -1 before any.
class EquipmentState_EventSink : public MEPEquipment_EventSink {
public:
    using MEPEquipment_EventSink::MEPEquipment_EventSink;

    EventResult OnAddState(const ParametricObjectState& state) override;
    int32_t GetLastStateType() const { return fLastStateType; }

protected:
    // Builds the wrapper of the class Wrapper on the event's object: rebuilds it from its symbol when the
    // last state was its creation, then recalculates it and answers the recalculation's result.
    template <class Wrapper> EventResult RegenerateAs() {
        Wrapper equipment(GetParametricHandle());
        if (fLastStateType == kStateCreated) {
            equipment.ReCreate(true);
            fLastStateType = kStateCreationHandled;
        }
        return equipment.RecalculateObject();
    }

private:
    int32_t fLastStateType = -1;
};

class MechanicalEquipment_EventSink : public EquipmentState_EventSink {
public:
    using EquipmentState_EventSink::EquipmentState_EventSink;

    EventResult Recalculate() override;
    TXString OnGetToolName() const override { return "qf_MechanicalEquipment TOOL"; }
};

class DuctAirTerminal_EventSink : public EquipmentState_EventSink {
public:
    using EquipmentState_EventSink::EquipmentState_EventSink;

    EventResult Recalculate() override;
    TXString OnGetToolName() const override { return "qf_Air Terminal Tool"; }
    // The air terminal's objects are edited through special edit id 5. Answers 0.
    EventResult OnSpecialEditID(int& id) override;
    // Once moved, turned or mirrored, the terminal connects the placeholders its connectors now meet.
    EventResult OnAddState(const ParametricObjectState& state) override;
};

// The sink of the fixture kinds; kind 1 is the plumbing fixture. A sink of kind 0 regenerates nothing and
// names no tool.
class MEPFixture_EventSink : public EquipmentState_EventSink {
public:
    using EquipmentState_EventSink::EquipmentState_EventSink;

    EventResult Recalculate() override;
    TXString OnGetToolName() const override;

    int32_t GetFixtureKind() const { return fFixtureKind; }

protected:
    static constexpr int32_t kPlumbingFixture = 1;
    int32_t fFixtureKind = 0;
};

class PlumbingFixture_EventSink : public MEPFixture_EventSink {
public:
    explicit PlumbingFixture_EventSink(IVWUnknown* parent) : MEPFixture_EventSink(parent) {
        fFixtureKind = kPlumbingFixture;
    }
};

} // namespace Zeruzid
