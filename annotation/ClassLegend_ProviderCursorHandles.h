#pragma once
// The class legend's cursor handles: its two control points, shown unless the legend follows a plug-in
// style (a style fixes the layout). Moving them is the host's own business; the provider answers the
// host's defaults otherwise.

#include "host/ProviderCursorHandles.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class ClassLegend_ProviderCursorHandles : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext*) override { return 0; }
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext*,
                                VazavaZerev::Extension::ViewPt&) override {
        return {};
    }
    // False exactly for a legend that follows a plug-in style.
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // The press is left to the host, which moves the point itself.
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return true; }

protected:
    void OnRefCountZero() override { delete this; }
};

} // namespace Zeruzid
