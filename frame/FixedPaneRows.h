#pragma once
// The rows of an Object-Info pane whose widget ids are fixed: a row is described by a table entry, added by
// Init in table order, and set afterwards through its id. Missing rows and a missing widgets provider make
// the setters do nothing.

#include "host/CWidgetsEditProvider.h"

#include <cstdint>

namespace VWFC::PluginSupport {

// The host string files of the symbol buttons' labels: "328" chooses a symbol, "15" edits one.
inline constexpr const char* kObjectInfoStrings = "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings";
inline constexpr const char* kEditSymbolStrings = "Vazavazerev/Strings/4003 Edit Symbol.vwstrings";
// The host string file of the axes' names: "1" to "3" the X, Y and Z axes, "4" to "6" the letters.
inline constexpr const char* kAxisLabelStrings = "Vazavazerev/Strings/980 3D Axis Labels.vwstrings";
// The host string file of the parameter types' names.
inline constexpr const char* kParameterTypeStrings =
    "Vazavazerev/Strings/7502 Plug-in parameter types.vwstrings";

// A parameter's own row, or a heading or button with its label.
struct FixedPaneRow {
    int32_t id;
    const char* parameter; // null for a heading or button
    EWidgetType type;      // of a heading or button
    const char* table;     // the label's string table of the module, or host string file when hostText
    const char* key;
    bool hostText;
    int32_t indent;
};

// Adds the row with its indent and answers it for further settings.
CWidgetsEditProvider::CWidget AddFixedPaneRow(CWidgetsEditProvider& rows, const FixedPaneRow& row);

void SetPaneRowVisible(IWidgetsProvider* widgets, int32_t id, bool visible);
void SetPaneRowEnabled(IWidgetsProvider* widgets, int32_t id, bool enabled);

} // namespace VWFC::PluginSupport
