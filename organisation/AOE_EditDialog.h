#pragma once
// The record field editor that the organisation objects dialog opens for the objects chosen in its object
// list: one tab page per record, one row per visible field (a label and a control chosen by the field's
// style). It shows the value the chosen objects share, locks a field whose values differ (Unlock frees every
// locked control), and on OK writes every changed value of an enabled control to each chosen object that
// carries the record, then regenerates every chosen object once, under the host's progress dialog when the
// host offers one. It opens no undo event of its own: each object is recorded in the event that is open,
// the organisation dialog's, before it is written.
//
// Ids: 3 the tab control, 4 Unlock; counting on from 4, each record with fields takes the next id for its
// page and each of its visible fields the next two, its label and its control. A record without a visible
// field takes its id but shows no page. Controls of one kind stand in one list, in the order of the visible
// fields; every pass over the fields (create, load, unlock, save) resets the counters first and takes for
// each field the control at its kind's counter, so the n-th control of a kind belongs to the n-th visible
// field of that kind. A field of a style without a control shows its label alone and is never written.
//
// The numbers of a plug-in object's own record that the discipline's settings show in a unit (a flow, a
// velocity, a pressure) are shown and typed in that unit, its mark in the field's label. A number of a type
// whose values have limits is checked against them at OK: outside them (or no number at all) the alert
// names the field and its limits in the unit shown, nothing is written and the dialog stays open. An edit
// field the user left alone (it shows the text set-up gave it) writes nothing, unless it was locked and
// then unlocked: it then writes the value it shows as the first object holds it, not rounded to what the
// field shows.
//
// Calling order: construct, fill fRecords, fFields (parallel to the records) and fObjects, RunDialogLayout
// with an empty resource name; 1 is OK. The lists are the dialog's copies: the page and control ids it
// writes into them stay here.

#include "frame/UndoSupport.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "organisation/AOE_FieldUnits.h"
#include "organisation/AOE_Fields.h"

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace VWFC::VWObjects {
class VWRecordObj;
}

namespace Zeruzid {

class AOE_EditDialog : public VWFC::VWUI::VWDialog {
public:
    AOE_EditDialog();
    ~AOE_EditDialog() override;

    // The records and fields alone; the objects stay as they are.
    void SetData(const std::vector<fRecord>& records, const std::vector<fFieldList>& fields);

    bool CreateDialogLayout() override;
    // Unlock hidden and disabled; every visible field shows the chosen objects' value.
    void OnSetUpEvent() override;
    void OnDDXInitialize() override {}
    // Writes the changed values, regenerates the chosen objects and closes.
    void OnDefaultButtonEvent() override;

    // The handler of Unlock.
    virtual void PB_Events(TControlID control, VWFC::VWUI::VWDialogEventArgs& args);

    // The steps of one pass over the visible fields, each called with (record position, field position).
    using FieldStep = void (AOE_EditDialog::*)(size_t record, size_t field);
    // Calls the step for every visible field of every record that has fields, in record and field order,
    // after resetting the counters.
    void ForEachVisibleField(FieldStep step);
    // Creates the field's label and control in the layout; a control that cannot be created is left out.
    void CreateCustomControl(size_t record, size_t field);
    // Shows the value the chosen objects share; differing values lock the control (see the .cpp).
    void SetCustomControl(size_t record, size_t field);
    // Enables a locked control: any kind but a pop-up's pull-down, a radio's only when it has items.
    void UnlockControl(size_t record, size_t field);
    // Refuses, with its alert, a number outside the limits of the record's type; the refusal stays in
    // fRefused.
    void CheckData(size_t record, size_t field);
    // Writes the control's value to each chosen object with the record whose value differs.
    void SaveData(size_t record, size_t field);

    std::vector<fRecord> fRecords;
    std::vector<fFieldList> fFields;
    std::vector<MCObjectHandle> fObjects;

    // Writes a field's value into one object's record.
    using FieldWriter = std::function<void(MCObjectHandle object, VWFC::VWObjects::VWRecordObj& record)>;

    enum EControl : TControlID {
        kTabs = 3,
        kUnlock = 4,
    };

private:
    // The kinds of controls a field style gets, each with its own list and counter.
    enum class EControlKind { None, Integer, Boolean, Real, Text, PullDown, Class };
    static constexpr std::array kKindsWithControls{EControlKind::Integer,  EControlKind::Boolean,
                                                   EControlKind::Real,     EControlKind::Text,
                                                   EControlKind::PullDown, EControlKind::Class};
    static EControlKind ControlKindOf(int32_t style);

