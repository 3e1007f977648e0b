#pragma once
// The class legend dialog: every class of the drawing in one list, in the drawing's order, each with a
// yes/no mark, its name and samples of its fill, its pen and its line. The caller hands it the legend's
// class list, which marks the rows of those classes; after OK the list holds the marked classes in row
// order (classes of the given list that the drawing no longer has are dropped). After Cancel it still
// holds the list given. The dialog does not touch the legend.

#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"

#include <vector>

namespace Zeruzid {

class CClassLegendDialog : public VWFC::VWUI::VWDialog {
public:
    using ClassList = std::vector<InternalIndex>;

    CClassLegendDialog();

    void SetClassList(const ClassList& classes) { fClasses = classes; }
    const ClassList& GetClassList() const { return fClasses; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;

private:
    void AddSamples(int32_t row, const TXString& name);

    VWFC::VWUI::VWListBrowserCtrl fListBrowser{3};
    ClassList fClasses;
};

} // namespace Zeruzid
