#pragma once
// The object definition "QV_Lining" of the lining drawn inside ducts and pipes, and the event sink it makes,
// which does what the insulation's sink does.

#include "components/ComponentsIdentifiers.h"
#include "components/InsulationObjectDefinition.h"
#include "components/InsulationObject_EventSink.h"
#include "components/InsulationParameterTable.h"

namespace Zeruzid {

class LiningObject_EventSink : public InsulationObject_EventSink {
public:
    using InsulationObject_EventSink::InsulationObject_EventSink;
};

class LiningObject : public InsulationObjectDefinition<LiningObject_EventSink> {
public:
    explicit LiningObject(CallBackBlock* callbackBlock)
        : InsulationObjectDefinition(callbackBlock, kLiningObjectTables) {}
    static const VWIID& _GetIID() { return IID_LiningObject; }
};

} // namespace Zeruzid
