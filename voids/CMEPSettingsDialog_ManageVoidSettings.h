#pragma once
// Edits one set of void settings: the document's (on its "VoidSettings" record) or one void's own. It shows
// the twelve clearances as three rows (around and above rectangular, around circular voids) of four
// discipline columns (Mechanical, Plumbing, Electrical, Other), the four limits as lengths in document units,
// and the lock-on-accepting switch; the other members pass through. OK writes the settings itself with
// CVoidSettings::Set; a field that holds no number keeps the value shown at first, and a length below 0 is
// refused with an alert naming the field, the dialog staying open with nothing stored. The whole dialog is
// one undo event "Void Settings": Cancel takes back everything, a record made on opening included.
//
// Calling order: construct, RunDialogLayout; the caller learns only whether it was confirmed (1).

#include "frame/VWUndoDialog.h"
#include "host/VWButtonCtrls.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "voids/VoidSettings.h"

#include <deque>
#include <utility>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ManageVoidSettings : public VWUndoDialog {
public:
    // The void whose own settings are edited; null for the document's.
    explicit CMEPSettingsDialog_ManageVoidSettings(MCObjectHandle target);

    bool CreateDialogLayout() override;
    void OnDDXInitialize() override {}
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kCorner = 26,
        kFirstColumnHeader = 27, // to 30: Mechanical, Plumbing, Electrical, Other
        kAroundRectangularLabel = 11,
        kAroundRectangularFirst = 12, // to 15, one a column
        kAboveRectangularLabel = 16,
        kAboveRectangularFirst = 17, // to 20
        kAroundCircularLabel = 21,
        kAroundCircularFirst = 22, // to 25
        kMinDistanceBetweenLabel = 32,
        kMinDistanceBetween = 33,
        kCircMinDiamLabel = 34,
        kCircMinDiam = 35,
        kCircMaxDiamLabel = 36,
        kCircMaxDiam = 37,
        kRoundingStepLabel = 38,
        kRoundingStep = 39,
        kOffsetsGroup = 40,
        kLimitsGroup = 41,
        kLockOnAccepting = 42,
    };

private:
    // An edit field of one length of the working copy.
    class CLengthField : public VWEditRealCtrl {
    public:
        CLengthField(TControlID id, double& value, TXString label)
            : VWEditRealCtrl(id), fValue(value), fLabel(std::move(label)) {}
        bool Create(VWDialog* dialog);
        // The number in the field; the value as it is for a field without one.
        double Typed() const;
        void Take(double typed) const { fValue = typed; }
        // How an alert names the field: its row and, for a clearance, its column.
        const TXString& Label() const { return fLabel; }

    private:
        double& fValue;
        TXString fLabel;
    };

    // The static text made with the string of "ProvisionForVoids"; null when the host cannot make it.
    VWStaticTextCtrl* MakeLabel(TControlID id, const TXString& text, int16_t width);
    CLengthField* MakeField(TControlID id, double& value, const TXString& label);
    bool LayOutOffsets();
    bool LayOutLimits();

    MCObjectHandle fTarget;
    VWFC::Definitions::sVoidSettings fSettings; // the working copy

    VWGroupBoxCtrl fOffsets{kOffsetsGroup};
    VWGroupBoxCtrl fLimits{kLimitsGroup};
    VWCheckButtonCtrl fLockOnAccepting{kLockOnAccepting};
    std::deque<VWStaticTextCtrl> fLabels;
    std::deque<CLengthField> fFields;
};

} // namespace VWFC::VWUI
