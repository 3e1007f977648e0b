#pragma once
// The group of a discipline settings dialog's General page that holds the texts size labels put around
// sizes: one row per text, a label with a one-line field to its right, each row below the one before, and
// for ducts and pipes the diameter symbol's check box below them. The group's title is the literal
// "QV_MEPLabel". The fields and the check box are bound to the settings, so their values change with every
// event and are stored with the record.

#include "definitions/MEPSettings.h"
#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "settings_dialogs/TextRows.h"

#include <deque>
#include <optional>
#include <vector>

namespace VWFC::VWUI {

class SizeLabelGroup {
public:
    // One row per text: the label's "MEPSettings" key and the settings text its field is bound to.
    struct SText {
        const char* labelKey;
        TXString* value;
    };

    // The rows take consecutive ids from the first row id (label, then field); the check box, when there is
    // one, the id after the last field.
    SizeLabelGroup(TControlID groupId, TControlID firstRowId, size_t rowCount, bool withDiameterSymbol);

    // The group as the first control of the page with its rows; false when a control cannot be made.
    bool Create(VWDialog& dialog, VWTabPaneCtrl& page, const std::vector<SText>& texts);
    // Binds the fields to their texts and the check box to the symbol switch (ignored without the box).
    void Bind(VWDialog& dialog, const std::vector<SText>& texts, bool* showDiameterSymbol);

    // The texts of the five rows of duct sizes ("RectDuctSizePrefix" to "RoundDuctSizeSuffix") of the
    // settings.
    static std::vector<SText> DuctSizeTexts(VWFC::Definitions::MEPSettings& settings);

    VWGroupBoxCtrl& Group() { return fGroup; }
    std::vector<TControlID> FieldIDs() const;

private:
    VWGroupBoxCtrl fGroup;
    std::deque<STextRow> fRows; // a deque: controls neither move nor copy
    std::optional<VWCheckButtonCtrl> fDiameterSymbol;
};

} // namespace VWFC::VWUI
