/*
 * Keeps a saved copy of the host's highlight colour and pen variables next to the values set
 * since, with one change flag for the highlight and one for the pen. The constructor fills the
 * saved copies. The setters write straight to the host and raise the matching flag, and the
 * restore methods act only on a raised flag, so the destructor can call them unconditionally.
 */
#include "services/DrawColors.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <type_traits>

namespace {

constexpr int16_t kHighlightColor = 1809;
constexpr int16_t kPen250 = 250;
constexpr int16_t kPen251 = 251;
constexpr int16_t kPen260 = 260;
constexpr int16_t kPenForeground = 262;
constexpr int16_t kPenBackground = 263;

// Reads a program variable into the value; leaves it when the host has no value of that type.
template <class T> void ReadVariable(int16_t selector, T& value) {
    // The type of the receiving field selects the block's getter, so the field types in the header
    // must match what the host stores under each selector.
    TVariableBlock block;
    if (!gSDK->GetProgramVariable(selector, block))
        return;
    if constexpr (std::is_same_v<T, TRGBColor>)
        block.GetRGBColor(value);
    else if constexpr (std::is_same_v<T, int16_t>)
        block.GetInt16(value);
    else
        block.GetUInt16(value);
}

template <class T> void WriteVariable(int16_t selector, T value) {
    gSDK->SetProgramVariable(selector, TVariableBlock(value));
}

} // namespace

CDrawColorManagement::CDrawColorManagement() {
    LoadHighlightColor();
    fHighlight.current = fHighlight.saved;
    LoadPenDrawSettings();
}

CDrawColorManagement::~CDrawColorManagement() {
    Restore();
}

// Called while a changed colour is in force, this makes that changed colour the one restored
// later.
void CDrawColorManagement::LoadHighlightColor() {
    ReadVariable(kHighlightColor, fHighlight.saved);
}

// A variable the host does not supply keeps its earlier saved value, at first the default from
// PenValues, and a restore writes that value back.
void CDrawColorManagement::LoadPenDrawSettings() {
    ReadVariable(kPen250, fPen.saved.value250);
    ReadVariable(kPen251, fPen.saved.value251);
    ReadVariable(kPen260, fPen.saved.value260);
    ReadVariable(kPenForeground, fPen.saved.foreground);
    ReadVariable(kPenBackground, fPen.saved.background);
}

void CDrawColorManagement::SetHighlightColor(const TRGBColor& color) {
    fHighlightChanged = true;
    fHighlight.current = color;
    WriteVariable(kHighlightColor, color);
}

void CDrawColorManagement::SetPenDrawSettings(int16_t value250, int16_t value251, int16_t value260,
                                              uint16_t foreground, uint16_t background) {
    fPenChanged = true;
    fPen.current = {value250, value251, value260, foreground, background};
    WritePen(fPen.current);
}

void CDrawColorManagement::SetPenFGColor(uint16_t colorIndex) {
    // One flag covers all five pen variables, so changing a single colour makes the next restore
    // rewrite the whole set.
    fPenChanged = true;
    WriteVariable(kPenForeground, colorIndex);
}

void CDrawColorManagement::SetPenBGColor(uint16_t colorIndex) {
    fPenChanged = true;
    WriteVariable(kPenBackground, colorIndex);
}

void CDrawColorManagement::SetPenColor(uint16_t foreground, uint16_t background) {
    fPenChanged = true;
    WriteVariable(kPenForeground, foreground);
    WriteVariable(kPenBackground, background);
}

void CDrawColorManagement::RestoreHighlightColor() {
    if (!fHighlightChanged)
        return;
    // Lowering the flag makes a second restore, such as the destructor's after an explicit one,
    // write nothing.
    fHighlightChanged = false;
    fHighlight.current = fHighlight.saved;
    WriteVariable(kHighlightColor, fHighlight.saved);
}

void CDrawColorManagement::RestorePenDrawSettings() {
    if (!fPenChanged)
        return;
    fPenChanged = false;
    fPen.current = fPen.saved;
    WritePen(fPen.saved);
}

void CDrawColorManagement::Restore() {
    RestoreHighlightColor();
    RestorePenDrawSettings();
}

void CDrawColorManagement::WritePen(const PenValues& values) const {
    WriteVariable(kPen250, values.value250);
    WriteVariable(kPen251, values.value251);
    WriteVariable(kPen260, values.value260);
    WriteVariable(kPenForeground, values.foreground);
    WriteVariable(kPenBackground, values.background);
}
