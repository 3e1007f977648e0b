// The record field editor's set-up: each control shows the value the chosen objects share.
//
// The chosen objects are walked in order; an object without the field's record is skipped. The object at
// position 0 sets the control (when it lacks the record the control keeps its empty value), every later one
// is compared with what the control shows, and the first that differs ends the walk:
//   integers, reals, texts and classes lock the control (disabled, Unlock shown); reals show the value in
//   the field's unit and compare it as stored with the first object's (with the value read back from the
//   control while the object at position 0 lacks the record), classes the chosen class's name; a class
//   pop-up without the value chosen shows an empty name;
//   booleans show the check box's mixed state;
//   pop-ups list the localized choices of the plug-in object at position 0 (a choice with an empty
//   localized text shows as itself) with the stored value's choice selected, and an object whose value
//   is not the selected choice appends "..." and selects it;
//   radios list the same and select the item at the stored whole number (a text that is no whole number,
//   or one outside the items, selects nothing); an object whose whole number is not the selected position
//   locks the pull-down.
// A pull-down without items is disabled and the walk ends. While no item is selected, any later object
// counts as differing.

#include "host/FieldStyles.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordObj.h"
#include "organisation/AOE_EditDialog.h"
#include "organisation/AOE_EditFieldValues.h"

#include <optional>

