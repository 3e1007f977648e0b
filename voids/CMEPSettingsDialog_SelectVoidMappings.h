#pragma once
// The choice of the void mappings that one run of void generation uses: every mapping of the document as a
// row of a list, or all of them at once with "SelectAll". The dialog writes nothing and opens no undo event.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"
#include "voids/VoidMappings.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_SelectVoidMappings : public VWDialog {
public:
    explicit CMEPSettingsDialog_SelectVoidMappings(const std::vector<VWFC::Definitions::sVoidMap>& mappings);

    // The chosen mappings in the order given, after OK; none until then.
    std::vector<VWFC::Definitions::sVoidMap> Get() const { return fChosen; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    // The list only without "SelectAll"; OK with "SelectAll" or a row selected.
    void OnUpdateUI() override;
    // All mappings with "SelectAll", else those of the selected rows (row i shows mapping i).
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID { kList = 5, kSelectAll = 6 };

private:
    std::vector<VWFC::Definitions::sVoidMap> fMappings;
    std::vector<VWFC::Definitions::sVoidMap> fChosen;

    VWListBrowserCtrl fList{kList};
    VWCheckButtonCtrl fSelectAll{kSelectAll};
};

} // namespace VWFC::VWUI
