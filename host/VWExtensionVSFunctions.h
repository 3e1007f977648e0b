#pragma once
// The host framework's bases of a script-function library: the routine table (SFunctionDef records), the
// routine object that runs a routine by its index (VWPluginLibraryRoutine), the event sink that holds the
// routine objects (VWVSFunctions_EventSink) and the extension that makes the sink once, on the host's first
// request, and lets the library add its routine objects to it (VWExtensionVSFunctions).

#include "host/ExtensionVSFunctions.h"
#include "host/SFunctionDef.h"
#include "host/VCOMImpl.h"

#include <memory>
#include <vector>

namespace VWFC::PluginSupport {

class VWPluginLibraryRoutine {
public:
    virtual ~VWPluginLibraryRoutine() = default;
    virtual int32_t InitPluginLibrary() { return 0; }
    // Runs the routine at the index of the library's table with the call's arguments; answers whether it
    // took the call.
    virtual bool DispatchRoutine(int32_t index, VWPluginLibraryArgTable& arguments) = 0;
};

class VWVSFunctions_EventSink : public VCOMImpl<IVSFunctionsEventSink> {
public:
    explicit VWVSFunctions_EventSink(IVWUnknown* parent) : VCOMImpl<IVSFunctionsEventSink>(parent) {}

    // The sink owns the routine objects; each is initialised when added.
    void AddRoutine(std::unique_ptr<VWPluginLibraryRoutine> routine);
    // Hands the call to the routine objects in the order they were added, until one takes it.
    bool CallRoutine(int32_t index, VWPluginLibraryArgTable& arguments) override;

private:
    std::vector<std::unique_ptr<VWPluginLibraryRoutine>> fRoutines;
};

class VWExtensionVSFunctions : public VCOMImpl<IExtensionVSFunctions> {
public:
    VWExtensionVSFunctions(CallBackBlock* callbackBlock, const SFunctionDef* functionDefs);
    ~VWExtensionVSFunctions() override;

    const SFunctionDef* GetFunctionDefs() override { return fFunctionDefs; }
    IVSFunctionsEventSink* GetVSFunctionsEventSink() override;

protected:
    // Adds the library's routine objects to its new event sink.
    virtual void InitRoutines(VWVSFunctions_EventSink& sink) = 0;

private:
    const SFunctionDef* fFunctionDefs;
    std::unique_ptr<VWVSFunctions_EventSink> fEventSink;
};

} // namespace VWFC::PluginSupport
