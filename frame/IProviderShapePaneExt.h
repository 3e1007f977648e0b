#pragma once
// The base of the plug-in's Object-Info pane providers (made concrete through VCOMImpl): row operations on
// the host's widgets provider that the panes share, and the same operations on a widgets provider the pane
// keeps, each of which first makes the row of the id its current row. Missing rows and a missing widgets
// provider make every operation do nothing.

#include "host/ProviderShapePane.h"
#include "host/TXString2TXStringSTLUnsortedMap.h"
#include "host/TXStringArray.h"

#include <vector>

namespace VazavaZerev::Extension {

class IProviderShapePaneExt : public IProviderShapePane {
public:
    // The 0-based index of the parameter bound to the row; -1 for a row bound to none, a missing row and a
    // null widgets provider.
    static long GetParamIndexFromWidget(IWidgetsProvider* widgets, int widgetId);
    // Replaces the choices of a pop-up row by the items in order, each shown as itself and keyed by itself
    // or, with index keys, by its position ("0", "1", ...). When a key equals the value (letter case ignored)
    // the value is kept and the answer is true; otherwise the value becomes the first key and the answer is
    // false. False, with the value left, for a row that is missing or no pop-up and for an empty list (the
    // row is then left without choices).
    static bool ReloadPopupWidget(IWidgetsProvider* widgets, int widgetId, const TXStringArray& items,
                                  TXString& value, bool indexKeys);
    // The same with each choice's key and text given; a disabled row stays disabled.
    static bool ReloadPopupWidget(IWidgetsProvider* widgets, int widgetId,
                                  const std::vector<sTXString2TXStringSTLUnsortedMap>& pairs,
                                  TXString& value);
    // Shows a hidden row and hides a shown one.
    static void ReverseVisibility(IWidgetsProvider* widgets, int widgetId);
    // The next (forward) or previous selected object of the object's container, where an edit of the pane
    // walks on through the selection; null when there is none.
    static MCObjectHandle NextSelectedObject(MCObjectHandle object, bool forward);

    // --- On the kept widgets provider
    void SetWidgetDefinition(int widgetId);
    void ReverseVisibility(int widgetId);
    void SetWidget(int widgetId, int indent, bool visible, bool enabled);
    void SetWidget(int widgetId, bool visible, bool enabled);
    void SetWidgetVisible(int widgetId, bool visible);
    void SetWidgetEnabled(int widgetId, bool enabled);
    // Replaces the choices of a pop-up row by the texts, each keyed by itself.
    void ReloadPopupData(int widgetId, const TXStringArray& texts);

protected:
    // The widgets provider the kept-row operations work on, typically the one the pane's Update gets; it
    // has no current row yet.
    void KeepWidgetsProvider(IWidgetsProvider* widgets);
    // The row of the last kept-row operation; null when its row was missing.
    SShapePaneWidget* GetCurrentWidget() const { return fCurrentWidget; }

private:
    template <class Change> void ChangeRow(int widgetId, Change change);

    IWidgetsProvider* fWidgets = nullptr;
    SShapePaneWidget* fCurrentWidget = nullptr;
};

} // namespace VazavaZerev::Extension
