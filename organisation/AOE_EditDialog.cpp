// The record field editor's ids, controls and layout, its passes over the visible fields and Unlock.

#include "organisation/AOE_EditDialog.h"

#include "frame/DialogLayoutSteps.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"

namespace Zeruzid {

using VWFC::VWUI::VWControl;

namespace {

constexpr const char* kEditTable = "OrganisationObjects";
constexpr int16_t kEditWidth = VWFC::VWUI::kEditorFieldWidth;
// A text field whose name holds "#" after its first character takes several lines.
constexpr int16_t kEditWideWidth = 50;
constexpr int16_t kEditWideLines = 3;

bool IsMultiLineText(const fField& field) {
    return field.style == FieldStyle::kText && field.name.Find("#", 1) != TXString::npos;
}

// Picks the edit format among the styles that ControlKindOf counts as reals; areas and volumes
// have no case of their own and get the plain real format.
EEditControlType EditKindOf(int32_t style) {
    switch (style) {
    case FieldStyle::kAngle:
        return kEditControlAngle;
    case FieldStyle::kCoordinateX:
        return kEditControlCoordinateX;
    case FieldStyle::kCoordinateY:
        return kEditControlCoordinateY;
    default:
        return kEditControlReal;
    }
}

// The help of a control: the table's text with "%d" standing for the field's name.
TXString EditHelpText(const char* key, const fField& field) {
    TXString help = TXResStr(kEditTable, key);
    help.Replace("%d", DisplayedFieldName(field.name, field.localizedName));
    return help;
}

template <class Control> void AddControl(std::vector<std::unique_ptr<Control>>& controls, TControlID id) {
    controls.push_back(std::make_unique<Control>(id));
}

} // namespace

AOE_EditDialog::AOE_EditDialog() = default;

AOE_EditDialog::~AOE_EditDialog() = default;

// Must run before CreateDialogLayout, which sizes the control lists from these copies. Replacing
// the fields later would leave the counters pairing controls with the wrong fields.
void AOE_EditDialog::SetData(const std::vector<fRecord>& records, const std::vector<fFieldList>& fields) {
    fRecords = records;
    fFields = fields;
}

AOE_EditDialog::EControlKind AOE_EditDialog::ControlKindOf(int32_t style) {
    switch (style) {
    case FieldStyle::kInteger:
        return EControlKind::Integer;
    case FieldStyle::kBoolean:
        return EControlKind::Boolean;
    case FieldStyle::kText:
    case FieldStyle::kStaticText:
        return EControlKind::Text;
    case FieldStyle::kPopup:
    case FieldStyle::kRadio:
        return EControlKind::PullDown;
    case FieldStyle::kClassesPopup:
        return EControlKind::Class;
    default:
        // The reals and the measures: coordinates, angles, areas and volumes.
        return FieldStyle::IsNumeric(EFieldStyle(style)) ? EControlKind::Real : EControlKind::None;
    }
}

// Each kind's list has its own control type, so the visitor is a generic lambda instantiated for
// every list, though only the one matching the kind is visited. Self is deduced as const or not,
// which lets CurrentControl share this switch with the passes that change the lists. The body
// stands in this source file, so only code here can call it.
template <class Self, class Visit>
void AOE_EditDialog::ForKindList(Self& self, EControlKind kind, Visit visit) {
    switch (kind) {
    case EControlKind::Integer:
        visit(self.fIntegers);
        break;
    case EControlKind::Boolean:
        visit(self.fBooleans);
        break;
    case EControlKind::Real:
        visit(self.fReals);
        break;
    case EControlKind::Text:
        visit(self.fTexts);
        break;
    case EControlKind::PullDown:
        visit(self.fPullDowns);
        break;
    case EControlKind::Class:
        visit(self.fClasses);
        break;
    case EControlKind::None:
        break;
    }
}

bool AOE_EditDialog::HasVisibleField(size_t record) const {
    return std::ranges::any_of(fFields[record], &fField::visible);
}

// Clears the lists first, so a second call starts over instead of appending. With two visible
// fields in the first record, its page gets 5, the labels and controls 6 to 9, and the next
// record's page 10.
void AOE_EditDialog::DefineControls() {
    fPages.controls.clear();
    fLabels.controls.clear();
    for (const EControlKind kind : kKindsWithControls)
        ForKindList(*this, kind, [](auto& list) { list.controls.clear(); });
    TControlID id = kUnlock;
    for (size_t r = 0; r < RecordCount(); ++r) {
        if (!HasFields(r))
            continue;
        fRecords[r].paneID = ++id;
        // Added even when none of the record's fields is visible: ForEachVisibleField advances the
        // page counter for each record with fields, so leaving this entry out would shift every
        // later page.
        AddControl(fPages.controls, id);
        for (fField& field : fFields[r]) {
            if (!field.visible)
                continue;
            AddControl(fLabels.controls, ++id);
            // Set for a style without a control too; the id is then used up, but no list gets an
            // entry.
            field.controlID = ++id;
            DefineCustomControl(field, id);
        }
    }
}

void AOE_EditDialog::DefineCustomControl(const fField& field, TControlID id) {
    ForKindList(*this, ControlKindOf(field.style), [id](auto& list) { AddControl(list.controls, id); });
}

void AOE_EditDialog::IncrementControlCounter(int32_t style) {
    ForKindList(*this, ControlKindOf(style), [](auto& list) { ++list.counter; });
}

void AOE_EditDialog::ResetControlCounters() {
    fPages.counter = 0;
    fLabels.counter = 0;
    for (const EControlKind kind : kKindsWithControls)
        ForKindList(*this, kind, [](auto& list) { list.counter = 0; });
}

// Gives the control as its common base, for steps that need no kind-specific call. The counters
// must stand at the field, so it is meaningful only inside a ForEachVisibleField pass.
VWControl* AOE_EditDialog::CurrentControl(int32_t style) const {
    VWControl* current = nullptr;
    ForKindList(*this, ControlKindOf(style), [&](const auto& list) { current = list.Current(); });
    return current;
}

// The step runs before the counters advance, so Current() in it gives the field's own label and
// control. For visible fields integer, text, integer, the third step sees the label counter at 2
// and the integer counter at 1.
void AOE_EditDialog::ForEachVisibleField(FieldStep step) {
    ResetControlCounters();
    for (size_t r = 0; r < RecordCount(); ++r) {
        if (!HasFields(r))
            continue;
        for (size_t f = 0; f < fFields[r].size(); ++f) {
            if (!fFields[r][f].visible)
                continue;
            (this->*step)(r, f);
            ++fLabels.counter;
            IncrementControlCounter(fFields[r][f].style);
        }
        ++fPages.counter;
    }
}

bool AOE_EditDialog::CreateDialogLayout() {
    // The control objects must exist before CreatePages and the field pass, which look them up by
    // position.
    DefineControls();
    if (!VWFC::VWUI::CreateEditorDialog(*this, TXResStr(kEditTable, "AEDialog_Title"), false) ||
        !fTabs.CreateControl(this) || !AddFirstGroupControl(&fTabs) ||
        !fUnlock.CreateControl(this, TXResStr(kEditTable, "AEDialog_Btn_Unlock")) ||
        !AddBelowControl(&fTabs, &fUnlock) || !CreatePages())
        return false;
    fUnlock.SetHelpText(TXResStr(kEditTable, "AEDialog_Btn_Unlock_Help"));
    // Follows CreatePages because the first label of a page is placed into its pane. A field that
    // fails here does not fail the layout.
    ForEachVisibleField(&AOE_EditDialog::CreateCustomControl);
    AddEventHandler(kUnlock, [this](TControlID control, VWFC::VWUI::VWDialogEventArgs& args) {
        PB_Events(control, args);
    });
    return true;
}

bool AOE_EditDialog::CreatePages() {
    // Counts only records with fields, as fPages does: if record 0 has none, record 1 uses the
    // pane at index 0.
    size_t page = 0;
    for (size_t r = 0; r < RecordCount(); ++r) {
        if (!HasFields(r))
            continue;
        VWFC::VWUI::VWTabPaneCtrl& pane = *fPages.controls[page++];
        if (HasVisibleField(r) &&
            (!pane.CreateControl(this, fRecords[r].name) || !AddTabPaneControl(&fTabs, &pane)))
            return false;
    }
    return true;
}

void AOE_EditDialog::CreateCustomControl(size_t record, size_t field) {
    const fField& shown = fFields[record][field];
    VWFC::VWUI::VWStaticTextCtrl& label = *fLabels.Current();
    // The first visible field's label opens the page's group; each later one goes below the label
    // before it, so the counter is at least 1 where 1 is subtracted from it.
    const bool firstOfPage =
        std::ranges::none_of(fFields[record].begin(), fFields[record].begin() + field, &fField::visible);
    const TXString name = DisplayedFieldName(shown.name, shown.localizedName);
    const TXString mark = ControlKindOf(shown.style) == EControlKind::Real
                              ? fUnits.Mark(UnitOf(fRecords[record], shown))
                              : TXString();
    if (!label.CreateControl(this, mark.IsEmpty() ? name : VWFC::VWUI::MarkedLabel(name, mark), kEditWidth) ||
        !(firstOfPage ? AddFirstGroupControl(fPages.Current(), &label)
                      : AddBelowControl(fLabels.controls[fLabels.counter - 1].get(), &label)))
        return;
    // Looked up after the label is placed, so a style without a control still keeps its row.
    VWControl* control = CurrentControl(shown.style);
    if (!control)
        return;
    bool created = false;
    const char* help = "AEDialog_Control_Help";
    switch (ControlKindOf(shown.style)) {
    case EControlKind::Integer:
        created = fIntegers.Current()->CreateControl(this, 0, kEditWidth);
        break;
    case EControlKind::Boolean:
        created = fBooleans.Current()->CreateControl(this, "", true);
        break;
    case EControlKind::Real:
        created = fReals.Current()->CreateControl(this, 0, kEditWidth, EditKindOf(shown.style));
        break;
    case EControlKind::Text:
        created = IsMultiLineText(shown)
                      ? fTexts.Current()->CreateControl(this, "", kEditWideWidth, kEditWideLines)
                      : fTexts.Current()->CreateControl(this, "", kEditWidth);
        break;
    case EControlKind::PullDown:
        created = fPullDowns.Current()->CreateControl(this, kEditWidth);
        help = "AEDialog_PDControl_Help";
        break;
    case EControlKind::Class:
        created = fClasses.Current()->CreateControl(this, kEditWidth, true);
        help = "AEDialog_PDControl_Help";
        break;
    case EControlKind::None:
        break;
    }
    if (created && AddRightControl(&label, control))
        control->SetHelpText(EditHelpText(help, shown));
}

void AOE_EditDialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // Reset before the loading pass, because Lock shows the button again during it; hiding it
    // afterwards would leave locked fields with no way to free them.
    fUnlock.Enable(false);
    fUnlock.Show(false);
    fLoadedTexts.clear();
    fFirstValues.clear();
    fLockedAtLoad.clear();
    ForEachVisibleField(&AOE_EditDialog::SetCustomControl);
    // Reads the texts back after loading, so that a later comparison sets shown text against shown
    // text and a number displayed rounded does not pass for an edit.
    const auto keepTexts = [this](const auto& list) {
        for (const auto& control : list.controls)
            if (TXString text; gSDK->GetControlText(GetDialogID(), control->GetControlID(), text))
                fLoadedTexts[control->GetControlID()] = text;
    };
    keepTexts(fIntegers);
    keepTexts(fReals);
    keepTexts(fTexts);
}

