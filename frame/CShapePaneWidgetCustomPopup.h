#pragma once
// A pop-up row whose choices the widget builds itself from the drawing's definitions and the plug-in's
// tables (families, family types, electrical tables, reference levels, materials and their sizes, shapes,
// floor-heating lists, insulations, linings). The pane marks it for a rebuild and hands it the current
// value in its Update; the choices are rebuilt only when marked. The discipline settings are read once,
// when the widget is made, or handed to it.

#include "definitions/DisciplineSettings.h"
#include "definitions/MEPTypes.h"
#include "frame/CAbstractShapePaneWidgetBase.h"
#include "frame/CShapePaneWidgetContainer.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VWFC::PluginSupport {

// What a custom pop-up lists.
enum eCustomPopup : int32_t {
    eCustomPopup_Families = 0,
    eCustomPopup_FamilyTypes = 1,
    eCustomPopup_LoadClassifications = 2,
    eCustomPopup_DistributionSystems = 3,
    eCustomPopup_ReferenceLevels = 4,
    eCustomPopup_Materials = 5,
    eCustomPopup_MaterialSizes = 6,
    eCustomPopup_Shapes = 7,
    eCustomPopup_FHCorrectionFactors = 8,
    eCustomPopup_FHMaterials = 9,
    eCustomPopup_FHFirstRowValues = 10,
    eCustomPopup_FHSecondRowValues = 11,
    eCustomPopup_FHColumnValues = 12,
    eCustomPopup_FHCapacities = 13,
    eCustomPopup_Insulations = 14,
    eCustomPopup_Linings = 15,
};

class CShapePaneWidgetCustomPopup : public CAbstractShapePaneWidgetBase {
public:
    // name: the parameter's universal name (kept as a copy). With a label the row is labelled with it: a
    // free pop-up when unbound, else bound to the parameter; without a label it is the parameter's own row.
    CShapePaneWidgetCustomPopup(const char* name, const TXString& label, MEP::eDiscipline discipline,
                                const eCustomPopup& kind, bool unbound);
    // The electrical discipline.
    CShapePaneWidgetCustomPopup(const char* name, const TXString& label, const eCustomPopup& kind,
                                bool unbound);
    // widthList: a size list (kind 6) offers the sizes used as widths, otherwise those used as heights.
    CShapePaneWidgetCustomPopup(const char* name, const TXString& label, const eCustomPopup& kind,
                                MEP::eDiscipline discipline, bool widthList, bool unbound);
    // The same with the discipline settings the caller read, which must outlive the widget: a check of
    // every component of a drawing reads them once rather than once a row.
    CShapePaneWidgetCustomPopup(const char* name, const TXString& label, const eCustomPopup& kind,
                                MEP::eDiscipline discipline, bool widthList, bool unbound,
                                const Definitions::DisciplineSettings& settings);

    CWidgetsEditProvider::CWidget OnAddWidget(CWidgetsEditProvider& rows, int indent) override;
    // Moves the value between the row and the request's object's parameter; never ends the walk.
    bool TransferValue(bool direction,
                       VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    // Rebuilds the choices of the pop-up under the parameter's name (at every call for `everyTime`, else
    // when marked) and checks the object's value of the parameter against them, empty without object. The
    // row shows the stored value as it is. Nothing for a name without custom pop-up.
    static void Refresh(const CShapePaneWidgetContainer& widgets, const std::string& name,
                        IWidgetsProvider* rows, MCObjectHandle object, const char* parameter, bool everyTime);

    // The choices are rebuilt at the next UpdatePopupIfNeeded.
    void SetNeedsUpdate() { fNeedsUpdate = true; }
    // The material whose sizes (kind 6) or floor-heating table (kinds 10 to 13) are listed; marks a rebuild.
    virtual void SetSelectedMaterial(const TXString& material);
    // The family whose family types kind 1 lists; takes effect at the next rebuild.
    virtual void SetFamilyIndex(int family) { fFamilyIndex = family; }
    // Rebuilds the choices when marked and checks the value against them: false when the row or its pop-up
    // data is missing, or when the value was no choice and has been replaced by the first key.
    virtual bool UpdatePopupIfNeeded(IWidgetsProvider* widgets, TXString& value);
    // Rebuilds the choices now and tells whether the row takes the value: one of the choices' keys, letter
    // case aside, or any value while the row has no choices. A value given another way than through the row
    // (a workbook's cell) is checked here as the row checks it.
    bool Offers(const TXString& value);

    const TXString& GetLocalizedName() const { return fLabel; }
    void SetCustomValueTransfer(bool custom) { fCustomValueTransfer = custom; }
    // The choices of the last rebuild, (key, text) in order.
    const std::vector<std::pair<TXString, TXString>>& GetChoices() const { return fChoices; }

private:
    void RebuildChoices();
    bool TakesValue(const TXString& value) const;
    // Kinds 5, 6 and 9 to 13, from the material service's lists.
    void RebuildMaterialChoices();

    bool fUnbound;
    EWidgetType fType = kWidgetPopUp;
    bool fNeedsUpdate = true;
    TXString fParamName;
    bool fHasLabel = false;
    TXString fLabel;
    bool fCustomValueTransfer = false;
    MEP::eDiscipline fDiscipline;
    std::vector<std::pair<TXString, TXString>> fChoices;
    TXString fSelectedMaterial;
    bool fWidthList = false;
    int fFamilyIndex = -1;
    double fFilterValues[3] = {0.0, 0.0, 0.0};
    std::optional<Definitions::DisciplineSettings> fOwnSettings; // read when the widget is made, unless given
    const Definitions::MEPSettings* fDisciplineSettings;         // null for other disciplines
    eCustomPopup fKind;
};

} // namespace VWFC::PluginSupport
