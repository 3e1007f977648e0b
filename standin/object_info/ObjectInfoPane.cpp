/*
 * Shows the parameters of one parametric object, or the defaults of its type, as rows and carries
 * edits of a row back to the parameter record. Each type's rows and optional provider are made on
 * first use and kept until Stop; the shown object, its pane and the settings mode are the state
 * that the methods share. Showing runs through PaneOf, Activate and Refresh. An edit passes
 * EditableRow, then Change, which wraps it in an undo event, asks the provider, stores the value
 * and refreshes the rows. At each step the provider comes first, and the plain parameter handling
 * covers what it leaves.
 */
#include "standin/object_info/ObjectInfoPane.h"

#include "host/FieldStyles.h"
#include "standin/application/Application.h"

#include <utility>

namespace Standin {

using VazavaZerev::Extension::IID_ProviderShapePane;
using VazavaZerev::Extension::IProviderShapePane;
using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;

namespace {

// The length is tested first, so that both characters exist when they are read.
bool IsInternal(const TXString& parameter) {
    return parameter.GetLength() >= 2 && parameter.GetAt(0) == '_' && parameter.GetAt(1) == '_';
}

// Types not listed take text. Pop-ups, check boxes and buttons are changed through Choose, Tick
// and Press instead.
bool TakesText(EWidgetType type) {
    switch (type) {
    case kWidgetCheckBox:
    case kWidgetPopUp:
    case kWidgetButton:
    case kWidgetStaticText:
    case kWidgetStaticTextParam:
    case kWidgetDivider:
    case kWidgetButtonSelector:
        return false;
    default:
        return true;
    }
}

// The selected objects of the object's container: how many, and whether one lies before or after it.
struct SelectionAround {
    // Includes the object itself when it is selected.
    size_t count = 0;
    bool before = false;
    bool after = false;
};

// Walks the container's members once, with the object as the divide. For members A, B, C with A
// and C selected, B gets a count of 2 with both before and after set. An object without a
// container gets zeros.
SelectionAround SelectedAround(const HostObject* object) {
    SelectionAround around;
    bool passed = false;
    for (const HostObject* member = object->container ? object->container->firstMember : nullptr; member;
         member = member->next) {
        // Comes before the selection test, so that an object that is not selected still divides
        // the members.
        if (member == object)
            passed = true;
        if (!member->selected)
            continue;
        ++around.count;
        if (member != object)
            (passed ? around.after : around.before) = true;
    }
    return around;
}

} // namespace

ObjectInfoPane::TypePane* ObjectInfoPane::PaneOf(const TXString& universalName) {
    if (const auto known = fPanes.find(universalName); known != fPanes.end())
        return &known->second;
    // Once stopped no pane is built again, as nothing would release its provider.
    if (fStopped || !fApp.ParametricTypes().EnsureType(universalName))
        return nullptr;
    const HostObject* format = fApp.Doc().ParametricFormat(universalName);
    TypePane& pane = fPanes[universalName];
    pane.rows = std::make_unique<ObjectInfoRows>(fApp.SDK(), format);
    if (IExtensionParametric* extension = fApp.ParametricTypes().Find(universalName))
        if (IVWUnknown* provider = extension->QueryProvider(IID_ProviderShapePane)) {
            // The queried reference stays with the pane until Stop releases it; one that does not
            // offer the pane interface is given back at once.
            pane.provider = dynamic_cast<IProviderShapePane*>(provider);
            if (!pane.provider)
                provider->Release();
        }
    if (pane.provider) {
        // A provider lays out its own rows, so the default rows below are only for types without
        // one.
        VWFC::PluginSupport::CWidgetsEditProvider editor(*pane.rows);
        pane.provider->Init(editor);
        return &pane;
    }
    // Ids run on over the rows made, not over the fields: of the fields A, __B and C, A gets 1 and
    // C gets 2.
    int32_t id = 0;
    for (int16_t index = 0; const FieldDefinition* field = Document::Field(format, index); ++index)
        if (!IsInternal(field->name))
            pane.rows->AddParamWidget(++id, field->name, nullptr, nullptr);
    return &pane;
}

bool ObjectInfoPane::Show(HostObject* object) {
    // Hiding first lets the former provider deactivate, and leaves nothing shown when the checks
    // below fail.
    Hide();
    if (!object || object->kind != ObjectKinds::Parametric || !fApp.Doc().Contains(object))
        return false;
    TypePane* pane = PaneOf(object->universalName);
    if (!pane)
        return false;
    Activate(object, pane, false);
    return true;
}

bool ObjectInfoPane::ShowDefaults(const TXString& universalName) {
    Hide();
    TypePane* pane = PaneOf(universalName);
    if (!pane)
        return false;
    // The shown object is here the type's record format itself, whose field values are the
    // defaults.
    Activate(fApp.Doc().ParametricFormat(universalName), pane, true);
    return true;
}

void ObjectInfoPane::Activate(HostObject* object, TypePane* pane, bool settingsMode) {
    fShown = object;
    fPane = pane;
    fSettingsMode = settingsMode;
    fMarkedPoints.clear();
    if (pane->provider) {
        SShapePaneSelectionContext context;
        // In settings mode the context keeps its initial values, as there is no placed object or
        // selection to describe.
        if (!settingsMode) {
            context.fMultipleSelection = SelectedAround(object).count > 1;
            context.fHasObject = true;
        }
        pane->provider->Activate(object, context);
    }
    Refresh();
}

// Does nothing harmful when nothing is shown, so callers need not check first.
void ObjectInfoPane::Hide() {
    if (fPane && fPane->provider)
        fPane->provider->Deactivate();
    fShown = nullptr;
    fPane = nullptr;
    fSettingsMode = false;
}

void ObjectInfoPane::Stop() {
    // The shown provider must be deactivated before its reference is released below.
    Hide();
    fStopped = true;
    for (auto& [name, pane] : fPanes)
        if (pane.provider)
            pane.provider->Release();
    fPanes.clear();
}

HostObject* ObjectInfoPane::ParamRecord() const {
    return fSettingsMode ? fShown : Document::ParametricRecord(fShown);
}

// Panes are kept by type name, so an object's universal name and a parametric format's own name
// lead to the same rows. They are emptied for the caller to fill again, and the flag tells a
// running Refresh that this happened.
ObjectInfoRows* ObjectInfoPane::RecreateRows(const HostObject* object) {
    const bool format = object->kind == ObjectKinds::RecordFormat && object->format.parametric;
    if (object->kind != ObjectKinds::Parametric && !format)
        return nullptr;
    const auto pane = fPanes.find(format ? object->name : object->universalName);
    if (pane == fPanes.end())
        return nullptr;
    pane->second.rows->Clear();
    fRowsRemade = true;
    return pane->second.rows.get();
}

// Needs a shown pane. Reads every row anew, from the provider or else from the parameter record.
void ObjectInfoPane::Refresh() {
    if (fPane->provider) {
        // Cleared first, so that only rows remade during this update count. They have missed the
        // update that remade them and get a second one; there is no third.
        fRowsRemade = false;
        fPane->provider->Update(fPane->rows.get());
        if (std::exchange(fRowsRemade, false))
            fPane->provider->Update(fPane->rows.get());
    }
    // Runs after the provider's update, so that these rows end up hidden whatever it set.
    for (const auto& row : fPane->rows->All())
        if (row->ForMissingParameter())
            row->Record().fVisible = false;
    HostObject* record = ParamRecord();
    for (const auto& row : fPane->rows->All()) {
        // The leading true asks for the value to go into the row; Store passes false for the way
        // back.
        SShapePaneWidgetTransferValue request{true, fShown, record, row.get(), 0, row->Record().fWidgetID};
        if (fPane->provider && fPane->provider->TransferValue(request))
            continue;
        if (!row->IsBound())
            continue;
        // Parameter indexes count from 1 and fields from 0, so parameter 1 reads field 0.
        row->SetText(0, Document::FieldValue(record, int16_t(row->Record().fParamIndex - 1)).value_or(""));
        if (row->Record().fType == kWidgetCheckBox) // a box shows ticked or not, however the field spells it
            row->SetBool(0, row->GetBool(0));
    }
}

// The counterpart of Refresh: the provider may take the value, a row bound to no parameter has
// nothing to store, and otherwise the field is set. False only when the field refuses the value,
// with the reason in fRefusal.
bool ObjectInfoPane::Store(ObjectInfoRow& row) {
    HostObject* record = ParamRecord();
    SShapePaneWidgetTransferValue request{false, fShown, record, &row, 0, row.Record().fWidgetID};
    if (fPane->provider && fPane->provider->TransferValue(request))
        return true;
    if (!row.IsBound())
        return true;
    const int16_t field = int16_t(row.Record().fParamIndex - 1);
    if (fApp.SDK().SetFieldValue(record, field, row.GetText(0)))
        return true;
    const FieldDefinition* definition = Document::Field(record, field);
    fRefusal = "\"" + row.GetText(0) + "\" is not " +
               TXString(Document::StyleHolds(definition ? definition->style : EFieldStyle(-1)));
    return false;
}

std::vector<const ObjectInfoRow*> ObjectInfoPane::Rows() const {
    std::vector<const ObjectInfoRow*> rows;
    if (fPane)
        for (const auto& row : fPane->rows->All())
            rows.push_back(row.get());
    return rows;
}

const ObjectInfoRow* ObjectInfoPane::Row(int32_t widgetID) const {
    return fPane ? fPane->rows->Find(widgetID) : nullptr;
}

// The first visible row with the label wins; failing that, the first hidden one, so that a caller
// can tell a hidden row from a missing one.
const ObjectInfoRow* ObjectInfoPane::RowLabelled(const TXString& label) const {
    const ObjectInfoRow* hidden = nullptr;
    for (const ObjectInfoRow* row : Rows())
        if (row->Record().fLabel.EqualNoCase(label)) {
            if (row->Record().fVisible)
                return row;
            hidden = hidden ? hidden : row;
        }
    return hidden;
}

// The gate for every edit: the shown object may have left the document since it was shown, and a
// hidden, disabled or read-only row is not changed.
ObjectInfoRow* ObjectInfoPane::EditableRow(int32_t widgetID) const {
    if (!fPane || !fApp.Doc().Contains(fShown))
        return nullptr;
    ObjectInfoRow* row = fPane->rows->Find(widgetID);
    if (!row || !row->Record().fVisible || !row->Record().fEnabled || row->Record().fReadOnly)
        return nullptr;
    return row;
}

bool ObjectInfoPane::TypeText(int32_t widgetID, const TXString& text) {
    ObjectInfoRow* row = EditableRow(widgetID);
    if (!row || !TakesText(row->Record().fType))
        return false;
    const std::optional<TXString> value = ValueTyped(*row, text);
    // A text that is refused here never opens an undo event.
    return value && Change(*row, *value, 0);
}

// A measure typed with its unit mark into a row that holds that measure (of a style of it, or filled with
// it by the provider) reaches the pane and the parameter as the plain number. A row bound to a parameter
// takes any other text, which the parameter then refuses, keeping its value; a row of a number bound to
// none takes only a value of its kind, as nothing else would check the text before the provider reads it.
// A blank text passes, for the change to keep the value there is.
std::optional<TXString> ObjectInfoPane::ValueTyped(const ObjectInfoRow& row, const TXString& text) {
    fRefusal.Clear();
    TXString typed = text;
    typed.Trim();
    const EFieldStyle style = row.ValueStyle();
    // For such a row "abc" ends as a refusal, while a bound row passes it on to Store.
    const bool checked = !row.IsBound() && FieldStyle::IsNumeric(style) && !typed.IsEmpty();
    if (const std::optional<EMeasureKind> measure = row.Measure()) {
        const MeasureText read = fApp.SDK().ReadMeasure(text, *measure);
        if (read.value)
            return TVariableBlock(*read.value).GetTXString();
        // May be empty; a checked row then gets the general refusal below, and a bound row passes
        // its text on.
        fRefusal = read.refusal;
    } else if (checked && Document::FitsStyle(style, typed)) {
        return typed;
    }
    if (checked && fRefusal.IsEmpty())
        fRefusal = "\"" + typed + "\" is not " + TXString(Document::StyleHolds(style));
    if (!fRefusal.IsEmpty())
        return std::nullopt;
    return text;
}

bool ObjectInfoPane::Choose(int32_t widgetID, const TXString& keyOrText) {
    ObjectInfoRow* row = EditableRow(widgetID);
    if (!row || row->Record().fType != kWidgetPopUp)
        return false;
    const PaneChoice* choice = row->FindChoice(keyOrText);
    // The choice's key goes on, even when it was found by its text.
    return choice && Change(*row, TXString(choice->key), 0);
}

bool ObjectInfoPane::Tick(int32_t widgetID, bool checked) {
    ObjectInfoRow* row = EditableRow(widgetID);
    return row && row->Record().fType == kWidgetCheckBox && Change(*row, checked ? "TRUE" : "FALSE", 0);
}

bool ObjectInfoPane::Press(int32_t widgetID, int32_t partCode) {
    ObjectInfoRow* row = EditableRow(widgetID);
    if (!row || (row->Record().fType != kWidgetButton && row->Record().fType != kWidgetButtonSelector))
        return false;
    // The row's value stays as it is; the part code tells the provider what was pressed.
    return Change(*row, row->GetText(0), partCode);
}

// Whether the open event holds the shown object's former state and nothing else: no other record,
// nested event, created object, used reference number or changed selection. Needs an open undo
// event.
bool ObjectInfoPane::RecordedOnlyTheShownObject() const {
    const UndoEvent& event = fApp.Doc().Journal().OpenEvents().back();
    return fApp.Doc().Contains(fShown) && event.records.size() == 1 && event.nestedNames.empty() &&
           event.before.size() == 1 && event.created.empty() &&
           event.document->nextReferenceNumber == fApp.Doc().NextReferenceNumber() &&
           event.selections.empty();
}

// The former state is recorded before the row or the provider can change anything. The result
// follows fRefusal, not acceptance: a change turned down without a stated reason still returns
// true.
bool ObjectInfoPane::Change(ObjectInfoRow& row, const TXString& value, int32_t partCode) {
    Document& document = fApp.Doc();
    fRefusal.Clear();
    document.OpenUndoEvent();
    document.NameUndoEvent(row.Record().fLabel);
    document.RecordUndo(UndoRecordKind::BeforeSwap, fShown);
    const TXString former = row.GetText(0);
    // Serves twice: to tell the updates what changed, and to find out whether a refused edit left
    // the parameters alone.
    const std::vector<TXString> parametersBefore = UpdateSupports::ParameterValues(fShown);
    row.SetText(0, value);
    bool needsReset = !fSettingsMode;
    bool accepted = true;
    if (fPane->provider) {
        SShapePaneWidgetOnWidgetChange change;
        change.fWidgetID = row.Record().fWidgetID;
        change.fValue = &row;
        if (!fSettingsMode) {
            const SelectionAround around = SelectedAround(fShown);
            change.fForward = around.after;
            change.fBackward = around.before;
        }
        change.fPartCode = partCode;
        // Preset, so that fLastAnswer holds the default when the provider gives no answer.
        change.fAnswer = change.fDefaultAnswer;
        change.fMarker = this;
        fPane->provider->OnWidgetChange(change, needsReset, accepted);
        fLastAnswer = change.fAnswer;
    }
    // A blank text is no value of a number: the object (or the provider's row) keeps the one it has.
    TXString typed = value;
    if (FieldStyle::IsNumeric(row.ValueStyle()) && typed.Trim().IsEmpty())
        accepted = false;
    if (accepted)
        accepted = Store(row);
    // Blanks typed for a number skip Store and come here: the row gets its former text back, and
    // Change returns true as nothing was refused.
    if (!accepted)
        row.SetText(0, former);
    if (accepted && !fSettingsMode && document.Contains(fShown))
        fApp.ObjectUpdates().ParametersChanged(fShown, parametersBefore);
    // Asked again before each use, since the provider, the updates or the reset may have removed
    // the object.
    if (accepted && needsReset && !fSettingsMode && document.Contains(fShown))
        fApp.SDK().ResetObject(fShown);
    if (document.Contains(fShown))
        Refresh();
    else
        Hide();
    // A refused value that changed nothing leaves nothing to undo: its event, holding only the object as it
    // was, goes without taking an undo level.
    if (!accepted && RecordedOnlyTheShownObject() &&
        UpdateSupports::ParameterValues(fShown) == parametersBefore) {
        // Must come instead of EndUndoEvent, while the event is still open.
        document.UndoAndRemove();
        return fRefusal.IsEmpty();
    }
    // An object that is gone has no later state to record; the event is closed all the same.
    if (document.Contains(fShown))
        document.RecordUndo(UndoRecordKind::AfterSwap, fShown);
    document.EndUndoEvent();
    return fRefusal.IsEmpty();
}

} // namespace Standin
