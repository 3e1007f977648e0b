#pragma once
// The rows of one object type's Object-Info pane, in the order they were made: the widget editor that a
// pane provider's Init fills, and the widgets provider that its Update reads and writes. The rows stay as
// they are between the objects shown; only their values and what the provider sets change.
//
// A row bound to a parameter is found in the type's parametric format (letter case ignored). Without a
// type or label it takes those of the parameter's own row: a check box for a boolean parameter (field style
// 2), a pop-up with the parameter's choices (keys as stored, texts as shown) for a pop-up parameter (field
// style 8, whose choices a provider may fill itself) or a parameter with choices, a text field otherwise,
// labelled with the parameter's label. A parameter the type does not have gives an unbound row labelled with
// the parameter's name, which the pane keeps hidden: there is no value to show.

#include "standin/object_info/ObjectInfoRow.h"

#include <memory>
#include <vector>

struct HostObject;

namespace Standin {

class ObjectInfoRows final : public IWidgetsEditor, public IWidgetsProvider {
public:
    // `format` is the type's parametric format (null when the type has none).
    ObjectInfoRows(ISDKNumbers& numbers, const HostObject* format) : fNumbers(numbers), fFormat(format) {}
    ObjectInfoRows(const ObjectInfoRows&) = delete;
    ObjectInfoRows& operator=(const ObjectInfoRows&) = delete;
    ~ObjectInfoRows() = default;

    const std::vector<std::unique_ptr<ObjectInfoRow>>& All() const { return fRows; }
    // Drops every row, for the type's rows to be made anew.
    void Clear() { fRows.clear(); }
    ObjectInfoRow* Find(int32_t widgetID) const;

    // --- IWidgetsEditor
    SShapePaneWidget* AddWidget(int32_t widgetID, EWidgetType type, const TXString& label) override;
    SShapePaneWidget* AddParamWidget(int32_t widgetID, const TXString& paramName, const EWidgetType* type,
                                     const TXString* label) override;

    // --- IWidgetsProvider
    SShapePaneWidget* GetWidgetByID(int32_t widgetID) override;

private:
    ObjectInfoRow* Add(int32_t widgetID, EWidgetType type, const TXString& label, const TXString& parameter);

    ISDKNumbers& fNumbers;
    const HostObject* fFormat;
    std::vector<std::unique_ptr<ObjectInfoRow>> fRows;
};

} // namespace Standin
