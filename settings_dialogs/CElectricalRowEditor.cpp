/*
 * Builds a dialog from one table row, checks what the user typed at OK and keeps the confirmed row
 * in its own members. The constructor spreads the row's values over parallel containers, which the
 * layout and the checks then walk by the same position. OK runs from the name check through each
 * value's range to the subclass's joint check, and the members change only once all three pass.
 */
#include "settings_dialogs/CElectricalRowEditor.h"

#include "definitions/TableText.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace VWFC::VWUI {

using VWFC::Definitions::TableText::FittedField;

CElectricalRowEditor::CElectricalRowEditor(const char* savedName, const TXString& title, const SRow& row,
                                           int32_t freeIndex)
    : fTitle(title), fIndex(row.index), fFreeIndex(freeIndex), fName(row.name) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", savedName);
    // Label IDs advance by two because the field takes the ID after its label: the value at
    // position 2 gets label 9 and field 10.
    TControlID labelID = kFirstValueLabel;
    for (const SValue& value : row.values) {
        fValues.push_back(value.value);
        fValueLabels.push_back(MarkedLabel(value.label, value.unitMark));
        fRanges.push_back(value.range);
        fValueRows.emplace_back(labelID);
        labelID += 2;
    }
}

bool CElectricalRowEditor::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, fTitle, false) ||
        !fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) ||
        !fNameField.CreateControl(this, fName, kEditorFieldWidth) || !AddFirstGroupControl(&fNameLabel) ||
        !AddRightControl(&fNameLabel, &fNameField))
        return false;
    // Each label hangs below the previous one and its field sits to its right, so the row order
    // follows the order of the values given.
    VWControl* above = &fNameLabel;
    for (size_t position = 0; position < fValueRows.size(); ++position) {
        SValueRow& row = fValueRows[position];
        if (!row.label.CreateControl(this, fValueLabels[position], kEditorFieldWidth) ||
            !row.field.CreateControl(this, fValues[position], kEditorFieldWidth, kEditControlReal) ||
            !AddBelowControl(above, &row.label) || !AddRightControl(&row.label, &row.field))
            return false;
        above = &row.label;
    }
    return true;
}

// Accepts every combination; a subclass overrides it to compare values that are each in range on
// their own.
bool CElectricalRowEditor::RefusesTogether(const std::vector<double>&) const {
    return false;
}

std::optional<std::vector<double>> CElectricalRowEditor::TypedInRange() const {
    // Starting from the held values means a field that gives no number leaves its entry unchanged.
    std::vector<double> values = fValues;
    for (size_t position = 0; position < fValueRows.size(); ++position) {
        const VWEditRealCtrl& field = fValueRows[position].field;
        const std::optional<SRange>& range = fRanges[position];
        if (!range) {
            // The host refuses text that is no number, so the field reads; a value stays as given if not.
            field.GetValue(values[position]);
            continue;
        }
        // With a lowest of 0 and aboveLowest set, 0 itself is refused while 0.5 passes, if the
        // highest allows it.
        const std::optional<double> typed = VWFC::PluginSupport::CheckedFieldNumber(
            field, fValueLabels[position], {"", range->lowest, range->highest, ""}, {},
            {.aboveLeast = range->aboveLowest});
        // The first refused value ends the check, so the user gets one alert at a time.
        if (!typed)
            return std::nullopt;
        values[position] = *typed;
    }
    return values;
}

void CElectricalRowEditor::OnDefaultButtonEvent() {
    // The base handler runs before the checks, so a refusal below can still keep the dialog open.
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    const std::optional<std::vector<double>> values = TypedInRange();
    if (!values || RefusesTogether(*values)) {
        SetDialogClose(false);
        return;
    }
    // Nothing is stored before this point, so a refused OK followed by Cancel leaves the row as it
    // was given.
    fName = FittedField(name);
    fValues = *values;
    if (fIndex == -1)
        fIndex = fFreeIndex;
}

} // namespace VWFC::VWUI
