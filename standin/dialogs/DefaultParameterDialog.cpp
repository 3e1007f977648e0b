/*
 * Shows one control per field of a format, filled from the field's default, and writes the values
 * back when the dialog is confirmed. Run builds the dialog and passes itself to the engine as the
 * event handler; the DefaultButton event then leads to Store while the controls still exist.
 * Building and storing reach a field's control through the same sum, kFirstParameterControl plus
 * the field's index, so the field list must keep its order and length during the run.
 */
#include "standin/dialogs/DefaultParameterDialog.h"

#include "host/FieldStyles.h"
#include "standin/application/Application.h"
#include "standin/document/FieldChoices.h"

#include <optional>

namespace Standin {

namespace {

bool IsTrue(const TXString& value) {
    return value.EqualNoCase("true") || value == "1";
}

// Compares with the stored choices, not with the texts the menu shows; -1 where the value is none
// of them.
int32_t ChoiceIndex(const FieldDefinition& field, const TXString& value) {
    for (size_t index = 0; index < field.choices.GetSize(); ++index)
        if (field.choices.GetAt(index) == value)
            return int32_t(index);
    return -1;
}

// The pointers AddControl returns are used unchecked, so the id must be positive and not yet taken
// in the dialog.
void AddParameterControl(Dialog& dialog, TControlID id, const FieldDefinition& field, const TXString& value) {
    const TXString label = field.localizedLabel.IsEmpty() ? field.name : field.localizedLabel;
    if (field.style == FieldStyle::kBoolean) {
        dialog.AddControl(ControlKind::CheckBox, id, label)->state = IsTrue(value) ? 1 : 0;
    } else if (field.style == FieldStyle::kPopup && field.choices.GetSize() > 0) {
        DialogControl* menu = dialog.AddControl(ControlKind::PullDownMenu, id, label);
        for (size_t index = 0; index < field.choices.GetSize(); ++index) {
            menu->choices.push_back(ChoiceText(field, index));
            // A value outside the choices gives index -1, so no flag is set and the menu starts
            // with nothing selected.
            menu->selected.push_back(int32_t(index) == ChoiceIndex(field, value));
        }
    } else if (field.style == FieldStyle::kStaticText) {
        dialog.AddControl(ControlKind::StaticText, id, label)->text = value;
    } else {
        dialog.AddControl(ControlKind::EditText, id, label)->text = value;
    }
}

// The value the control holds for the field; none when it cannot be changed or holds nothing valid.
std::optional<TXString> ControlValue(const DialogControl& control, const FieldDefinition& field) {
    switch (control.kind) {
    case ControlKind::CheckBox:
        return TXString(control.state == 1 ? "True" : "False");
    case ControlKind::PullDownMenu: {
        const int32_t chosen = control.SelectedChoice();
        if (chosen < 0 || size_t(chosen) >= field.choices.GetSize())
            return std::nullopt;
        // The stored choice goes back into the field, not the label from ChoiceText.
        return field.choices.GetAt(size_t(chosen));
    }
    case ControlKind::EditText:
        return control.text;
    default:
        return std::nullopt;
    }
}

} // namespace

bool DefaultParameterDialog::Run() {
    DialogEngine& dialogs = fApp.Dialogs();
    const int32_t id = dialogs.Create(DialogRecord::Kind::Dialog, fFormat->format.localizedName);
    Dialog* dialog = dialogs.Find(id);
    if (!dialog)
        return false;
    dialog->AddControl(ControlKind::DefaultButton, kDialogResult_OK, "OK");
    dialog->AddControl(ControlKind::CancelButton, kDialogResult_Cancel, "Cancel");
    const std::vector<FieldDefinition>& fields = fFormat->format.fields;
    for (size_t index = 0; index < fields.size(); ++index)
        AddParameterControl(*dialog, kFirstParameterControl + TControlID(index), fields[index],
                            fields[index].defaultValue);
    // The empty tag means that the engine neither restores nor saves a window placement for this
    // dialog.
    return dialogs.Run(id, this, TXString(), TXString(), TXString()) == kDialogResult_OK;
}

bool DefaultParameterDialog::HandleDialogEvent(int32_t dialog, SDialogEvent& event) {
    if (event.kind == SDialogEvent::Kind::DefaultButton)
        Store(dialog);
    return true;
}

void DefaultParameterDialog::Store(int32_t id) {
    const Dialog* dialog = fApp.Dialogs().Find(id);
    std::vector<FieldDefinition>& fields = fFormat->format.fields;
    for (size_t index = 0; dialog && index < fields.size(); ++index) {
        const DialogControl* control = dialog->Find(kFirstParameterControl + TControlID(index));
        const std::optional<TXString> value = control ? ControlValue(*control, fields[index]) : std::nullopt;
        // Booleans are compared by meaning: a default of "1" and a checked box's "True" are both
        // true, so the default keeps its spelling "1".
        const bool sameBoolean = fields[index].style == FieldStyle::kBoolean && value &&
                                 IsTrue(*value) == IsTrue(fields[index].defaultValue);
        // As the host keeps a value: text a field cannot hold leaves its default as it was.
        if (value && !sameBoolean)
            fApp.SDK().SetFieldValue(fFormat, int16_t(index), *value);
    }
}

} // namespace Standin
