#pragma once
// A small dialog of the tests' own, built in code with one control of each common kind, that logs every
// event the host sends it.

#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"

#include <functional>
#include <string>
#include <vector>

namespace DialogTests {

enum : TControlID {
    kValue = 3,  // edit real, bound to value
    kUnit = 4,   // pull-down "mm", "cm", "m"
    kApply = 5,  // push button, disabled while the value is negative
    kRound = 6,  // check box, bound to round
    kFilter = 7, // search box, hidden
    kPath = 8,   // edit text, not editable
    kLevel = 9,  // slider 0 to 10
    kLeft = 10,  // radio buttons in group 12
    kRight = 11,
    kSide = 12,
    kTabs = 13, // panes 14 "Front" and 15 "Back", the second hidden
    kFrontPane = 14,
    kBackPane = 15,
};

class SampleDialog : public VWFC::VWUI::VWDialog {
public:
    SampleDialog(const TXString& title, double start) : value(start), fTitle(title) {}

    bool CreateDialogLayout() override;
    void OnDDXInitialize() override;
    void OnSetUpEvent() override;
    void OnInitializeContent() override { log.push_back("content"); }
    void OnUpdateUI() override;
    void OnControlEvent(TControlID id, VWFC::VWUI::VWDialogEventArgs& args) override;
    void OnDefaultButtonEvent() override;
    void OnCancelButtonEvent() override { log.push_back("cancel"); }
    void OnSetDownEvent() override { log.push_back("set-down"); }

    bool resizable = false;
    double value;
    // How the value field shows its number (a plain number unless set).
    EEditControlType valueType = kEditControlReal;
    bool round = false;
    std::vector<std::string> log;
    // OK closes the dialog only when this answers true (always when unset).
    std::function<bool()> acceptOK;
    // How the set-up leaves the group box of the radio buttons.
    bool sideEnabled = true;
    bool sideShown = true;

    VWFC::VWUI::VWEditRealCtrl valueField{kValue};
    VWFC::VWUI::VWPullDownMenuCtrl unit{kUnit};
    VWFC::VWUI::VWPushButtonCtrl apply{kApply};
    VWFC::VWUI::VWCheckButtonCtrl roundBox{kRound};
    VWFC::VWUI::VWSearchBoxCtrl filter{kFilter};
    VWFC::VWUI::VWEditTextCtrl path{kPath};
    VWFC::VWUI::VWSliderCtrl level{kLevel};
    VWFC::VWUI::VWRadioButtonCtrl left{kLeft};
    VWFC::VWUI::VWRadioButtonCtrl right{kRight};
    VWFC::VWUI::VWGroupBoxCtrl side{kSide};
    VWFC::VWUI::VWTabCtrl tabs{kTabs};
    VWFC::VWUI::VWTabPaneCtrl frontPane{kFrontPane};
    VWFC::VWUI::VWTabPaneCtrl backPane{kBackPane};

private:
    TXString fTitle;
};

} // namespace DialogTests
