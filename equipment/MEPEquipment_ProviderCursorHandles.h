#pragma once
// The cursor-handle provider of every object built on the equipment wrapper: handle n stands for the
// object's n-th connector, shown with the image of the connector's kind (assigned to a system or not) and
// the connector's tooltip as cue text. All handles are hidden while the object's connectors are switched
// off. Moving a handle is the host's own business.

#include "host/ProviderCursorHandles.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class MEPEquipment_ProviderCursorHandles : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    // Made for the object definition's extension, which owns the provider.
    explicit MEPEquipment_ProviderCursorHandles(IVWUnknown* parent) : VCOMImpl(parent) {}

    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext*) override { return 1; }
    // The connector's tooltip for the context's object, or the one the last image request remembered;
    // empty, and the remembered object forgotten, when there is no connector at the handle.
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    // On a handle: the image of its connector at (4, 4), the context's object remembered; empty without a
    // connector. Off a handle: empty, and nothing changes.
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                VazavaZerev::Extension::ViewPt& offset) override;
    // The object's "__ShowConnectors"; true off a handle or without an object.
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context) override {
        return context->GetHandleIndex() > 0;
    }
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context) override {
        return context->GetHandleIndex() < 0;
    }
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context) override {
        return context->GetHandleIndex() < 0;
    }
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return true; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // Only used within the host's handle queries of the current selection.
    MCObjectHandle fLastObject = nullptr;
};

} // namespace Zeruzid
