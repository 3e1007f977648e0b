#pragma once
// The levels preview: the drawing's reference levels as a vertical section, one line per level, the highest
// at the top, with its name on the left and its elevation beside a storey image on the right, plus the
// reference layer at elevation 0. Every paint reads the levels and loads the images afresh, so the preview
// follows a level added or changed at its next paint; a mouse move asks for one. It scrolls vertically, the
// mouse wheel included; clicks and keys do nothing.

#include "definitions/CustomLevel.h"
#include "host/VWCustomCtrl.h"

namespace VWFC::VWUI {

class VWLevelsPreviewCtrl : public VWCustomCtrl {
public:
    using sReferenceLevel = VWFC::Definitions::sReferenceLevel;

    // The id the reference layer's entry is painted under: no level has it.
    static constexpr int32_t kReferenceLayerId = -2;

    VWLevelsPreviewCtrl(TControlID controlId, bool takesFocus);

    // The level painted as selected, -1 for none (as a new preview starts). The reference layer can be
    // selected by its id. Takes effect at the next paint.
    virtual void SetSelectedLevel(int32_t levelId);

protected:
    void OnControlAttached() override;
    void OnPaint(IDrawingContext& context) override;
    void OnMouseMoved(const SCustomControlEvent& event) override;
    // Keeps the vertical delta for the next paint, which scrolls by it once.
    void OnMouseWheel(const SCustomControlEvent& event, int16_t horizontal, int16_t vertical) override;

private:
    // Paints one entry whose line lies at y in the control.
    void PaintEntry(IDrawingContext& context, const sReferenceLevel& entry, bool selected,
                    int32_t lineY) const;

    int32_t fSelectedLevel = -1;
    int16_t fPendingWheelDelta = 0;
};

} // namespace VWFC::VWUI
