#pragma once
// The drawing context the stand-in hands a custom-drawn control to paint through: nothing is drawn, every
// call is written down as one line, in order, as a user would describe what appeared:
//   blank 600 x 322 over (0, 0)-(600, 322)
//   pen (164, 193, 204)               brush (164, 193, 204)
//   fill (10, 5)-(468, 81) in (239, 239, 239)
//   line (5, 40)-(500, 40), pen (164, 193, 204)
//   text "Level 1" at (15, 37), Arial 14 bold underlined
//   image Vazavazerev/Images/NavOrgWindow/StoryPreview/MetricStoryD.png 32 x 25 at (468, 15)
// An icon without an image draws nothing; one that the stand-in did not make is written as such.

#include "host/DrawingContext.h"

#include <string>
#include <vector>

namespace Standin {

class RecordingDrawingContext final : public VWFC::VWUI::IDrawingContext {
public:
    void CopyBlankSurface(int32_t width, int32_t height, const VWFC::VWUI::SDrawingRect& target) override;
    void SelectPen(const VWFC::Tools::CRGBColor& color) override;
    void SelectBrush(const VWFC::Tools::CRGBColor& color) override;
    void FillRectangle(const VWFC::VWUI::SDrawingRect& rect, const VWFC::Tools::CRGBColor& color) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void SetFont(const TXString& name, int16_t size, int32_t style) override;
    void DrawText(const TXString& text, int32_t x, int32_t y) override;
    void DrawIcon(VazavaZerev::UI::IIcon* icon, int32_t x, int32_t y) override;

    const std::vector<std::string>& Lines() const { return fLines; }

private:
    std::vector<std::string> fLines;
    std::string fPen = "(0, 0, 0)";
    std::string fFont; // "Arial 14 bold"; the dialog font until one is set
};

} // namespace Standin
