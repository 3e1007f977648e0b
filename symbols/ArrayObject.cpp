/*
 * Sets up the array object as a parametric extension. The constructor hands the definition,
 * parameter and choice tables to the base class, CreateParametricEventSink supplies the object
 * that handles its events, and DefineSinks registers the further providers by interface
 * identifier.
 */
#include "symbols/ArrayObject.h"

#include "frame/DefaultRecordLimits.h"
#include "symbols/ArrayObjectParameterTable.h"
#include "symbols/ArrayObject_EventSink.h"
#include "symbols/ArrayObject_ProviderCursorHandles.h"
#include "symbols/ArrayObject_ProviderSpecialGroups.h"
#include "symbols/CProviderSelectSimilar_ArrayObject.h"
#include "symbols/CProviderShapePane_ArrayObject.h"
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

void ArrayObject::DefineSinks() {
    using namespace VazavaZerev::Extension;
    // The pane is offered inside the DefaultsLimitedPane wrapper, so the host gets the wrapped
    // type under this identifier.
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_ArrayObject>>(
        IID_ProviderShapePane);
    // Only the cursor handles are passed this object; the other three providers are registered
    // without it.
    OfferSink<ArrayObject_ProviderCursorHandles>(IID_ProviderCursorHandles, this);
    OfferSink<ArrayObject_ProviderSpecialGroups>(IID_ProviderSpecialGroups);
    OfferSink<CProviderSelectSimilar_ArrayObject>(IID_ProviderSelectSimilar);
}

} // namespace Zeruzid
