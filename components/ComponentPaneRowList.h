#pragma once
// The rows of a component-like pane (components and routing placeholders) as its Init adds them: the shared
// row list with the kinds of row these panes use, the unit rows and kit pop-ups made for the pane's
// discipline.

#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/CShapePaneWidgetUnit.h"
#include "frame/ShapePaneRowList.h"

namespace Zeruzid {

class ComponentPaneRowList : public VWFC::PluginSupport::ShapePaneRowList {
public:
    ComponentPaneRowList(VWFC::PluginSupport::CShapePaneWidgetContainer& widgets,
                         VWFC::PluginSupport::CWidgetsEditProvider& rows, MEP::eDiscipline discipline)
        : ShapePaneRowList(widgets, rows), fDiscipline(discipline) {}

    using ShapePaneRowList::Param;
    // Bound to the parameter, with the parameter's own row type and label, under another name.
    void Param(int indent, const char* name, const char* parameter) {
        Add(indent, name, new VWFC::PluginSupport::CShapePaneWidgetParam(parameter));
    }
    void Divider(int indent, const char* name, const TXString& label) {
        Raw(indent, name, kWidgetDivider, label);
    }
    // A row the pane fills itself.
    void Field(int indent, const char* name, EWidgetType type, const TXString& label) {
        Raw(indent, name, type, label);
    }
    // The parameter of the name in the discipline's unit of the kind; the name must outlive the row.
    void Unit(int indent, const char* name, VWFC::Definitions::eCustomUnit kind) {
        Add(indent, name, new VWFC::PluginSupport::CShapePaneWidgetUnit(kind, name, TXString(), fDiscipline));
    }
    // A kit pop-up of the discipline, bound to the parameter (with its own label when the label is empty)
    // or free.
    void Popup(int indent, const char* name, const char* parameter, VWFC::PluginSupport::eCustomPopup kind,
               const TXString& label, bool unbound) {
        Add(indent, name,
            new VWFC::PluginSupport::CShapePaneWidgetCustomPopup(parameter, label, fDiscipline, kind,
                                                                 unbound));
    }
    // The sizes of the chosen material used as widths (widthList) or as heights.
    void SizePopup(int indent, const char* name, bool widthList, const TXString& label, bool unbound) {
        Add(indent, name,
            new VWFC::PluginSupport::CShapePaneWidgetCustomPopup(
                name, label, VWFC::PluginSupport::eCustomPopup_MaterialSizes, fDiscipline, widthList,
                unbound));
    }

    // The tool settings, the identity and the display rows.
    void AddSettingsRows();
    // A cable carrier's compartments and cover, the attach-tag button, the constraints divider and the
    // start and end offsets.
    void AddTagAndOffsetRows();
    // The classification divider, a cable carrier's type, the family and the family type.
    void AddClassificationRows();
    // The mechanical and flow results of the discipline, then the dimensions divider and the material.
    void AddHydraulicAndMaterialRows();
    // The shape and size at the indent, the width and height pop-ups with their outer and inner sizes and
    // the locks one level in: check boxes without label (lockCheckBoxes) or the parameters' own rows.
    void AddSizeRows(int indent, bool lockCheckBoxes);
    // Pipes and ducts: the insulation and the lining with their thicknesses.
    void AddInsulationAndLiningRows();

private:
    bool IsFlowDiscipline() const { return fDiscipline == MEP::kPiping || fDiscipline == MEP::kDucting; }

    MEP::eDiscipline fDiscipline;
};

} // namespace Zeruzid
