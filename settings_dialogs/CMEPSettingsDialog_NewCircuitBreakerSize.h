#pragma once
// The editor of one circuit-breaker size: its rated current in amperes, a plain number. OK refuses a value
// that is not above 0, or beyond the largest breaker's, with an alert naming the field and its range, the
// dialog staying open with the value still shown (the breaker file keeps no such size). A size that comes
// with index -1 (new or duplicated) is numbered at OK with the smallest positive index that no size of the
// given list carries. The editor writes nothing: its opener keeps what Get answers in its list.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/CircuitBreakerSize.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewCircuitBreakerSize : public VWDialog {
public:
    using sCircuitBreakerSize = MEP::Electrical::sCircuitBreakerSize;

    // Edits a copy of the size; the sizes of the table are the ones a new index must not repeat.
    CMEPSettingsDialog_NewCircuitBreakerSize(const sCircuitBreakerSize& size,
                                             const std::vector<sCircuitBreakerSize>& sizes);

    // The size as confirmed: the typed value, the index as given or, for index -1, the one OK gave it. The
    // given size until OK.
    sCircuitBreakerSize Get() const { return fSize; }

    bool CreateDialogLayout() override;
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID { kValueLabel = 3, kValueField = 4 };

private:
    sCircuitBreakerSize fSize;
    std::vector<sCircuitBreakerSize> fSizes;

    VWStaticTextCtrl fValueLabel{kValueLabel};
    VWEditRealCtrl fValueField{kValueField};
};

} // namespace VWFC::VWUI