    // The controls of one kind, in the order of the visible fields of that kind, and the counter of a pass.
    template <class Control> struct ControlList {
        std::vector<std::unique_ptr<Control>> controls;
        size_t counter = 0;
        // The control of the counter's field; null when there is none.
        Control* Current() const { return counter < controls.size() ? controls[counter].get() : nullptr; }
    };
    // A pull-down of a pop-up or radio field, with the choices as stored behind its items.
    struct PullDown : VWFC::VWUI::VWPullDownMenuCtrl {
        using VWPullDownMenuCtrl::VWPullDownMenuCtrl;
        std::vector<TXString> choices;
    };

    size_t RecordCount() const { return std::min(fRecords.size(), fFields.size()); }
    bool HasFields(size_t record) const { return !fFields[record].empty(); }
    bool HasVisibleField(size_t record) const;
    // Makes the pages, labels and controls with their ids, before the dialog exists.
    void DefineControls();
    // Makes the control object of the field's kind with its id; nothing for a style without a control.
    void DefineCustomControl(const fField& field, TControlID id);
    // Calls the visitor with the list of the kind's controls (of the dialog, const or not); nothing for a
    // kind without controls.
    template <class Self, class Visit> static void ForKindList(Self& self, EControlKind kind, Visit visit);
    void IncrementControlCounter(int32_t style);
    void ResetControlCounters();
    // The control of the style's kind at its counter; null for a style without a control.
    VWFC::VWUI::VWControl* CurrentControl(int32_t style) const;
    // Makes the page of each record with a visible field and adds it to the tab control.
    bool CreatePages();
    // Disables a control whose objects differ and offers Unlock.
    void Lock(VWFC::VWUI::VWControl& control);

    // Loading (AOE_EditDialogLoad.cpp): the value the chosen objects share; a control whose objects differ
    // is locked.
    template <class Value, class Control>
    void LoadLocking(Control& control, const fRecord& record, const fField& field);
    // A real in the unit it is shown in; keeps the first object's number as stored.
    void LoadReal(const fRecord& record, const fField& field);
    void LoadPullDown(const fRecord& record, const fField& field);
    // Lists the localized choices of the plug-in object's parameter of the name (a choice with an empty
    // localized text as itself) and keeps the choices; nothing for another object.
    static void FillChoices(PullDown& pullDown, MCObjectHandle object, const TXString& name);
    // What OK writes of the field's control into an object's record where the value differs; empty when the
    // control holds nothing to write: a mixed check box, no number, no item or class chosen, an edit field
    // left alone (AOE_EditDialogSave.cpp).
    FieldWriter Writer(const fRecord& record, const fField& field) const;
    // The real field's number as stored: the first object's for a field left alone after Unlock, the
    // typed one in the unit shown otherwise; none when the field holds no number.
    std::optional<double> StoredReal(const fRecord& record, const fField& field) const;
    // Whether the edit control shows the text set-up gave it, and was not locked then.
    bool LeftAlone(TControlID control) const;
    bool TextAsLoaded(TControlID control) const;
    // The unit the record's real field is shown in.
    std::optional<VWFC::Definitions::sSpecialUnit> UnitOf(const fRecord& record, const fField& field) const {
        return fUnits.UnitOf(record.name, field.name);
    }
    // Regenerates every chosen object once, under the host's progress dialog when there is one.
    void RegenerateObjects();

    // Records into the event that is open; opens none.
    CUndoSupport fUndo;
    AOE_FieldUnits fUnits;
    // The text each edit control showed after set-up, the stored number each real control showed (the
    // first object's), and the controls locked then.
    std::map<TControlID, TXString> fLoadedTexts;
    std::map<TControlID, double> fFirstValues;
    std::set<TControlID> fLockedAtLoad;
    // Whether the pass of CheckData refused a value.
    bool fRefused = false;
    VWFC::VWUI::VWTabCtrl fTabs{kTabs};
    VWFC::VWUI::VWPushButtonCtrl fUnlock{kUnlock};
    ControlList<VWFC::VWUI::VWTabPaneCtrl> fPages;
    ControlList<VWFC::VWUI::VWStaticTextCtrl> fLabels;
    ControlList<VWFC::VWUI::VWEditIntegerCtrl> fIntegers;
    ControlList<VWFC::VWUI::VWCheckButtonCtrl> fBooleans;
    ControlList<VWFC::VWUI::VWEditRealCtrl> fReals;
    ControlList<VWFC::VWUI::VWEditTextCtrl> fTexts;
    ControlList<PullDown> fPullDowns;
    ControlList<VWFC::VWUI::VWClassPullDownMenuCtrl> fClasses;
};

} // namespace Zeruzid
