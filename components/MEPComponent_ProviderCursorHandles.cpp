/*
 * Routes the host's cursor-handle queries and mouse actions to the elbow, transition or junction
 * handle object that fits the component in the context. KindOf looks the type up afresh on each
 * call, so no choice is stored between calls. The three handle objects are members and live as
 * long as the provider, so what a press leaves in one of them, such as the elbow being rotated, is
 * still there for the moves and the release that follow. Calls that need an answer go through
 * Dispatch, while drawing and cancelling go through Notify.
 */
#include "components/MEPComponent_ProviderCursorHandles.h"

#include "components/VWMEPComponentObj.h"

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;

namespace Zeruzid {

MEPComponent_ProviderCursorHandles::MEPComponent_ProviderCursorHandles(IVWUnknown* extension)
    : VCOMImpl(extension) {}

MEP::eComponentType MEPComponent_ProviderCursorHandles::KindOf(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType kind = MEP::kComponentNone;
    // A failed lookup answers kComponentNone itself, whatever `kind` holds by then.
    if (!object || !VWFC::VWObjects::VWMEPComponentObj::GetComponentType(object, discipline, kind))
        return MEP::kComponentNone;
    return kind;
}

// `ask` is instantiated for all three handle classes, so each must have the method it calls.
// Answer is deduced from `plain` alone: the caller's fallback fixes the return type, and the
// handle's answer is converted to it.
template <class Ask, class Answer>
Answer MEPComponent_ProviderCursorHandles::Dispatch(ICursorHandlesContext* context, Ask ask, Answer plain) {
    switch (KindOf(context)) {
    case MEP::kElbow:
        return ask(fElbow);
    case MEP::kTransition:
        return ask(fTransition);
    case MEP::kJunction:
        return ask(fJunction);
    default:
        return plain;
    }
}

template <class Act>
void MEPComponent_ProviderCursorHandles::Notify(ICursorHandlesContext* context, Act act) {
    Dispatch(
        context,
        [&](auto& handles) {
            // The test is made at compile time for each handle class, so one without the method
            // still compiles and the action does nothing there. The `true` returned below only
            // satisfies Dispatch and is dropped.
            if constexpr (requires { act(handles); })
                act(handles);
            return true;
        },
        true);
}

int32_t MEPComponent_ProviderCursorHandles::GetHandleType(ICursorHandlesContext* context) {
    return Dispatch(
        context, [&](auto& handles) { return handles.GetHandleType(context); }, int32_t(1));
}

TXString MEPComponent_ProviderCursorHandles::GetHandleCueText(ICursorHandlesContext* context) {
    return Dispatch(
        context, [&](auto& handles) { return handles.GetHandleCueText(context); }, TXString());
}

TXString MEPComponent_ProviderCursorHandles::GetHandleCursorSpec(ICursorHandlesContext* context) {
    return Dispatch(
        context, [&](auto& handles) { return handles.GetHandleCursorSpec(context); }, TXString());
}

TXString MEPComponent_ProviderCursorHandles::GetHandleImageSpec(ICursorHandlesContext* context,
                                                                ViewPt& offset) {
    fImageObject = context->GetObject();
    // For an object without a handle class `offset` stays as the caller passed it.
    return Dispatch(
        context, [&](auto& handles) { return handles.GetHandleImageSpec(context, offset); }, TXString());
}

bool MEPComponent_ProviderCursorHandles::GetHandleIsVisible(ICursorHandlesContext* context) {
    return Dispatch(
        context, [&](auto& handles) { return handles.GetHandleIsVisible(context); }, true);
}

bool MEPComponent_ProviderCursorHandles::OnCursorAction_MouseDown(ICursorHandlesContext* context) {
    const bool answer = Dispatch(
        context, [&](auto& handles) { return handles.OnCursorAction_MouseDown(context); }, false);
    fImageObject = nullptr;
    return answer;
}

bool MEPComponent_ProviderCursorHandles::OnCursorAction_Complete(ICursorHandlesContext* context) {
    const bool answer = Dispatch(
        context, [&](auto& handles) { return handles.OnCursorAction_Complete(context); }, false);
    fImageObject = nullptr;
    return answer;
}

bool MEPComponent_ProviderCursorHandles::OnCursorAction_MouseMove(ICursorHandlesContext* context) {
    return Dispatch(
        context, [&](auto& handles) { return handles.OnCursorAction_MouseMove(context); }, false);
}

void MEPComponent_ProviderCursorHandles::OnCursorAction_Draw(ICursorHandlesContext* context) {
    // The trailing decltype puts the call into the lambda's signature. With a deduced return type
    // the `requires` in Notify would have to compile the body, and a class without the method
    // would be an error instead of a plain no.
    Notify(context, [&](auto& handles) -> decltype(handles.OnCursorAction_Draw(context)) {
        handles.OnCursorAction_Draw(context);
    });
}

void MEPComponent_ProviderCursorHandles::OnCursorAction_Cancel(ICursorHandlesContext* context) {
    Notify(context, [&](auto& handles) -> decltype(handles.OnCursorAction_Cancel(context)) {
        handles.OnCursorAction_Cancel(context);
    });
    fImageObject = nullptr;
}

} // namespace Zeruzid
