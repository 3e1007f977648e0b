#pragma once
// The radiator product chooser: the catalogue as a tree (type, brand, model, sub-model) beside the chosen
// sub-model's grid of thermal powers by length (rows) and height (columns). The user enters the required
// thermal power and a margin in per cent; every power is coloured green within the margin of the required
// power, red below it and orange above it; a click on a power chooses that cell. OK, enabled only while a
// cell is chosen, writes the product, its size and the two powers into the dialog's record.

#include "equipment/HeatingDevice.h"
#include "equipment/RadiatorCatalogue.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace Zeruzid {

class CMyDialog : public VWFC::VWUI::VWDialog {
public:
    CMyDialog();

    // The product the dialog starts from: its record and its catalogue choice (type, brand, model,
    // sub-model). Given before the dialog runs.
    void SetDevice(const HeatingDevice& device);
    // The record; after OK it holds the chosen product.
    HeatingDevice GetDevice() const { return fDevice; }

    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDDXInitialize() override;
    void OnDefaultButtonEvent() override;
    bool CreateDialogLayout() override;

private:
    using TControlID = ::TControlID;
    using EventArgs = VWFC::VWUI::VWDialogEventArgs;

    struct Choice {
        TXString type;
        TXString brand;
        TXString model;
        TXString subModel;
    };

    // A click on a power cell chooses it; a click on a length only selects its row.
    void LB_Events(TControlID controlId, EventArgs& eventArgs);
    // The required power typed: the balance follows, the grid is rebuilt and coloured.
    void EditRealChanged(TControlID controlId, EventArgs& eventArgs);
    // The margin moved: its label shows it, the grid is rebuilt and coloured.
    void SliderChanged(TControlID controlId, EventArgs& eventArgs);
    // Any event of the tree empties the choice; a click on a container opens it, a click on a sub-model
    // makes it the choice. The grid is rebuilt and coloured.
    void TypeLB_Events(TControlID controlId, EventArgs& eventArgs);

    // One tree row per catalogue entry; the row of the current choice is selected.
    void LoadTypesLB();
    // The grid of the current choice's file; the stored product's cell is chosen again when it is there,
    // otherwise no cell is chosen.
    void ReloadRadiators();
    void ReColorListbrowserItems();
    // Chooses the power cell (row, column): its number becomes the selected power, it is shown bold italic
    // and every other power plain. A length cell or a cell outside the grid changes nothing.
    void ReSelectItem(int32_t row, int32_t column);
    void ShowPowers();
    bool HasChosenCell() const;
    double GridNumber(int32_t row, int32_t column) const;

    VWFC::VWUI::VWGroupBoxCtrl fProductGroup{3};
    VWFC::VWUI::VWListBrowserCtrl fTypeList{27};
    VWFC::VWUI::VWListBrowserCtrl fGrid{8};
    VWFC::VWUI::VWGroupBoxCtrl fFilterGroup{14};
    VWFC::VWUI::VWStaticTextCtrl fRequiredLabel{15};
    VWFC::VWUI::VWEditRealCtrl fRequiredField{16};
    VWFC::VWUI::VWStaticTextCtrl fMarginLabel{17};
    VWFC::VWUI::VWSliderCtrl fMarginSlider{18};
    VWFC::VWUI::VWGroupBoxCtrl fSelectedGroup{20};
    VWFC::VWUI::VWStaticTextCtrl fSelectedLabel{21};
    VWFC::VWUI::VWEditRealCtrl fSelectedField{22};
    VWFC::VWUI::VWStaticTextCtrl fBalanceLabel{23};
    VWFC::VWUI::VWEditRealCtrl fBalanceField{24};

    Choice fChoice;
    double fRequiredPower = 0;
    double fSelectedPower = 0;
    double fBalance = 0;
    int32_t fMargin = 10; // per cent
    HeatingDevice fDevice;
    int32_t fChosenRow = -1;
    int32_t fChosenColumn = 0;
    std::vector<TXString> fColumnKeys; // per grid column; entry 0 is the length column's header text
    TXString fWidthCell;               // the sub-model's width, as its header's first cell gives it
    std::vector<RadiatorCatalogue::Entry> fEntries;
};

} // namespace Zeruzid
