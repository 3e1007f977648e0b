#pragma once
// What a custom-drawn dialog control paints through when the host asks it to (VWCustomCtrl::OnPaint).
// Coordinates are whole pixels of the control, x to the right and y downwards from its top left corner;
// the host clips what falls outside the control. Every painting starts on whatever the control showed
// before, with a black pen and a white brush and the host's dialog font: a control that paints the whole
// of itself clears itself first (CopyBlankSurface). A pen draws lines, a brush is the colour that areas
// drawn after it take; each stays until another one is selected. Texts are drawn with the font set last,
// starting at the point, which lies on the text's baseline. The context lives for one painting only.

#include "host/CRGBColor.h"
#include "host/TXString.h"

#include <cstdint>

namespace VazavaZerev::UI {
class IIcon;
}

namespace VWFC::VWUI {

// Font styles, combined by their bits.
enum EDrawingFontStyle : int32_t {
    kDrawingFontPlain = 0,
    kDrawingFontBold = 1,
    kDrawingFontItalic = 2,
    kDrawingFontUnderline = 4,
};

// A rectangle of the control: right and bottom lie just past it.
struct SDrawingRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    friend bool operator==(const SDrawingRect&, const SDrawingRect&) = default;
};

class IDrawingContext {
public:
    // Makes a new blank (white) surface of the size and copies it onto the control over the rectangle,
    // the surface's origin at the rectangle's top left corner; the part of the rectangle the surface does
    // not cover is left as it was.
    virtual void CopyBlankSurface(int32_t width, int32_t height, const SDrawingRect& target) = 0;
    virtual void SelectPen(const Tools::CRGBColor& color) = 0;
    virtual void SelectBrush(const Tools::CRGBColor& color) = 0;
    // Fills the rectangle with the colour, whatever the brush.
    virtual void FillRectangle(const SDrawingRect& rect, const Tools::CRGBColor& color) = 0;
    // A line from the first point to the second with the current pen.
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
    // The font of the texts drawn from now on: its name, size in points and EDrawingFontStyle bits.
    virtual void SetFont(const TXString& name, int16_t size, int32_t style) = 0;
    virtual void DrawText(const TXString& text, int32_t x, int32_t y) = 0;
    // The icon's image at the size it was loaded at, its top left corner at the point; nothing for a null
    // icon or one without an image. The caller keeps its reference to the icon.
    virtual void DrawIcon(VazavaZerev::UI::IIcon* icon, int32_t x, int32_t y) = 0;

protected:
    ~IDrawingContext() = default;
};

} // namespace VWFC::VWUI
