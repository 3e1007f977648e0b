#pragma once
// The host framework's base of a parametric object's event sink: it holds the handle of the object that
// the host handed it for the event under way and answers every event with the host's default until a
// derived sink replaces the operation: "done", the result a drag message carries, no tool, no menu items,
// every parameter editable in worksheets, a chosen menu id returned unchanged, the host's own handling of
// plug-in styles (a style made is done, an edit not handled, the rest go on with the host) and of editing.
// The type's extension keeps the sink; it deletes itself with its last reference.

#include "host/ExtensionParametric.h"
#include "host/VCOMImpl.h"

namespace VWFC::PluginSupport {

class VWParametric_EventSink : public VCOMImpl<IParametricEventSink> {
public:
    explicit VWParametric_EventSink(IVWUnknown* parent) : VCOMImpl<IParametricEventSink>(parent) {}

    void SetParametricHandle(MCObjectHandle object) override { fhObject = object; }

    EventResult Recalculate() override { return kParametricEventResult_Done; }
    EventResult OnAddState(const ParametricObjectState&) override { return kParametricEventResult_Done; }
    EventResult OnInitXProperties(int32_t) override { return kParametricEventResult_Done; }
    EventResult OnDrag(const ParametricMessage& message) override { return message.result; }
    TXString OnGetToolName() const override { return {}; }
    void OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider*) override {}
    EventResult OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) override {
        return event.itemID;
    }
    bool AllowWorksheetEdit(const TXString&) override { return true; }
    EventResult OnCreatePluginStyle() override { return kStyleEventDone; }
    EventResult OnFinalizeCreatePluginStyle() override { return kStyleEventDefault; }
    EventResult OnEditPluginStyle() override { return kStyleEventNotHandled; }
    EventResult OnUpdateStyledObject() override { return kStyleEventDefault; }
    EventResult OnFinalizeUpdateStyledObject() override { return kStyleEventDefault; }
    EventResult OnSpecialEditID(int&) override { return kParametricEventResult_Done; }

    MCObjectHandle GetParametricHandle() const { return fhObject; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    MCObjectHandle fhObject = nullptr;
};

} // namespace VWFC::PluginSupport
