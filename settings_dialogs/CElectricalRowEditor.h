#pragma once
// The frame of the editors of one row of an electrical definition table made of a name and real values
// (voltage definitions, demand factors): the name on the first row, below it each value on a row of its own,
// labelled with its unit mark and typed as a plain number.
//
// At OK an empty name is refused with an alert, the dialog staying open with its entries; so is a value
// outside the range its subclass gives it, with the alert of every dialog's number field naming the field
// and the range, and values that the subclass refuses together, with its own alert. The table files hold
// one row a line with ";" between the fields, and quote a cell that holds ";" or a line end; a name is kept
// to one line, as every editor of a table row keeps its texts (TableText::FittedField), so OK makes each
// line end of the name one blank, and a ";" stays, written in quotes. A new row
// (index -1) then takes the smallest positive index that no row of its table holds, so that rows of other
// tables can refer to it before the table is written; an edited row keeps its own. The editor writes
// nothing: its opener keeps the row it answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) the subclass's getter.

#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <deque>
#include <optional>
#include <vector>

namespace VWFC::VWUI {

class CElectricalRowEditor : public VWDialog {
public:
    bool CreateDialogLayout() override;
    void OnDefaultButtonEvent() override;

    // Each value's label and field follow the name's: 5 and 6, 7 and 8 ...
    enum EControl : TControlID { kNameLabel = 3, kNameField = 4, kFirstValueLabel = 5 };

    // The lowest and the highest value a field takes: both taken, or the lowest refused (above it).
    struct SRange {
        double lowest = 0;
        double highest = 0;
        bool aboveLowest = false;
    };
    struct SValue {
        TXString label; // shown with the unit mark in brackets after it
        TXString unitMark;
        double value = 0;
        std::optional<SRange> range; // none: any number
    };
    struct SRow {
        int32_t index = -1;
        TXString name;
        std::vector<SValue> values; // in the dialog's order
    };

protected:
    // The saved settings of the window go to the item `savedName`; `freeIndex` is the index a new row takes.
    CElectricalRowEditor(const char* savedName, const TXString& title, const SRow& row, int32_t freeIndex);

    // Whether OK refuses the values typed, each within its range, together, in the dialog's order; the
    // subclass that refuses tells the user why. None refused unless a subclass checks them.
    virtual bool RefusesTogether(const std::vector<double>& values) const;

    // The row as confirmed; as given until OK.
    int32_t Index() const { return fIndex; }
    const TXString& Name() const { return fName; }
    double Value(size_t position) const { return fValues[position]; }
    // The value's label with its unit mark, as the dialog shows it.
    const TXString& ValueLabel(size_t position) const { return fValueLabels[position]; }

private:
    // The values typed, each within its range; none, with the alert for the first value outside its
    // range, when one lies outside.
    std::optional<std::vector<double>> TypedInRange() const;

    struct SValueRow {
        explicit SValueRow(TControlID labelID) : label(labelID), field(labelID + 1) {}
        VWStaticTextCtrl label;
        VWEditRealCtrl field;
    };

    TXString fTitle;
    int32_t fIndex;
    int32_t fFreeIndex;
    TXString fName;
    std::vector<double> fValues;
    std::vector<TXString> fValueLabels;
    std::vector<std::optional<SRange>> fRanges;

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    // A deque, as controls cannot move.
    std::deque<SValueRow> fValueRows;
};

} // namespace VWFC::VWUI