// A control whose text was not kept, or cannot be read now, answers false and so counts as edited.
bool AOE_EditDialog::TextAsLoaded(TControlID control) const {
    TXString text;
    const auto loaded = fLoadedTexts.find(control);
    return loaded != fLoadedTexts.end() && gSDK->GetControlText(GetDialogID(), control, text) &&
           text == loaded->second;
}

// A control locked at set-up is never left alone, even with its text unchanged, so that unlocking
// it can spread the shown value to the other objects.
bool AOE_EditDialog::LeftAlone(TControlID control) const {
    return TextAsLoaded(control) && !fLockedAtLoad.contains(control);
}

void AOE_EditDialog::Lock(VWControl& control) {
    // Unlocking does not remove this entry; it lasts until the next set-up, which is how LeftAlone
    // still knows the values differed.
    fLockedAtLoad.insert(control.GetControlID());
    control.Enable(false);
    fUnlock.Enable(true);
    fUnlock.Show(true);
}

void AOE_EditDialog::PB_Events(TControlID control, VWFC::VWUI::VWDialogEventArgs&) {
    if (control == kUnlock)
        ForEachVisibleField(&AOE_EditDialog::UnlockControl);
}

// A pop-up is disabled at set-up only when it has no items, since differing values give it a "..."
// item instead; enabling it would offer nothing to choose.
void AOE_EditDialog::UnlockControl(size_t record, size_t field) {
    const int32_t style = fFields[record][field].style;
    VWControl* control = CurrentControl(style);
    if (!control || control->IsEnabled() || style == FieldStyle::kPopup)
        return;
    // A radio's pull-down may be disabled for differing values or for lack of items; only the
    // first can be freed.
    if (style == FieldStyle::kRadio && fPullDowns.Current()->GetItemCount() == 0)
        return;
    control->Enable(true);
}

} // namespace Zeruzid
