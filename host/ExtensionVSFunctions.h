#pragma once
// The host's script-function library extension: registered in the group GROUPID_ExtensionVSFunctions, made
// by the host on request, named by its universal name. The host reads its routine table and shows the
// routines under their categories; for a script call it gets the library's event sink and calls the
// routine by its index in the table with the call's argument table.

#include "host/PluginLibraryArgs.h"
#include "host/VCOM.h"

namespace VWFC::PluginSupport {

struct SFunctionDef;

class IVSFunctionsEventSink : public IVWUnknown {
public:
    // Runs the routine at the index of the table; false when no routine of the library took the call.
    virtual bool CallRoutine(int32_t index, VWPluginLibraryArgTable& arguments) = 0;
};

class IExtensionVSFunctions : public IVWUnknown {
public:
    virtual TXString GetUniversalName() = 0;
    virtual int16_t GetVersion() = 0;
    // The routine table, ended by a record without a name.
    virtual const SFunctionDef* GetFunctionDefs() = 0;
    // The library's event sink, made on the first request and owned by the extension.
    virtual IVSFunctionsEventSink* GetVSFunctionsEventSink() = 0;
};

} // namespace VWFC::PluginSupport
