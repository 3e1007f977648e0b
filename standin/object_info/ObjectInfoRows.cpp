/*
 * Makes and finds the rows of one object type. Both public ways of adding go through Add, then
 * hand out the record inside the row, so what a provider writes there changes the row directly.
 * Rows are held by pointer, so those records stay in place when more rows are added, until Clear
 * destroys them.
 */
#include "standin/object_info/ObjectInfoRows.h"

#include "host/FieldStyles.h"
#include "standin/document/Document.h"
#include "standin/document/FieldChoices.h"

namespace Standin {

namespace {

EWidgetType OwnRowType(const FieldDefinition& field) {
    // Tested first, so a boolean field that also has choices still gets a check box.
    if (field.style == FieldStyle::kBoolean)
        return kWidgetCheckBox;
    return field.style == FieldStyle::kPopup || field.choices.GetSize() > 0 ? kWidgetPopUp : kWidgetEditText;
}

} // namespace

ObjectInfoRow* ObjectInfoRows::Find(int32_t widgetID) const {
    for (const auto& row : fRows)
        if (row->Record().fWidgetID == widgetID)
            return row.get();
    return nullptr;
}

ObjectInfoRow* ObjectInfoRows::Add(int32_t widgetID, EWidgetType type, const TXString& label,
                                   const TXString& parameter) {
    // A repeated id gives null and leaves the earlier row untouched.
    if (Find(widgetID))
        return nullptr;
    fRows.push_back(std::make_unique<ObjectInfoRow>(fNumbers, widgetID, type, label, parameter));
    return fRows.back().get();
}

SShapePaneWidget* ObjectInfoRows::AddWidget(int32_t widgetID, EWidgetType type, const TXString& label) {
    ObjectInfoRow* row = Add(widgetID, type, label, {});
    return row ? &row->Record() : nullptr;
}

SShapePaneWidget* ObjectInfoRows::AddParamWidget(int32_t widgetID, const TXString& paramName,
                                                 const EWidgetType* type, const TXString* label) {
    // Without a format the index is -1, which takes the same path as an unknown name.
    const int16_t index = fFormat ? Document::FieldIndex(fFormat, paramName) : int16_t(-1);
    const FieldDefinition* field = index >= 0 ? Document::Field(fFormat, index) : nullptr;
    if (!field) {
        ObjectInfoRow* row = Add(widgetID, type ? *type : kWidgetEditText, label ? *label : paramName, {});
        if (!row)
            return nullptr;
        row->SetForMissingParameter();
        return &row->Record();
    }

    const TXString ownLabel = field->localizedLabel.IsEmpty() ? field->name : field->localizedLabel;
    // The field's own name is kept, not the caller's spelling, which may differ in letter case.
    ObjectInfoRow* row =
        Add(widgetID, type ? *type : OwnRowType(*field), label ? *label : ownLabel, field->name);
    if (!row)
        return nullptr;
    // Stored from 1, since IsBound takes 0 as unbound: field 0 becomes 1.
    row->Record().fParamIndex = index + 1;
    row->SetParameterStyle(field->style);
    // The row's final type decides, so a caller's type that is no pop-up leaves the field's
    // choices out.
    if (row->Record().fType == kWidgetPopUp)
        for (size_t choice = 0; choice < field->choices.GetSize(); ++choice)
            row->AddChoice(field->choices.GetAt(choice), ChoiceText(*field, choice));
    return &row->Record();
}

SShapePaneWidget* ObjectInfoRows::GetWidgetByID(int32_t widgetID) {
    ObjectInfoRow* row = Find(widgetID);
    return row ? &row->Record() : nullptr;
}

} // namespace Standin
