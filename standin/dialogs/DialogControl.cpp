/*
 * Turns the state of a control into the text a user would see, and converts between numbers and
 * the text of edit fields. ValueText chooses by kind which members speak for the control, and for
 * menus and list boxes it steps through the selection flags with SelectedChoice. The two parsers
 * share Trimmed and accept a number only when it takes up the whole trimmed text.
 */
#include "standin/dialogs/DialogControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace Standin {

namespace {

// Strips spaces and tabs only. Text without anything else needs its own case, because substr
// throws when it starts at npos; the empty result is then refused by both parsers.
std::string Trimmed(const TXString& text) {
    const std::string whole = text.GetStdString();
    const size_t first = whole.find_first_not_of(" \t");
    return first == std::string::npos ? "" : whole.substr(first, whole.find_last_not_of(" \t") - first + 1);
}

} // namespace

// Twelve significant digits hide rounding noise: 0.1 + 0.2 shows as "0.3", and 3.0 as "3". Sign,
// digits, point and exponent fit well within the 32 characters.
TXString FormatDialogNumber(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.12g", value);
    return TXString(buffer);
}

// "12.5 mm" is refused because reading stops before the end of the text, and "+5" because
// from_chars takes no leading plus sign. from_chars does read "inf" and "nan", hence the isfinite
// test.
std::optional<double> ParseDialogNumber(const TXString& text) {
    const std::string number = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "12.5" stops at the point and gives none; "3000000000" exceeds int32_t, which from_chars reports
// as an error, and gives none too.
std::optional<int32_t> ParseDialogInteger(const TXString& text) {
    const std::string number = Trimmed(text);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

const char* ControlKindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::DefaultButton:
        return "OK button";
    case ControlKind::CancelButton:
        return "Cancel button";
    case ControlKind::StaticText:
        return "static text";
    case ControlKind::RightStaticText:
        return "right-aligned static text";
    case ControlKind::CenteredStaticText:
        return "centred static text";
    case ControlKind::EditText:
        return "edit text";
    case ControlKind::EditReal:
        return "edit real";
    case ControlKind::EditInteger:
        return "edit integer";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::CheckGroupBox:
        return "check group box";
    case ControlKind::RadioGroupBox:
        return "radio group box";
    case ControlKind::RadioButton:
        return "radio button";
    case ControlKind::PushButton:
        return "push button";
    case ControlKind::GroupBox:
        return "group box";
    case ControlKind::PullDownMenu:
        return "pull-down menu";
    case ControlKind::ListBox:
        return "list box";
    case ControlKind::TabControl:
        return "tab control";
    case ControlKind::TabPane:
        return "tab pane";
    case ControlKind::Slider:
        return "slider";
    case ControlKind::ThumbnailPopup:
        return "thumbnail pop-up";
    case ControlKind::SearchBox:
        return "search box";
    case ControlKind::ListBrowser:
        return "list browser";
    case ControlKind::CustomControl:
        return "custom control";
    case ControlKind::SymbolDisplay:
        return "symbol display";
    }
    return "control";
}

// A negative start counts as 0, and a start past the last flag gives -1, so a caller can go on
// from the last hit plus one until nothing is left.
int32_t DialogControl::SelectedChoice(int32_t start) const {
    for (size_t i = size_t(std::max(start, 0)); i < selected.size(); ++i)
        if (selected[i])
            return int32_t(i);
    return -1;
}

std::string DialogControl::ValueText() const {
    switch (kind) {
    case ControlKind::CheckBox:
    case ControlKind::CheckGroupBox:
    case ControlKind::RadioGroupBox:
    case ControlKind::RadioButton:
        // A state other than 1 or 2 reads as "off".
        return state == 2 ? "mixed" : state == 1 ? "on" : "off";
    case ControlKind::PullDownMenu:
    case ControlKind::ListBox: {
        std::string shown;
        // With the flags on, off, on this visits 0 and 2, and the search from 3 ends the loop. The
        // index is used on choices unchecked, so selected must not be longer than choices.
        for (int32_t i = SelectedChoice(); i >= 0; i = SelectedChoice(i + 1))
            shown += (shown.empty() ? "" : ", ") + choices[size_t(i)].GetStdString();
        return shown;
    }
    case ControlKind::Slider:
        return std::to_string(value);
    case ControlKind::TabControl:
        // Pane 0 stands for no active pane and gives an empty text.
        return activePane ? "pane " + std::to_string(activePane) : "";
    case ControlKind::ListBrowser: {
        std::string rows;
        for (int32_t row : listBrowser->GetSelectedRows())
            rows += (rows.empty() ? "selected rows " : ", ") + std::to_string(row);
        return rows;
    }
    case ControlKind::CustomControl:
        return custom->StateText();
    case ControlKind::SymbolDisplay:
        // The parentheses keep render mode and view in both cases: "no symbol, render mode 0, view
        // 0" for an empty name.
        return (symbol.name.IsEmpty()
                    ? std::string("no symbol")
                    : "symbol " + symbol.name.GetStdString() + (symbol.missing ? " (missing)" : "")) +
               ", render mode " + std::to_string(symbol.renderMode) + ", view " + std::to_string(symbol.view);
    case ControlKind::EditText:
    case ControlKind::EditReal:
    case ControlKind::EditInteger:
    case ControlKind::SearchBox:
        return text.GetStdString();
    case ControlKind::ThumbnailPopup:
        // Only the lower bound is tested, so selectedImage has to be negative or a valid index
        // into images.
        if (ShowsImages() && selectedImage >= 0)
            return images[size_t(selectedImage)].name.GetStdString();
        return text.GetStdString();
    case ControlKind::PushButton:
        // An image button shows its image, or the gap where the resources lack it.
        if (!image.IsEmpty())
            return "image " + image.GetStdString() + (imageMissing ? " (missing)" : "");
        break;
    case ControlKind::StaticText:
    case ControlKind::RightStaticText:
    case ControlKind::CenteredStaticText:
    case ControlKind::DefaultButton:
    case ControlKind::CancelButton:
    case ControlKind::GroupBox:
    case ControlKind::TabPane:
        break;
    }
    return "";
}

} // namespace Standin
