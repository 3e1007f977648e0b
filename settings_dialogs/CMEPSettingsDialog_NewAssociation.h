#pragma once
// The new connector association dialog: the user picks a From connector among an object's connectors and a
// To connector among the others of the same kind that are not associated with it yet, in either direction.
// Each connector is shown as its kind's name, ": " and its description; "-" stands first in both
// pull-downs for no choice. The dialog writes nothing: its opener stores the pair it answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "connectors/BaseAssociation.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewAssociation : public VWDialog {
public:
    using sConnection = VWFC::PluginSupport::CBaseAssociation::sConnection;

    CMEPSettingsDialog_NewAssociation(const std::vector<MCObjectHandle>& connectors,
                                      const std::vector<sConnection>& associations);

    // The chosen pair after OK: From first, To second; a connector left at "-" is null.
    sConnection Get() const { return fResult; }
    // Refills the To pull-down with the candidates for the chosen From connector; the first filling fills
    // the From pull-down too.
    void Reload(bool first);

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    // The From pull-down's events.
    virtual void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs);

    enum EControl : TControlID { kFromLabel = 3, kFromMenu = 4, kToLabel = 5, kToMenu = 6 };

private:
    // The connector a pull-down position names in the list; null for "-" or none.
    static MCObjectHandle At(const std::vector<MCObjectHandle>& list, int32_t position);
    bool IsAssociated(MCObjectHandle from, MCObjectHandle to) const;

    std::vector<MCObjectHandle> fConnectors;
    std::vector<sConnection> fAssociations;
    std::vector<MCObjectHandle> fCandidates; // the To pull-down's connectors, after its "-"
    sConnection fResult;

    VWStaticTextCtrl fFromLabel{kFromLabel};
    VWPullDownMenuCtrl fFromMenu{kFromMenu};
    VWStaticTextCtrl fToLabel{kToLabel};
    VWPullDownMenuCtrl fToMenu{kToMenu};
};

} // namespace VWFC::VWUI
