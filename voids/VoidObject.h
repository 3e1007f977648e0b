#pragma once
// The void object type "QV_Void": an opening along a path that an MEP object needs in a building element,
// regenerated through VWVoidObj. Voids are made by the void generation and by the host; the type has no
// tool. Its Object-Info pane and select-similar provider are offered as the host first asks for them.

#include "host/VWExtensionParametric.h"
#include "voids/VoidsIdentifiers.h"

namespace Zeruzid {

class Void : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit Void(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_Void; }

    TXString GetUniversalName() override;
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override;
    void DefineSinks() override;
};

} // namespace Zeruzid
