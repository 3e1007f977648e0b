/*
 * Each update or value transfer builds a parameter provider on the stack for the object kept by
 * Activate and lends it to the derived pane, which must not hold it beyond the call.
 */
#include "frame/ShapePaneProvider.h"

#include "host/CFormatParamProvider.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VazavaZerev::Extension {

void ShapePaneProvider::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

void ShapePaneProvider::Deactivate() {
    fObject = nullptr;
}

// A null object skips the type query and takes the generic provider. Both returns must deduce one
// type.
template <class Action> auto ShapePaneProvider::WithParams(Action action) {
    if (fObject && gSDK->GetObjectType(fObject) == ObjectKinds::RecordFormat) {
        VWFC::Tools::CFormatParamProvider params(fObject);
        return action(params);
    }
    VWFC::Tools::CGenericParamProvider params(fObject);
    return action(params);
}

void ShapePaneProvider::Update(IWidgetsProvider* widgets) {
    WithParams([&](VWFC::VWObjects::VWParamAccess& params) { OnUpdate(widgets, params); });
}

bool ShapePaneProvider::TransferValue(SShapePaneWidgetTransferValue& request) {
    return WithParams(
        [&](VWFC::VWObjects::VWParamAccess& params) { return OnTransferValue(params, request); });
}

} // namespace VazavaZerev::Extension
