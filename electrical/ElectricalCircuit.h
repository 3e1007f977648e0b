#pragma once
// The circuit object type "QV_ElectricalCircuit": one object per drawn circuit, made by code at the drawing
// origin (it has no tool). Its definition offers, in this order, the Object-Info pane, the select-similar
// provider, the cursor handles that move the circuit tags and the tag-label data provider.

#include "components/MEPComponentDefinition.h"
#include "electrical/ElectricalCircuit_EventSink.h"
#include "electrical/ElectricalIdentifiers.h"

namespace Zeruzid {

// The type's definition record, parameter table (choice lists 128 to 130) and choice table.
const ComponentObjectTables& ElectricalCircuitTables();

class ElectricalCircuit : public MEPComponentDefinitionWithSink<ElectricalCircuit_EventSink> {
public:
    explicit ElectricalCircuit(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_ElectricalCircuit; }

protected:
    void DefineSinks() override;
};

} // namespace Zeruzid
