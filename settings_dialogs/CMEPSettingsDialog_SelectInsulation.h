#pragma once
// The insulation chooser: picks an insulation (or, in lining mode, a lining) of a discipline for components
// of a given size, and its thickness. It shows the chosen definition's thickness ranges, marks the range
// the size falls into and can take the thickness from it; the thickness last confirmed for a definition is
// kept in the host's saved settings and offered again. The pull-down's last entry makes a new definition
// through the definition editor. After OK the caller reads the choice with Get or GetLining.

#include "definitions/Insulation.h"
#include "definitions/Lining.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWTextCtrls.h"

#include <optional>

namespace VWFC::VWUI {

class CMEPSettingsDialog_SelectInsulation : public VWDialog {
public:
    CMEPSettingsDialog_SelectInsulation(MEP::eDiscipline discipline, double componentSize, bool lining,
                                        bool thicknessByRange);

    // The chosen insulation in insulation mode when OK chose a definition; an empty one (id -1) otherwise.
    // Both out values are the dialog's.
    VWFC::Definitions::sInsulation Get(double& thickness, bool& thicknessByRange) const;
    VWFC::Definitions::sLining GetLining(double& thickness, bool& thicknessByRange) const;

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;

private:
    // The pull-down lists the definitions, then "-" and the new-definition entry.
    size_t DefinitionCount() const;
    // The definition the pull-down shows, by its position; none for the separator and the new entry.
    std::optional<size_t> SelectedDefinition() const;
    int32_t DefinitionId(size_t position) const;
    TXString DefinitionName(size_t position) const;
    TXString SavedThicknessCategory(size_t position) const;

    void ReloadPulldown(int32_t key);
    void ReloadRanges();
    void ApplyRangeThickness();
    // Puts the saved thickness of the selected definition into the field when one is saved and not 0;
    // answers what was read (0 for nothing).
    double ApplySavedThickness();
    void OnPulldownChanged();
    void AddNewDefinition();

    MEP::eDiscipline fDiscipline;
    double fComponentSize;
    bool fLiningMode;
    bool fThicknessByRange;
    int32_t fChosenIndex = -1;
    double fThickness = 0;

    std::vector<VWFC::Definitions::sInsulation> fInsulations;
    std::vector<VWFC::Definitions::sLining> fLinings;
    VWFC::Definitions::TInsulationRanges fRanges; // the selected definition's, ascending

    VWGroupBoxCtrl fGroup{8};
    VWStaticTextCtrl fTypeLabel{3};
    VWPullDownMenuCtrl fDefinitions{4};
    VWStaticTextCtrl fSizeLabel{9};
    VWEditRealCtrl fSizeField{10};
    VWStaticTextCtrl fThicknessLabel{5};
    VWEditRealCtrl fThicknessField{6};
    VWCheckButtonCtrl fByRangeBox{11};
    VWListBrowserCtrl fRangeList{7};
};

} // namespace VWFC::VWUI
