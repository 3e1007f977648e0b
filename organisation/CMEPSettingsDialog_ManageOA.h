#pragma once
// The operating areas of one object as a list: a row per area with its number, whether it is drawn (a
// check mark the user clicks to switch it), name, type, class, radius and the sector's angle and direction.
// Areas are added, edited and duplicated (the copy goes to the end) in the area editor, and removed. The
// dialog works on its own copy of the areas: OK stores the list, in list order, on the object with
// OperatingArea::Save (in an undo event of its own); Cancel stores nothing.
//
// Calling order: construct, RunDialogLayout. With a null object no dialog is shown and RunDialogLayout
// answers kDialogResult_Failed (0).

#include "definitions/OperatingArea.h"
#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ManageOA : public VWDialog {
public:
    using sOperatingArea = VWFC::Definitions::sOperatingArea;

    explicit CMEPSettingsDialog_ManageOA(MCObjectHandle object);

    // False for a null object, so that no dialog is shown.
    bool CreateDialogLayout() override;
    // The list's options, images and columns, then the object's stored areas.
    void OnSetUpEvent() override;
    // Edit, duplicate and remove need exactly one selected row.
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;

    // Refills the list from the dialog's areas, in their order; the selection is lost.
    void ReloadOperatingAreas();

    enum EControl : TControlID { kList = 4, kAdd = 5, kEdit = 6, kDuplicate = 7, kRemove = 8 };
    enum EColumn : int32_t {
        kNumberColumn = 0,
        kActiveColumn = 1,
        kNameColumn = 2,
        kTypeColumn = 3,
        kClassColumn = 4,
        kRadiusColumn = 5,
        kAngleColumn = 6,
        kDirectionColumn = 7,
    };

private:
    void PB_Events(TControlID control);
    // Clicks on the list: a changed cell of the Active column switches its area on or off.
    void LB_Events(TControlID control, VWDialogEventArgs& args);
    void SetUpColumns();
    // The area of the last selected row; none when no row is selected.
    sOperatingArea* SelectedArea();
    // Runs the area editor on the area; true, with the confirmed area, on OK.
    static bool EditArea(sOperatingArea& area);

    MCObjectHandle fObject;
    std::vector<sOperatingArea> fAreas;
    int32_t fNoImage = -1;
    int32_t fYesImage = -1;

    VWListBrowserCtrl fList{kList};
    VWImageButtonCtrl fAddButton{kAdd};
    VWImageButtonCtrl fEditButton{kEdit};
    VWImageButtonCtrl fDuplicateButton{kDuplicate};
    VWImageButtonCtrl fRemoveButton{kRemove};
};

} // namespace VWFC::VWUI
