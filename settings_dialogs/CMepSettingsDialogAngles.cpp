// The custom angles of the angles page: read from the settings record, added and removed by the user and
// shown in ascending order. They change only in the dialog; OK writes them back.

#include "settings_dialogs/CMepSettingsDialog.h"

#include "frame/CstrDialog.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/TXStringArray.h"

#include <algorithm>
#include <optional>

namespace VWFC::VWUI {

namespace {

// The angle a text reads as in the host's general number style; none for a text that is no number.
std::optional<double> ReadAngle(const TXString& text) {
    double angle = 0;
    if (!gSDK->StyledTextToNumber(text, kNumberStyleGeneral, angle))
        return std::nullopt;
    return angle;
}

} // namespace

void CMepSettingsDialog::SetUpAngleList() {
    fCustomAngleList.GetColumn(fCustomAngleList.AddColumn(TXResStr("Global", "param_Angles"), 200))
        .SetColumnKey("Angles");
}

void CMepSettingsDialog::LoadCustomAngles(const TXString& customAngles) {
    for (const TXString& part : customAngles.Split(u';'))
        if (const std::optional<double> angle = ReadAngle(part))
            fCustomAngles.push_back(*angle);
}

void CMepSettingsDialog::ReloadAngles() {
    fCustomAngleList.DeleteAllRows();
    std::ranges::sort(fCustomAngles);
    for (const double angle : fCustomAngles)
        fCustomAngleList.AddRow(gSDK->NumberToStyledText(angle, kNumberStyleAngle, 0, 0));
}

void CMepSettingsDialog::AddAngle() {
    CstrDialog prompt(TXResStr("Global", "param_Angle"), "0");
    if (prompt.RunDialogLayout("") != kDialogResult_OK || prompt.GetValue().IsEmpty())
        return;
    fCustomAngles.push_back(ReadAngle(prompt.GetValue()).value_or(0));
    ReloadAngles();
}

void CMepSettingsDialog::RemoveAngle() {
    const std::vector<int32_t> rows = fCustomAngleList.GetSelectedRows();
    if (rows.size() != 1 || size_t(rows[0]) >= fCustomAngles.size())
        return;
    // The rows show the angles in their sorted order, which ReloadAngles gave the list.
    fCustomAngles.erase(fCustomAngles.begin() + rows[0]);
    ReloadAngles();
}

} // namespace VWFC::VWUI
