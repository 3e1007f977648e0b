#pragma once
// A pull-down menu of the plug-in's unit names, unit marks or decimal precisions. OnSetupEvent fills it
// with every value of one unit kind in enumeration order, so an entry's index is its value, and selects
// the caller's current value by its text (the first entry of that text when two read the same).

#include "definitions/Units.h"
#include "host/VWChoiceCtrls.h"

namespace VWFC::VWUI {

class VWCustomPullDownMenuCtrl : public VWPullDownMenuCtrl {
public:
    explicit VWCustomPullDownMenuCtrl(int32_t controlId) : VWPullDownMenuCtrl(controlId) {}

    using VWPullDownMenuCtrl::CreateControl;
    // False for a null dialog. The two flags are not used.
    virtual bool CreateControl(VWDialog* dialog, int16_t width, bool, bool);

    void OnSetupEvent(VWFC::Definitions::eUnitPrecision current);    // marks of 0 ... 10 decimals
    void OnSetupEvent(VWFC::Definitions::eUnit_Length current);      // names
    void OnSetupEvent(VWFC::Definitions::eUnit_Volume current);      // names
    void OnSetupEvent(VWFC::Definitions::eUnit_Time current);        // names
    void OnSetupEvent(VWFC::Definitions::eUnit_Pressure current);    // marks
    void OnSetupEvent(VWFC::Definitions::eUnit_Temperature current); // marks

    // The selected entry's index, which is the value of the unit kind the menu was filled with; -1 for
    // none.
    int32_t GetSelectedPrecision() const { return GetSelectedIndex(); }
    void SelectPrecision(VWFC::Definitions::eUnitPrecision precision) { SelectItem(int32_t(precision)); }

private:
    // Appends the texts of values 0 ... last and selects the current value's text.
    template <typename Unit, typename TextOf> void Fill(Unit current, int32_t last, TextOf textOf);
};

} // namespace VWFC::VWUI
