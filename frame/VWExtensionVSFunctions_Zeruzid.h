#pragma once
// The module's script-function library "QV_VSRoutines": the routine table the host lists under "Zeruzid"
// and one routine object that runs a routine by its index in the table.

#include "host/VWExtensionVSFunctions.h"

namespace Zeruzid {

// The routine table, ended by a record without a name; the host's index of a routine is its position here.
extern const VWFC::PluginSupport::SFunctionDef kZeruzidRoutines[];

class VWExtensionVSFunctions_Zeruzid : public VWFC::PluginSupport::VWExtensionVSFunctions {
public:
    explicit VWExtensionVSFunctions_Zeruzid(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID();
    TXString GetUniversalName() override { return "QV_VSRoutines"; }
    int16_t GetVersion() override { return 1; }

protected:
    void InitRoutines(VWFC::PluginSupport::VWVSFunctions_EventSink& sink) override;
};

} // namespace Zeruzid
