#pragma once
// The rows of an Object-Info pane as its Init adds them to the pane's widget container: each widget under
// its name and indent, in the order of the calls, none with a read-only twin. With a list of ids, each row's
// id is appended to it.

#include "frame/CShapePaneWidgetContainer.h"
#include "frame/CShapePaneWidgetParam.h"
#include "frame/CShapePaneWidgetRaw.h"

#include <cstdint>
#include <string>
#include <vector>

namespace VWFC::PluginSupport {

class ShapePaneRowList {
public:
    ShapePaneRowList(CShapePaneWidgetContainer& widgets, CWidgetsEditProvider& rows,
                     std::vector<int32_t>* ids = nullptr)
        : fWidgets(widgets), fRows(rows), fIDs(ids) {}

    void Add(int indent, const std::string& name, CAbstractShapePaneWidgetBase* widget) {
        fWidgets.AddWidget(fRows, indent, name.c_str(), widget, 0);
        if (fIDs)
            fIDs->push_back(widget->GetWidgetID());
    }
    // A row of the host's widget type bound to no parameter (a divider, a button, a text the pane fills).
    void Raw(int indent, const std::string& name, EWidgetType type, const TXString& label) {
        Add(indent, name, new CShapePaneWidgetRaw(type, label));
    }
    // The parameter's own row, under the parameter's name.
    void Param(int indent, const char* name) { Add(indent, name, new CShapePaneWidgetParam(name)); }
    // A check box on the parameter of the name.
    void CheckBox(int indent, const char* name, const TXString& label) {
        Add(indent, name, new CShapePaneWidgetParam(kWidgetCheckBox, name, label));
    }

private:
    CShapePaneWidgetContainer& fWidgets;
    CWidgetsEditProvider& fRows;
    std::vector<int32_t>* fIDs;
};

} // namespace VWFC::PluginSupport
