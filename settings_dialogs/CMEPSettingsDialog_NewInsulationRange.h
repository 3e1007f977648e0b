#pragma once
// The editor of one thickness range of an insulation or lining: from which component size on which
// thickness applies. It refuses a start that another range of the given list already has (closer than
// 0.01 mm), raises a negative start or thickness to 0, and confirms only a thickness above 0. A range of
// material -1 is new: the editor opens empty and compares its start with every range of the list; any
// other range is edited, and its own entry (the first of the same material and start) is not compared.
// The editor writes nothing: its opener puts what Get answers into its list.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/InsulationRange.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <optional>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewInsulationRange : public VWDialog {
public:
    CMEPSettingsDialog_NewInsulationRange(const VWFC::Definitions::TInsulationRanges& ranges,
                                          const VWFC::Definitions::sInsulationRange& range);

    // The range as confirmed, with the material it was opened with; (0, 0, -1) for a new one until OK.
    const VWFC::Definitions::sInsulationRange& Get() const { return fRange; }

    bool CreateDialogLayout() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kStartLabel = 3,
        kStartField = 4,
        kThicknessLabel = 5,
        kThicknessField = 6,
    };

private:
    // True when a range of the list other than the edited one starts within the tolerance of `from`.
    bool StartInUse(double from) const;

    VWFC::Definitions::TInsulationRanges fRanges;
    VWFC::Definitions::sInsulationRange fRange;
    std::optional<size_t> fOwnEntry; // the edited range's place in the list; none for a new range

    VWStaticTextCtrl fStartLabel{kStartLabel};
    VWEditRealCtrl fStartField{kStartField};
    VWStaticTextCtrl fThicknessLabel{kThicknessLabel};
    VWEditRealCtrl fThicknessField{kThicknessField};
};

} // namespace VWFC::VWUI
