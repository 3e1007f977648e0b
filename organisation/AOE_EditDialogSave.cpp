// The record field editor's OK: the values written to the chosen objects, then every chosen object
// regenerated.
//
// A field is written only from an enabled control the user did not leave alone (see the header), and to an
// object only where its value differs:
//   integers and reals (in the field's edit kind and unit) when the control holds a number; texts as typed;
//   booleans unless the check box is mixed; classes when a class is chosen;
//   radios the selected position as decimal text, when an item is selected;
//   pop-ups the choice at the selected position, when the position lies in the object's own choices, and
//   only over a value that is another of its choices: an empty value or one that is no choice stays, and
//   the appended "..." writes nothing.
// Each chosen object is recorded (before and after the change) in the undo event that is open before the
// field is written.
//
// The progress dialog shows its top text on its first line, the meter text on its second and the bottom
// text on its third, where it counts the objects: "<bottom text> 1/3" to "<bottom text> 3/3". A host
// without the progress dialog regenerates the objects all the same, so that none keeps drawing its old
// values.

#include "frame/DialogNumberField.h"
#include "host/FieldStyles.h"
#include "host/HostIdentifiers.h"
#include "host/ProgressDialog.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordObj.h"
#include "organisation/AOE_EditDialog.h"
#include "organisation/AOE_EditFieldValues.h"

#include <limits>

namespace Zeruzid {

using VWFC::VWObjects::VWRecordObj;

namespace {

constexpr const char* kSaveTable = "OrganisationObjects";

// The host's progress dialog over the regeneration of the chosen objects; without the host's progress
// interface it shows nothing.
class RegenerationProgress {
public:
    explicit RegenerationProgress(size_t count)
        : fProgress(IID_ProgressDialog), fCount(count),
          fBottomText(TXResStr(kSaveTable, "AEDialog_PDLG_BottomText")) {
        if (!fProgress)
            return;
        const auto steps = uint16_t(std::min<size_t>(count, std::numeric_limits<uint16_t>::max()));
        fProgress->Open(TXResStr(kSaveTable, "AEDialog_PDLG_Title"), steps);
        fProgress->Start(steps);
        fProgress->SetCounterText(TXResStr(kSaveTable, "AEDialog_PDLG_TopText"));
        fProgress->SetMessageText(TXResStr(kSaveTable, "AEDialog_PDLG_MeterText"));
        fProgress->SetDetailText(fBottomText);
    }
    ~RegenerationProgress() {
        if (fProgress)
            fProgress->Close();
    }
    RegenerationProgress(const RegenerationProgress&) = delete;
    RegenerationProgress& operator=(const RegenerationProgress&) = delete;

