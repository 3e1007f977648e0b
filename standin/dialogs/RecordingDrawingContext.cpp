/*
 * Turns paint calls into lines of text appended to fLines, put together from the small formatting
 * helpers below. The pen and the font are also kept as text between calls: a line or a text drawn
 * later is written with the ones set last, so the order of the calls decides what it says. Setting
 * a font writes no line by itself, while a pen or a brush does.
 */
#include "standin/dialogs/RecordingDrawingContext.h"

#include "standin/resources/Icon.h"

namespace Standin {

namespace {

std::string Point(int32_t x, int32_t y) {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string Rect(const VWFC::VWUI::SDrawingRect& rect) {
    return Point(rect.left, rect.top) + "-" + Point(rect.right, rect.bottom);
}

// Components from 0 to 255, as the control gave them.
std::string Color(const VWFC::Tools::CRGBColor& color) {
    // The host colour has 16-bit channels, and dividing by 256 keeps the high byte: 65535 gives
    // 255, and 42148 (164 * 257) gives 164.
    const TRGBColor host = color;
    return "(" + std::to_string(host.red / 256) + ", " + std::to_string(host.green / 256) + ", " +
           std::to_string(host.blue / 256) + ")";
}

std::string Size(int32_t width, int32_t height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

} // namespace

void RecordingDrawingContext::CopyBlankSurface(int32_t width, int32_t height,
                                               const VWFC::VWUI::SDrawingRect& target) {
    fLines.push_back("blank " + Size(width, height) + " over " + Rect(target));
}

void RecordingDrawingContext::SelectPen(const VWFC::Tools::CRGBColor& color) {
    // Kept for DrawLine, which ends its lines with this colour until another pen is selected.
    fPen = Color(color);
    fLines.push_back("pen " + fPen);
}

void RecordingDrawingContext::SelectBrush(const VWFC::Tools::CRGBColor& color) {
    fLines.push_back("brush " + Color(color));
}

void RecordingDrawingContext::FillRectangle(const VWFC::VWUI::SDrawingRect& rect,
                                            const VWFC::Tools::CRGBColor& color) {
    fLines.push_back("fill " + Rect(rect) + " in " + Color(color));
}

void RecordingDrawingContext::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    fLines.push_back("line " + Point(x1, y1) + "-" + Point(x2, y2) + ", pen " + fPen);
}

void RecordingDrawingContext::SetFont(const TXString& name, int16_t size, int32_t style) {
    // Starts the description afresh, so no style word of an earlier font is carried over.
    fFont = name.GetStdString() + " " + std::to_string(size);
    if (style == VWFC::VWUI::kDrawingFontPlain)
        fFont += " plain";
    // Plain is matched as a whole value, these as bits, so one style can add several words, in the
    // order listed: bold and underline give "Arial 14 bold underlined".
    const std::pair<VWFC::VWUI::EDrawingFontStyle, const char*> styles[] = {
        {VWFC::VWUI::kDrawingFontBold, " bold"},
        {VWFC::VWUI::kDrawingFontItalic, " italic"},
        {VWFC::VWUI::kDrawingFontUnderline, " underlined"}};
    for (const auto& [bit, word] : styles)
        if (style & bit)
            fFont += word;
}

void RecordingDrawingContext::DrawText(const TXString& text, int32_t x, int32_t y) {
    fLines.push_back("text \"" + text.GetStdString() + "\" at " + Point(x, y) + ", " +
                     (fFont.empty() ? "dialog font" : fFont));
}

void RecordingDrawingContext::DrawIcon(VazavaZerev::UI::IIcon* icon, int32_t x, int32_t y) {
    if (!icon)
        return;
    // Only the host's own icon class has a resource path to write; for another implementation the
    // line gives just the position.
    const auto* ours = dynamic_cast<const Icon*>(icon);
    // Filled in by GetImageSize; when that reports an error, no line is written.
    int32_t width = 0, height = 0;
    if (!ours)
        fLines.push_back("image of an icon not made by the host at " + Point(x, y));
    else if (icon->GetImageSize(width, height) == kVCOMError_NoError)
        fLines.push_back("image " + ours->ResourcePath().GetStdString() + " " + Size(width, height) + " at " +
                         Point(x, y));
}

} // namespace Standin
