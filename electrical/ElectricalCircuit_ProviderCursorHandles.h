#pragma once
// The cursor handles of a circuit object: handle n is the tag of the circuit's n-th connector. Dragging it
// moves that connector's stored tag by the drag and redraws the circuit, which then draws the tag there.

#include "host/ProviderCursorHandles.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class ElectricalCircuit_ProviderCursorHandles
    : public VCOMImpl<VazavaZerev::Extension::IProviderCursorHandles> {
public:
    ElectricalCircuit_ProviderCursorHandles() = default;

    int32_t GetHandleType(VazavaZerev::Extension::ICursorHandlesContext*) override { return 0; }
    // "MEPSettings"/"MoveCircuitLabel".
    TXString GetHandleCueText(VazavaZerev::Extension::ICursorHandlesContext*) override;
    TXString GetHandleCursorSpec(VazavaZerev::Extension::ICursorHandlesContext*) override { return {}; }
    // The stamp image, its point at the image's top left corner.
    TXString GetHandleImageSpec(VazavaZerev::Extension::ICursorHandlesContext*,
                                VazavaZerev::Extension::ViewPt& offset) override;
    bool GetHandleIsVisible(VazavaZerev::Extension::ICursorHandlesContext*) override { return true; }
    // Keeps the current tool point as the drag's start.
    bool OnCursorAction_MouseDown(VazavaZerev::Extension::ICursorHandlesContext*) override;
    // Moves the dragged tag by the drag (when the handle is one of the circuit's connectors) and resets
    // the object in any case.
    bool OnCursorAction_Complete(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    bool OnCursorAction_MouseMove(VazavaZerev::Extension::ICursorHandlesContext* context) override;
    // A feedback line from the drag's start to the cursor.
    void OnCursorAction_Draw(VazavaZerev::Extension::ICursorHandlesContext*) override;
    void OnCursorAction_Cancel(VazavaZerev::Extension::ICursorHandlesContext*) override {}
    bool IsDefaultCursorHandled(VazavaZerev::Extension::ICursorHandlesContext*) override { return false; }

    const WorldPt3& DragStart() const { return fDragStart; }

protected:
    void OnRefCountZero() override { delete this; }

private:
    WorldPt3 fDragStart{1e100, 1e100, 0};
};

} // namespace Zeruzid