    // Shows the object of the position, from 1, one step on.
    void Show(size_t position) {
        if (!fProgress)
            return;
        fProgress->SetDetailText(fBottomText + " " + TXString::ToStringInt(int64_t(position)) + "/" +
                                 TXString::ToStringInt(int64_t(fCount)));
        fProgress->Step();
        fProgress->Update();
    }

private:
    VCOMPtr<VazavaZerev::UI::IProgressDialog> fProgress;
    size_t fCount;
    TXString fBottomText;
};

// Writes the value where the record's value differs; nothing without a value.
template <class Value>
AOE_EditDialog::FieldWriter WriteWhereDiffering(const TXString& name, const std::optional<Value>& value) {
    if (!value)
        return {};
    return [name, written = *value](MCObjectHandle, VWRecordObj& record) {
        if (ReadField<Value>(record, name) != written)
            WriteField(record, name, written);
    };
}

// Writes the object's choice at the selected position over a value that is another of its choices.
void WriteOtherChoice(MCObjectHandle object, VWRecordObj& record, const TXString& name, size_t selected) {
    const TXStringArray choices = VWFC::VWObjects::VWParametricObj(object).GetParamChoices(name);
    const TXString value = record.GetParamString(name);
    const size_t stored = choices.Find(value);
    if (selected >= choices.GetSize() || value.IsEmpty() || stored == TXStringArray::npos ||
        stored == selected)
        return;
    record.SetParamString(name, choices.GetAt(selected));
}

} // namespace

void AOE_EditDialog::OnDefaultButtonEvent() {
    fRefused = false;
    ForEachVisibleField(&AOE_EditDialog::CheckData);
    if (fRefused) {
        SetDialogClose(false);
        return;
    }
    ForEachVisibleField(&AOE_EditDialog::SaveData);
    RegenerateObjects();
    VWDialog::OnDefaultButtonEvent();
}

// Only a number OK writes is checked: a field left alone keeps what the objects hold.
void AOE_EditDialog::CheckData(size_t record, size_t field) {
    const fRecord& checkedRecord = fRecords[record];
    const fField& checked = fFields[record][field];
    const VWFC::VWUI::VWControl* control = CurrentControl(checked.style);
    const VWFC::PluginSupport::ParameterLimit* limit =
        VWFC::PluginSupport::LimitOf(checkedRecord.name, checked.name);
    if (fRefused || !limit || !control || !control->IsEnabled() || TextAsLoaded(control->GetControlID()))
        return;
    const TXString label = fLabels.Current()->GetText();
    switch (ControlKindOf(checked.style)) {
    case EControlKind::Integer:
        if (const std::optional<int32_t> typed = NumberIn<int32_t>(*fIntegers.Current()))
            fRefused =
                VWFC::PluginSupport::RefuseFieldOutsideLimits(label, *typed, limit->least, limit->greatest);
        break;
    case EControlKind::Real: {
        const auto unit = UnitOf(checkedRecord, checked);
        fRefused = !VWFC::PluginSupport::CheckedFieldNumber(
            *fReals.Current(), label, *limit,
            {[&](double stored) { return fUnits.Shown(unit, stored); }, fUnits.Mark(unit)});
        break;
    }
    default:
        break;
    }
}

void AOE_EditDialog::SaveData(size_t record, size_t field) {
    const fField& saved = fFields[record][field];
    const VWFC::VWUI::VWControl* control = CurrentControl(saved.style);
    if (!control)
        return;
    const FieldWriter write = control->IsEnabled() ? Writer(fRecords[record], saved) : FieldWriter();
    for (MCObjectHandle object : fObjects) {
        fUndo.AddBothSwapObject(object);
        VWRecordObj values(object, fRecords[record].name, false);
        if (write && values.HasParams())
            write(object, values);
    }
}

std::optional<double> AOE_EditDialog::StoredReal(const fRecord& record, const fField& field) const {
    const VWFC::VWUI::VWEditRealCtrl& control = *fReals.Current();
    if (const auto first = fFirstValues.find(control.GetControlID());
        first != fFirstValues.end() && TextAsLoaded(control.GetControlID()))
        return first->second;
    const std::optional<double> typed = NumberIn<double>(control);
    return typed ? std::optional(fUnits.Stored(UnitOf(record, field), *typed)) : std::nullopt;
}

AOE_EditDialog::FieldWriter AOE_EditDialog::Writer(const fRecord& record, const fField& field) const {
    const TXString& name = field.name;
    const VWFC::VWUI::VWControl* control = CurrentControl(field.style);
    if (control && LeftAlone(control->GetControlID()))
        return {};
    switch (ControlKindOf(field.style)) {
    case EControlKind::Integer:
        return WriteWhereDiffering(name, NumberIn<int32_t>(*fIntegers.Current()));
    case EControlKind::Boolean: {
        const int32_t state = fBooleans.Current()->GetThreeState();
        return WriteWhereDiffering(name, state == 2 ? std::nullopt : std::optional(state == 1));
    }
    case EControlKind::Real:
        return WriteWhereDiffering(name, StoredReal(record, field));
    case EControlKind::Text:
        return WriteWhereDiffering(name, std::optional(fTexts.Current()->GetText()));
    case EControlKind::Class: {
        const TXString chosen = fClasses.Current()->GetSelectedItemText();
        return WriteWhereDiffering(name, chosen.IsEmpty() ? std::nullopt : std::optional(chosen));
    }
    case EControlKind::PullDown: {
        const int32_t selected = fPullDowns.Current()->GetSelectedIndex();
        if (selected < 0)
            return {};
        if (field.style == FieldStyle::kRadio)
            return WriteWhereDiffering(name, std::optional(TXString::ToStringInt(selected)));
        return [name, selected](MCObjectHandle object, VWRecordObj& record) {
            WriteOtherChoice(object, record, name, size_t(selected));
        };
    }
    case EControlKind::None:
        break;
    }
    return {};
}

void AOE_EditDialog::RegenerateObjects() {
    RegenerationProgress progress(fObjects.size());
    for (size_t i = 0; i < fObjects.size(); ++i) {
        progress.Show(i + 1);
        VWFC::VWObjects::VWObject(fObjects[i]).ResetObject();
    }
}

} // namespace Zeruzid