namespace Zeruzid {

using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWRecordObj;

namespace {

// The item a pop-up appends when the objects hold different choices.
constexpr const char* kEditMixedItem = "...";

// Walks the chosen objects that carry the record: the one at position 0 goes to `first`, each later one to
// `later`; either ends the walk by answering true.
template <class First, class Later>
void WalkObjects(const std::vector<MCObjectHandle>& objects, const TXString& recordName, First first,
                 Later later) {
    for (size_t i = 0; i < objects.size(); ++i) {
        const VWRecordObj record(objects[i], recordName, false);
        if (!record.HasParams())
            continue;
        if (i == 0 ? first(objects[i], record) : later(record))
            return;
    }
}

// How a control shows a value, and what it shows.
void ShowValue(VWFC::VWUI::VWEditIntegerCtrl& control, int32_t value) {
    control.SetValue(value);
}
void ShowValue(VWFC::VWUI::VWCheckButtonCtrl& control, bool value) {
    control.SetThreeState(value ? 1 : 0);
}
void ShowValue(VWFC::VWUI::VWEditTextCtrl& control, const TXString& value) {
    control.SetText(value);
}
void ShowValue(VWFC::VWUI::VWClassPullDownMenuCtrl& control, const TXString& value) {
    control.SelectItem(value);
}
int32_t ShownValue(const VWFC::VWUI::VWEditIntegerCtrl& control) {
    return NumberIn<int32_t>(control).value_or(0);
}
bool ShownValue(const VWFC::VWUI::VWCheckButtonCtrl& control) {
    return control.GetThreeState() == 1;
}
double ShownValue(const VWFC::VWUI::VWEditRealCtrl& control) {
    return NumberIn<double>(control).value_or(0);
}
TXString ShownValue(const VWFC::VWUI::VWEditTextCtrl& control) {
    return control.GetText();
}
TXString ShownValue(const VWFC::VWUI::VWClassPullDownMenuCtrl& control) {
    return control.GetSelectedItemText();
}

// Shows the field's value of the object at position 0 in the control and answers whether a later object's
// value differs from the one the control shows.
template <class Value, class Control>
bool ShowFirstFindDiffering(Control& control, const std::vector<MCObjectHandle>& objects,
                            const fRecord& record, const fField& field) {
    bool differs = false;
    WalkObjects(
        objects, record.name,
        [&](MCObjectHandle, const VWRecordObj& values) {
            ShowValue(control, ReadField<Value>(values, field.name));
            return false;
        },
        [&](const VWRecordObj& values) {
            return differs = ReadField<Value>(values, field.name) != ShownValue(control);
        });
    return differs;
}

// The position a radio field's text names: a whole number, none for any other text.
std::optional<int32_t> RadioPosition(const TXString& value) {
    return value.IsInteger() ? std::optional(value.atoi()) : std::nullopt;
}

} // namespace

void AOE_EditDialog::SetCustomControl(size_t record, size_t field) {
    const fRecord& shownRecord = fRecords[record];
    const fField& shown = fFields[record][field];
    if (!CurrentControl(shown.style))
        return;
    switch (ControlKindOf(shown.style)) {
    case EControlKind::Integer:
        LoadLocking<int32_t>(*fIntegers.Current(), shownRecord, shown);
        break;
    case EControlKind::Boolean:
        if (ShowFirstFindDiffering<bool>(*fBooleans.Current(), fObjects, shownRecord, shown))
            fBooleans.Current()->SetThreeState(2);
        break;
    case EControlKind::Real:
        LoadReal(shownRecord, shown);
        break;
    case EControlKind::Text:
        LoadLocking<TXString>(*fTexts.Current(), shownRecord, shown);
        break;
    case EControlKind::PullDown:
        LoadPullDown(shownRecord, shown);
        break;
    case EControlKind::Class:
        LoadLocking<TXString>(*fClasses.Current(), shownRecord, shown);
        break;
    case EControlKind::None:
        break;
    }
}

template <class Value, class Control>
void AOE_EditDialog::LoadLocking(Control& control, const fRecord& record, const fField& field) {
    if (ShowFirstFindDiffering<Value>(control, fObjects, record, field))
        Lock(control);
}

// A number compared as stored: one that the field shows rounded is not taken for another's.
void AOE_EditDialog::LoadReal(const fRecord& record, const fField& field) {
    VWFC::VWUI::VWEditRealCtrl& control = *fReals.Current();
    const auto unit = UnitOf(record, field);
    std::optional<double> first;
    bool differs = false;
    WalkObjects(
        fObjects, record.name,
        [&](MCObjectHandle, const VWRecordObj& values) {
            first = ReadField<double>(values, field.name);
            fFirstValues[control.GetControlID()] = *first;
            control.SetValue(fUnits.Shown(unit, *first));
            return false;
        },
        [&](const VWRecordObj& values) {
            const double stored = ReadField<double>(values, field.name);
            return differs = first ? stored != *first : fUnits.Shown(unit, stored) != ShownValue(control);
        });
    if (differs)
        Lock(control);
}

void AOE_EditDialog::LoadPullDown(const fRecord& record, const fField& field) {
    PullDown& pullDown = *fPullDowns.Current();
    const bool radio = field.style == FieldStyle::kRadio;
    // The item a stored value selects: a pop-up's non-empty choice, a radio's position among the items.
    const auto itemOf = [&](const TXString& value) -> std::optional<size_t> {
        if (radio) {
            const std::optional<int32_t> position = RadioPosition(value);
            if (position && *position >= 0 && size_t(*position) < pullDown.choices.size())
                return size_t(*position);
            return std::nullopt;
        }
        const auto chosen = std::ranges::find(pullDown.choices, value);
        if (value.IsEmpty() || chosen == pullDown.choices.end())
            return std::nullopt;
        return size_t(chosen - pullDown.choices.begin());
    };
    WalkObjects(
        fObjects, record.name,
        [&](MCObjectHandle object, const VWRecordObj& values) {
            FillChoices(pullDown, object, field.name);
            if (const std::optional<size_t> item = itemOf(values.GetParamString(field.name)))
                pullDown.SelectItem(int32_t(*item));
            return pullDown.choices.empty();
        },
        [&](const VWRecordObj& values) {
            if (pullDown.choices.empty())
                return true;
            const int32_t selected = pullDown.GetSelectedIndex();
            if (selected >= 0 && itemOf(values.GetParamString(field.name)) == size_t(selected))
                return false;
            if (radio)
                Lock(pullDown);
            else
                pullDown.SelectItem(pullDown.AddItem(kEditMixedItem));
            return true;
        });
    if (pullDown.choices.empty())
        pullDown.Enable(false);
}

void AOE_EditDialog::FillChoices(PullDown& pullDown, MCObjectHandle object, const TXString& name) {
    if (!VWParametricObj::IsParametricObject(object))
        return;
    const VWParametricObj plugin(object);
    const TXStringArray choices = plugin.GetParamChoices(name);
    const TXStringArray localized = plugin.GetParamLocalizedChoices(name);
    for (size_t i = 0; i < choices.GetSize(); ++i) {
        const TXString shown = i < localized.GetSize() ? localized.GetAt(i) : TXString();
        pullDown.AddItem(shown.IsEmpty() ? choices.GetAt(i) : shown);
        pullDown.choices.push_back(choices.GetAt(i));
    }
}

} // namespace Zeruzid
