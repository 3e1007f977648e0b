/*
 * Makes a library's event sink on the first request and passes each script call along its routine
 * objects until one accepts it.
 */
#include "host/VWExtensionVSFunctions.h"

namespace VWFC::PluginSupport {

void VWVSFunctions_EventSink::AddRoutine(std::unique_ptr<VWPluginLibraryRoutine> routine) {
    routine->InitPluginLibrary();
    fRoutines.push_back(std::move(routine));
}

bool VWVSFunctions_EventSink::CallRoutine(int32_t index, VWPluginLibraryArgTable& arguments) {
    // When two objects would take the same index, the one added first gets the call.
    for (const auto& routine : fRoutines)
        if (routine->DispatchRoutine(index, arguments))
            return true;
    return false;
}

VWExtensionVSFunctions::VWExtensionVSFunctions(CallBackBlock*, const SFunctionDef* functionDefs)
    : fFunctionDefs(functionDefs) {}

VWExtensionVSFunctions::~VWExtensionVSFunctions() = default;

IVSFunctionsEventSink* VWExtensionVSFunctions::GetVSFunctionsEventSink() {
    if (!fEventSink) {
        fEventSink = std::make_unique<VWVSFunctions_EventSink>(this);
        // Runs only when the sink is new, so repeated requests do not add the routines twice.
        InitRoutines(*fEventSink);
    }
    return fEventSink.get();
}

} // namespace VWFC::PluginSupport
