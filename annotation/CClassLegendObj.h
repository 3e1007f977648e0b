#pragma once
// The class legend object type "QV_ClassLegend": placed at one point, sized by two control points, it
// draws the classes of its class list in their own attributes (VWClassLegendObj). Its Object-Info pane,
// select-similar provider and cursor handles are offered as the host first asks for them.

#include "annotation/AnnotationIdentifiers.h"
#include "host/VWExtensionParametric.h"

namespace Zeruzid {

class CClassLegendObj : public VWFC::PluginSupport::VWExtensionParametric {
public:
    explicit CClassLegendObj(CallBackBlock* callbackBlock);
    static const VWIID& _GetIID() { return IID_CClassLegendObj; }

    TXString GetUniversalName() override;
    int16_t GetVersion() override { return 1; }

protected:
    VWFC::PluginSupport::VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override;
    void DefineSinks() override;
};

} // namespace Zeruzid
