/*
 * Shows the void settings of one target as a grid of clearances and a column of limits, and stores
 * them when the dialog is confirmed. The rows come from two tables that pair control ids and text
 * keys with members of sVoidSettings, so one loop per table builds labels and fields. Each length
 * field is tied to its value in fSettings when it is made. OnDefaultButtonEvent tests every field
 * before it writes any back and hands fSettings to CVoidSettings.
 */
#include "voids/CMEPSettingsDialog_ManageVoidSettings.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/RecordFieldLimits.h"
#include "frame/UndoSupport.h"
#include "host/TXResStr.h"

#include <array>

namespace VWFC::VWUI {

using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sVoidSettings;
using Dialog = CMEPSettingsDialog_ManageVoidSettings;

namespace {

constexpr int16_t kLabelWidth = 30;
constexpr int16_t kHeaderWidth = 20;
constexpr int16_t kFieldWidth = 15;
constexpr const char* kCornerText = "              ";

TXString Text(const char* key) {
    return TXResStr("ProvisionForVoids", key);
}

// The column headers, in the order of the clearance columns.
constexpr const char* kColumnKeys[sVoidSettings::kColumns] = {"Discipline_Mechanical", "Discipline_Plumbing",
                                                              "Discipline_Electrical", "Discipline_Other"};

// Describes one grid row. The member pointer picks the clearance array in fSettings, and the ids
// must run on from firstField without a gap, one for each column.
struct SClearanceRow {
    TControlID label;
    const char* key;
    TControlID firstField; // the field of the first column; the others follow
    sVoidSettings::TClearances sVoidSettings::*clearances;
};
constexpr SClearanceRow kClearanceRows[] = {
    {Dialog::kAroundRectangularLabel, "AroundRectangular", Dialog::kAroundRectangularFirst,
     &sVoidSettings::aroundRectangular},
    {Dialog::kAboveRectangularLabel, "AboveRectangular", Dialog::kAboveRectangularFirst,
     &sVoidSettings::aboveRectangular},
    {Dialog::kAroundCircularLabel, "AroundCircular", Dialog::kAroundCircularFirst,
     &sVoidSettings::aroundCircular},
};

// Describes one limit, with a member pointer to a single double; a further limit needs a table
// entry, two control ids and a member in sVoidSettings.
struct SLimitRow {
    TControlID label;
    const char* key;
    TControlID field;
    double sVoidSettings::*limit;
};
constexpr SLimitRow kLimitRows[] = {
    {Dialog::kMinDistanceBetweenLabel, "MinDistanceBetween", Dialog::kMinDistanceBetween,
     &sVoidSettings::minDistanceBetween},
    {Dialog::kCircMinDiamLabel, "CircMinDiam", Dialog::kCircMinDiam, &sVoidSettings::circMinDiam},
    {Dialog::kCircMaxDiamLabel, "CircMaxDiam", Dialog::kCircMaxDiam, &sVoidSettings::circMaxDiam},
    {Dialog::kRoundingStepLabel, "RoundingStep", Dialog::kRoundingStep, &sVoidSettings::roundingStep},
};

} // namespace

bool Dialog::CLengthField::Create(VWDialog* dialog) {
    return CreateControl(dialog, fValue, kFieldWidth, kEditControlDimension);
}

double Dialog::CLengthField::Typed() const {
    // Starts from the stored value, so the result is defined even if the control writes nothing
    // into typed.
    double typed = fValue;
    GetValue(typed, kEditControlDimension);
    return typed;
}

Dialog::CMEPSettingsDialog_ManageVoidSettings(MCObjectHandle target)
    : VWUndoDialog(kUndoMethod, "Void Settings"), fTarget(target), fSettings(CVoidSettings::Get(target)) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "VoidSettings");
    // Registers the settings record for undo at construction, ahead of the write in
    // OnDefaultButtonEvent. A null record is skipped.
    if (const MCObjectHandle record = CVoidSettings::GetCreateRF_VoidSettings())
        CUndoSupport().AddBothSwapObject(record);
}

VWStaticTextCtrl* Dialog::MakeLabel(TControlID id, const TXString& text, int16_t width) {
    // Callers keep the returned pointer while more labels are added, so the container must not
    // move its elements as it grows; the same holds for fFields.
    VWStaticTextCtrl& label = fLabels.emplace_back(id);
    return label.CreateControl(this, text, width) ? &label : nullptr;
}

