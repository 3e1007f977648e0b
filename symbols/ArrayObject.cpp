#include "symbols/ArrayObject.h"

#include "symbols/ArrayObjectParameterTable.h"
#include "symbols/ArrayObject_EventSink.h"
#include "symbols/VWArrayObj.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;

ArrayObject::ArrayObject(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, ArrayObjectTable::kDefinition, ArrayObjectTable::kParameters,
                            ArrayObjectTable::kChoices),
      fUniversalName(VWFC::VWObjects::VWArrayObj::kUniversalName) {}

VWParametric_EventSink* ArrayObject::CreateParametricEventSink(IVWUnknown* parent) {
    return new ArrayObject_EventSink(parent);
}

} // namespace Zeruzid
