#pragma once
// The list chooser: one row per text, several rows may be selected; after OK the caller reads the indexes
// of the selected rows. Subclasses (the worksheet manager's dialog) may replace the texts before set-up
// and extend the layout, set-up and update steps.

#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

#include <vector>

namespace VWFC::VWUI {

class CSelectFromListDialog : public VWDialog {
public:
    CSelectFromListDialog(const std::vector<TXString>& texts, TXString title);

    // The rows selected when OK was pressed, in row order; empty before.
    const std::vector<uint64_t>& GetSelectedIndices() const { return fSelected; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;

protected:
    std::vector<TXString> fTexts;
    VWListBrowserCtrl fListBrowser{3};

private:
    TXString fTitle;
    std::vector<uint64_t> fSelected;
};

} // namespace VWFC::VWUI
