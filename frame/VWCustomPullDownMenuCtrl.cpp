/*
 * Fills the menu by counting through an enumeration's values and asking Units for the text of
 * each. The OnSetupEvent overloads choose the last value and whether names or marks are shown, and
 * leave the loop to Fill.
 */
#include "frame/VWCustomPullDownMenuCtrl.h"

namespace VWFC::VWUI {

using namespace VWFC::Definitions;

bool VWCustomPullDownMenuCtrl::CreateControl(VWDialog* dialog, int16_t width, bool, bool) {
    return VWPullDownMenuCtrl::CreateControl(dialog, width);
}

// Items are appended without clearing the menu, so index and value agree only if it was empty
// before.
template <typename Unit, typename TextOf>
void VWCustomPullDownMenuCtrl::Fill(Unit current, int32_t last, TextOf textOf) {
    for (int32_t value = 0; value <= last; ++value) {
        const TXString text = textOf(Unit(value));
        AddItem(text);
        // A current value outside 0 ... last selects nothing.
        if (value == int32_t(current))
            SelectItem(text);
    }
}

void VWCustomPullDownMenuCtrl::OnSetupEvent(eUnitPrecision current) {
    Fill(current, 10, [](eUnitPrecision value) { return Units::GetUnitMark(value); });
}

void VWCustomPullDownMenuCtrl::OnSetupEvent(eUnit_Length current) {
    // The bound is inclusive and names the last enumerator offered; a unit added after it needs a
    // new bound here.
    Fill(current, eUnit_Length_Kilometers, [](eUnit_Length value) { return Units::GetUnitName(value); });
}

void VWCustomPullDownMenuCtrl::OnSetupEvent(eUnit_Volume current) {
    Fill(current, eUnit_Volume_CubicMeters, [](eUnit_Volume value) { return Units::GetUnitName(value); });
}

void VWCustomPullDownMenuCtrl::OnSetupEvent(eUnit_Time current) {
    Fill(current, eUnit_Time_Hour, [](eUnit_Time value) { return Units::GetUnitName(value); });
}

void VWCustomPullDownMenuCtrl::OnSetupEvent(eUnit_Pressure current) {
    Fill(current, eUnit_Pressure_Psi, [](eUnit_Pressure value) { return Units::GetUnitMark(value); });
}

void VWCustomPullDownMenuCtrl::OnSetupEvent(eUnit_Temperature current) {
    Fill(current, eUnit_Temperature_Fahrenheit,
         [](eUnit_Temperature value) { return Units::GetUnitMark(value); });
}

} // namespace VWFC::VWUI
