#pragma once
// The cursor-handle provider of the pipe, duct and cable-carrier component types. It answers by the
// component type of the context's object: elbows, transitions and junctions through their handle classes,
// any other object with plain answers (type 1, no texts or images, visible, no action).

#include "components/MEPComponent_ProviderCursorHandles_Elbow.h"
#include "components/MEPComponent_ProviderCursorHandles_Junction.h"
#include "components/MEPComponent_ProviderCursorHandles_Transition.h"
#include "definitions/MEPTypes.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class MEPComponent_ProviderCursorHandles : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    // Made with the object definition's extension, which it borrows: the extension owns the provider.
    explicit MEPComponent_ProviderCursorHandles(IVWUnknown* extension);

    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // Remembers the context's object.
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext* context,
                                VazavaZerev::Extension::ViewPt& offset) override;
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // These three forget the object of the last image query when they end.
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    // The component type of the context's object; kComponentNone without an object or for one that is
    // no component.
    static MEP::eComponentType KindOf(VazavaZerev::Extension::ICursorHandlesContext* context);
    // The answer of the handle class of the context's object to `ask`; `plain` for other objects.
    template <class Ask, class Answer>
    Answer Dispatch(VazavaZerev::Extension::ICursorHandlesContext* context, Ask ask, Answer plain);
    // Hands the action to the handle class of the context's object when that class takes it.
    template <class Act> void Notify(VazavaZerev::Extension::ICursorHandlesContext* context, Act act);

    MEPComponent_ProviderCursorHandles_Elbow fElbow;
    MEPComponent_ProviderCursorHandles_Transition fTransition;
    MEPComponent_ProviderCursorHandles_Junction fJunction;
    MCObjectHandle fImageObject = nullptr;
};

} // namespace Zeruzid
