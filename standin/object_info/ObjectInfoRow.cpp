/*
 * Keeps a row's values as one text per item and converts them on the way in and out. The typed
 * setters end in SetText and the typed getters start from GetText, with numbers passing through
 * the ISDKNumbers the row was given. Shown works out the displayed text from item 0 and the value
 * style, leaving the stored text as it is.
 */
#include "standin/object_info/ObjectInfoRow.h"

#include "host/FieldStyles.h"
#include "host/SDKNumbers.h"

namespace Standin {

ObjectInfoRow::ObjectInfoRow(ISDKNumbers& numbers, int32_t id, EWidgetType type, const TXString& label,
                             const TXString& parameter)
    : fNumbers(numbers), fParameter(parameter) {
    fRecord.fWidgetID = id;
    fRecord.fType = type;
    fRecord.fLabel = label;
    // A pop-up row is its own data object, so this pointer is valid only as long as the row lives.
    fRecord.fData = type == kWidgetPopUp ? static_cast<IWidgetData*>(this) : nullptr;
}

const PaneChoice* ObjectInfoRow::FindChoice(const TXString& keyOrText) const {
    // Keys are searched in full before texts: with the choices 1/"2" and 2/"3", the text "2" finds
    // the second by its key.
    for (const PaneChoice& choice : fChoices)
        if (choice.key.EqualNoCase(keyOrText))
            return &choice;
    for (const PaneChoice& choice : fChoices)
        if (choice.text.EqualNoCase(keyOrText))
            return &choice;
    return nullptr;
}

TXString ObjectInfoRow::Shown() const {
    const auto value = fValues.find(0);
    const TXString text = value == fValues.end() ? TXString() : value->second;
    if (fRecord.fType == kWidgetPopUp) {
        for (const PaneChoice& choice : fChoices)
            if (choice.key.EqualNoCase(text))
                return choice.text;
        return text;
    }
    const EFieldStyle style = ValueStyle();
    double number = 0;
    if (!FieldStyle::IsNumeric(style) || !fNumbers.TextToNumber(text, number))
        return text;
    if (const std::optional<EMeasureKind> measure = FieldStyle::MeasureOf(style))
        return fNumbers.MeasureToText(number, *measure);
    return style == FieldStyle::kReal ? fNumbers.NumberToText(number) : text;
}

EFieldStyle ObjectInfoRow::ValueStyle() const {
    // The parameter's style wins over the widget type, so a text field bound to a length still
    // shows a length.
    if (IsBound())
        return fParameterStyle;
    switch (fRecord.fType) {
    case kWidgetLongInt:
    case kWidgetReal:
    case kWidgetCoordLocX:
    case kWidgetCoordLocY:
    case kWidgetAngle:
    case kWidgetArea:
    case kWidgetVolume:
        // The cast relies on these widget types having the same numbers as their field styles; a
        // type added to the list must too.
        return EFieldStyle(fRecord.fType);
    default:
        return 0;
    }
}

std::optional<EMeasureKind> ObjectInfoRow::Measure() const {
    const std::optional<EMeasureKind> styled = FieldStyle::MeasureOf(ValueStyle());
    return styled ? styled : fFilledMeasure;
}

TXString ObjectInfoRow::GetText(int32_t item) {
    const auto value = fValues.find(item);
    return value == fValues.end() ? TXString() : value->second;
}

void ObjectInfoRow::SetText(int32_t item, const TXString& text) {
    fValues[item] = text;
}

bool ObjectInfoRow::GetBool(int32_t item) {
    const TXString text = GetText(item);
    double number = 0;
    // A number such as "-1" counts as true; "0" and an item without a value are false.
    return text.EqualNoCase("TRUE") || (fNumbers.TextToNumber(text, number) && number != 0);
}

void ObjectInfoRow::SetBool(int32_t item, bool value) {
    SetText(item, value ? "TRUE" : "FALSE");
}

double ObjectInfoRow::GetReal(int32_t item) {
    double number = 0;
    // A text that is no number reads as 0, the same as a stored zero.
    return fNumbers.TextToNumber(GetText(item), number) ? number : 0;
}

void ObjectInfoRow::SetReal(int32_t item, double value) {
    SetText(item, fNumbers.NumberToText(value));
}

void ObjectInfoRow::SetLength(int32_t item, double value) {
    SetReal(item, value);
    // A later SetReal does not clear this measure, and it covers the whole row, whichever item was
    // filled.
    fFilledMeasure = EMeasureKind::Dimension;
}

void ObjectInfoRow::SetAngle(int32_t item, double degrees) {
    SetReal(item, degrees);
    fFilledMeasure = EMeasureKind::Angle;
}

// The item is ignored: a row has a single range.
void ObjectInfoRow::SetSliderRange(int32_t, int32_t minimum, int32_t maximum, int32_t step) {
    fSlider.minimum = minimum;
    fSlider.maximum = maximum;
    fSlider.step = step;
}

void ObjectInfoRow::SetSliderOn(int32_t, bool on) {
    fSlider.on = on;
}

} // namespace Standin