Dialog::CLengthField* Dialog::MakeField(TControlID id, double& value, const TXString& label) {
    CLengthField& field = fFields.emplace_back(id, value, label);
    return field.Create(this) ? &field : nullptr;
}

bool Dialog::CreateDialogLayout() {
    // LayOutOffsets has to come before LayOutLimits, which places its group below fOffsets; the
    // lock control in turn goes below fLimits.
    return CreateEditorDialog(*this, Text("menu_title"), false) && LayOutOffsets() && LayOutLimits() &&
           fLockOnAccepting.CreateControl(this, Text("LockOnAccepting")) &&
           AddBelowControl(&fLimits, &fLockOnAccepting);
}

// The blank corner, the column headers to its right, the row labels below it and each column's fields
// below its header.
bool Dialog::LayOutOffsets() {
    VWStaticTextCtrl* corner = MakeLabel(kCorner, kCornerText, kLabelWidth);
    if (!fOffsets.CreateControl(this, Text("Offsets"), true) || !AddFirstGroupControl(&fOffsets) || !corner ||
        !AddFirstGroupControl(&fOffsets, corner))
        return false;
    // Holds the lowest control placed so far in each column. It starts with the header and each
    // new field replaces it, so a column's first field goes below its header and the second below
    // that first field.
    std::array<VWControl*, sVoidSettings::kColumns> above{};
    VWControl* left = corner;
    for (size_t column = 0; column < sVoidSettings::kColumns; ++column) {
        VWStaticTextCtrl* header =
            MakeLabel(TControlID(kFirstColumnHeader + column), Text(kColumnKeys[column]), kHeaderWidth);
        if (!header || !AddRightControl(left, header))
            return false;
        left = above[column] = header;
    }
    VWControl* labelAbove = corner;
    for (const SClearanceRow& row : kClearanceRows) {
        VWStaticTextCtrl* label = MakeLabel(row.label, Text(row.key), kLabelWidth);
        if (!label || !AddBelowControl(labelAbove, label))
            return false;
        labelAbove = label;
        for (size_t column = 0; column < sVoidSettings::kColumns; ++column) {
            // The row and column texts, joined by a comma, become the label that is passed on when
            // the field's value is tested against the limits.
            CLengthField* field =
                MakeField(TControlID(row.firstField + column), (fSettings.*row.clearances)[column],
                          Text(row.key) + ", " + Text(kColumnKeys[column]));
            if (!field || !AddBelowControl(above[column], field))
                return false;
            above[column] = field;
        }
    }
    return true;
}

// Each limit's label below the one before, its field to its right.
bool Dialog::LayOutLimits() {
    if (!fLimits.CreateControl(this, Text("Limits"), true) || !AddBelowControl(&fOffsets, &fLimits))
        return false;
    // Null marks the first row, which opens the group; later rows go below the label before them.
    VWControl* labelAbove = nullptr;
    for (const SLimitRow& row : kLimitRows) {
        VWStaticTextCtrl* label = MakeLabel(row.label, Text(row.key), kLabelWidth);
        CLengthField* field = label ? MakeField(row.field, fSettings.*row.limit, Text(row.key)) : nullptr;
        if (!field)
            return false;
        const bool placed =
            labelAbove ? AddBelowControl(labelAbove, label) : AddFirstGroupControl(&fLimits, label);
        if (!placed || !AddRightControl(label, field))
            return false;
        labelAbove = label;
    }
    return true;
}

void Dialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // The length fields got their values when they were made, so just the lock setting is filled
    // in here.
    fLockOnAccepting.SetState(fSettings.lockOnAccepting);
}

void Dialog::OnDefaultButtonEvent() {
    using VWFC::PluginSupport::RecordLimitRows::kVoidLength;
    // The first pass only tests. If the third field is refused, the first two have not been
    // written to fSettings, nothing is stored and the dialog stays open.
    for (const CLengthField& field : fFields) {
        if (VWFC::PluginSupport::RefuseFieldOutsideLimits(field.Label(), field.Typed(), kVoidLength.least,
                                                          kVoidLength.greatest)) {
            SetDialogClose(false);
            return;
        }
    }
    for (const CLengthField& field : fFields)
        field.Take(field.Typed());
    fSettings.lockOnAccepting = fLockOnAccepting.GetState();
    CVoidSettings::Set(fSettings, fTarget);
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
