#pragma once
// The group of the five texts that segment labels put around duct sizes, which the ducting and the electrical
// settings dialogs show first on their General page: a row of a label and a field for "RectDuctSizePrefix",
// "RectDuctSizeSeparator", "RectDuctSizeSuffix", "RoundDuctSizePrefix" and "RoundDuctSizeSuffix" each, the
// fields bound to the texts of the dialog's settings.

#include "definitions/MEPSettings.h"
#include "host/VWGroupCtrls.h"
#include "settings_dialogs/TextRows.h"

#include <array>

namespace VWFC::VWUI {

class CSizeLabelGroup {
public:
    // The ids of the rows follow `firstLabel`: label, field, label, field ...
    CSizeLabelGroup(TControlID group, TControlID firstLabel);

    // The group, titled "QV_MEPLabel", first on the page with its rows; false when a control cannot be made.
    bool Create(VWDialog& dialog, VWControl& page);
    void Bind(VWDialog& dialog, VWFC::Definitions::MEPSettings& settings);
    bool IsField(TControlID id) const;

    VWGroupBoxCtrl& Group() { return fGroup; }
    // The label of the last row, below which a dialog may go on.
    VWStaticTextCtrl& LastLabel() { return fRows.back().label; }

private:
    VWGroupBoxCtrl fGroup;
    std::array<STextRow, 5> fRows;
};

} // namespace VWFC::VWUI
