#pragma once
// The object definition "QV_Insulation" of the insulation drawn around pipes and ducts, and the event sink
// it makes.

#include "components/ComponentsIdentifiers.h"
#include "components/InsulationObjectDefinition.h"
#include "components/InsulationObject_EventSink.h"
#include "components/InsulationParameterTable.h"

namespace Zeruzid {

class InsulationObject : public InsulationObjectDefinition<InsulationObject_EventSink> {
public:
    explicit InsulationObject(CallBackBlock* callbackBlock)
        : InsulationObjectDefinition(callbackBlock, kInsulationObjectTables) {}
    static const VWIID& _GetIID() { return IID_InsulationObject; }
};

} // namespace Zeruzid
