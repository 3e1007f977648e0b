/*
 * Helpers for the rows of an Object-Info pane: reading a row's parameter index, refilling popups,
 * and changing indent, visibility and enabled state. One group takes the widgets provider as an
 * argument and keeps nothing. The other works on the provider stored by KeepWidgetsProvider, which
 * must therefore be called first, and looks up its row afresh through SetWidgetDefinition on each
 * call. A missing row or provider makes the setters do nothing.
 */
#include "frame/IProviderShapePaneExt.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectIterator.h"

#include <string>
#include <utility>

namespace VazavaZerev::Extension {

namespace {

SShapePaneWidget* RowOf(IWidgetsProvider* widgets, int widgetId) {
    return widgets ? widgets->GetWidgetByID(widgetId) : nullptr;
}

// Null in three cases, which callers needn't tell apart: no row, a row without data, or data that
// isn't a popup.
IWidgetDataPopup* PopupOf(SShapePaneWidget* row) {
    return row && row->fData ? row->fData->AsPopup() : nullptr;
}

void Reverse(SShapePaneWidget* row) {
    if (row)
        row->fVisible = !row->fVisible;
}

// Adds the count choices that `choice` gives by position, keeps the value when a key equals it and otherwise
// sets it to the first key; true when a key equalled the value.
template <class Choice>
bool AddChoices(IWidgetDataPopup& popup, size_t count, Choice choice, TXString& value) {
    // The comparison ignores case, and a matching value keeps its own spelling. The first key is
    // remembered during the loop as the fallback, so callers must rule out an empty list
    // beforehand or the value would become empty.
    bool matched = false;
    TXString firstKey;
    for (size_t i = 0; i < count; ++i) {
        const auto [key, text] = choice(i);
        popup.AddChoice(key, text);
        if (i == 0)
            firstKey = key;
        matched = matched || key.EqualNoCase(value);
    }
    if (!matched)
        value = firstKey;
    return matched;
}

} // namespace

// The row's index counts from 1 and the result from 0: a row with fParamIndex 3 gives 2. Both a
// missing row and an fParamIndex of 0 give -1.
long IProviderShapePaneExt::GetParamIndexFromWidget(IWidgetsProvider* widgets, int widgetId) {
    const SShapePaneWidget* row = RowOf(widgets, widgetId);
    return row ? long{row->fParamIndex} - 1 : -1;
}

bool IProviderShapePaneExt::ReloadPopupWidget(IWidgetsProvider* widgets, int widgetId,
                                              const TXStringArray& items, TXString& value, bool indexKeys) {
    IWidgetDataPopup* popup = PopupOf(RowOf(widgets, widgetId));
    if (!popup)
        return false;
    // Old choices go even when there are no new ones; value then stays as it was and the result is
    // false.
    popup->ClearChoices();
    if (items.IsEmpty())
        return false;
    return AddChoices(
        *popup, items.GetSize(),
        [&](size_t i) {
            // With indexKeys the keys are positions: for the items "A" and "B" they are "0" and
            // "1", so a value "1" matches, while "B" does not and is replaced by "0".
            return std::pair{indexKeys ? TXString(std::to_string(i)) : items[i], items[i]};
        },
        value);
}

// The host takes new choices only into an enabled row.
bool IProviderShapePaneExt::ReloadPopupWidget(IWidgetsProvider* widgets, int widgetId,
                                              const std::vector<sTXString2TXStringSTLUnsortedMap>& pairs,
                                              TXString& value) {
    SShapePaneWidget* row = RowOf(widgets, widgetId);
    IWidgetDataPopup* popup = PopupOf(row);
    if (!popup)
        return false;
    popup->ClearChoices();
    if (pairs.empty())
        return false;
    // The row is enabled just while the choices are added, and a row that was disabled is disabled
    // again afterwards, so the caller sees no change in its state.
    const bool disabled = !row->fEnabled;
    row->fEnabled = true;
    const bool matched = AddChoices(
        *popup, pairs.size(),
        [&](size_t i) {
            return std::pair{pairs[i].key, pairs[i].value};
        },
        value);
    if (disabled)
        row->fEnabled = false;
    return matched;
}

void IProviderShapePaneExt::ReverseVisibility(IWidgetsProvider* widgets, int widgetId) {
    Reverse(RowOf(widgets, widgetId));
}

// Steps from the given object to the next or previous selected one; the starting object is only
// the point of departure.
MCObjectHandle IProviderShapePaneExt::NextSelectedObject(MCObjectHandle object, bool forward) {
    VWFC::VWObjects::VWObjectIterator walk(object);
    return forward ? walk.MoveNextSelected() : walk.MovePrevSelected();
}

// The current row is dropped because it came from the provider kept before.
void IProviderShapePaneExt::KeepWidgetsProvider(IWidgetsProvider* widgets) {
    fWidgets = widgets;
    fCurrentWidget = nullptr;
}

// An id without a row sets the current row to null, so a following change can't land on the row
// used previously.
void IProviderShapePaneExt::SetWidgetDefinition(int widgetId) {
    fCurrentWidget = RowOf(fWidgets, widgetId);
}

// The by-id setters below go through here, so their lambdas may rely on a row that exists.
template <class Change> void IProviderShapePaneExt::ChangeRow(int widgetId, Change change) {
    SetWidgetDefinition(widgetId);
    if (fCurrentWidget)
        change(*fCurrentWidget);
}

void IProviderShapePaneExt::ReverseVisibility(int widgetId) {
    SetWidgetDefinition(widgetId);
    Reverse(fCurrentWidget);
}

void IProviderShapePaneExt::SetWidget(int widgetId, int indent, bool visible, bool enabled) {
    ChangeRow(widgetId, [&](SShapePaneWidget& row) {
        row.fIndent = indent;
        row.fVisible = visible;
        row.fEnabled = enabled;
    });
}

// Leaves the indent as it is, unlike the overload above.
void IProviderShapePaneExt::SetWidget(int widgetId, bool visible, bool enabled) {
    ChangeRow(widgetId, [&](SShapePaneWidget& row) {
        row.fVisible = visible;
        row.fEnabled = enabled;
    });
}

void IProviderShapePaneExt::SetWidgetVisible(int widgetId, bool visible) {
    ChangeRow(widgetId, [&](SShapePaneWidget& row) { row.fVisible = visible; });
}

void IProviderShapePaneExt::SetWidgetEnabled(int widgetId, bool enabled) {
    ChangeRow(widgetId, [&](SShapePaneWidget& row) { row.fEnabled = enabled; });
}

// Each text serves as its own key. Unlike ReloadPopupWidget, this neither checks nor adjusts a
// current value, and an empty array just leaves the popup without choices.
void IProviderShapePaneExt::ReloadPopupData(int widgetId, const TXStringArray& texts) {
    SetWidgetDefinition(widgetId);
    IWidgetDataPopup* popup = PopupOf(fCurrentWidget);
    if (!popup)
        return;
    popup->ClearChoices();
    for (const TXString& text : texts)
        popup->AddChoice(text, text);
}

} // namespace VazavaZerev::Extension
