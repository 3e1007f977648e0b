/*
 * Lists the offered connectors and hands back those the user marked. Set-up adds the columns for
 * the discipline, then one row per connector, so that a row's number is also the connector's
 * position in fConnectors; confirming relies on this to turn marked rows into fChosen. Set-up also
 * counts the free connectors, and if there is exactly one, it marks that row and asks for the
 * dialog to close. The count stays fixed afterwards, and later updates and timer ticks repeat the
 * request.
 */
#include "settings_dialogs/CMEPSettingsDialog_ChooseConnector.h"

#include "connectors/VWDuctConnectorObj.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "frame/DialogLayoutSteps.h"
#include "host/CRGBColor.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "services/UtilityNames.h"

#include <algorithm>
#include <memory>
#include <span>

namespace VWFC::VWUI {

using VWFC::Definitions::sSystem;
using VWFC::Tools::CRGBColor;
using VWFC::VWObjects::VWMEPConnectorObj;

namespace {

// A column of the list: its title's key in table "Global", the name under which the host keeps its width,
// and its width.
struct sColumn {
    const char* titleKey;
    const char* name;
    int16_t width;
};

constexpr const char* kDescription = "Description";
constexpr const char* kFamily = "Family";
constexpr const char* kFamilyType = "FamilyType";
constexpr const char* kSystem = "System";
constexpr const char* kDirection = "direction";
constexpr const char* kConfiguration = "configuration";
constexpr const char* kFlow = "Flow";

// Kept apart from the other columns because SetUpUseColumn creates it and supplies the ids of its
// image and choices.
constexpr sColumn kUse{"param_Use", "Use", 100};
constexpr sColumn kPipingColumns[] = {{"param_Description", kDescription, 100},
                                      {"param_Family", kFamily, 150},
                                      {"param_FamilyType", kFamilyType, 150},
                                      {"param_System", kSystem, 150}};
// The flow columns exist for ducting only. AddRow finds cells by column name, so the two sets may
// order their columns differently.
constexpr sColumn kDuctingColumns[] = {{"param_Description", kDescription, 100},
                                       {"param_FlowDirection", kDirection, 100},
                                       {"param_FlowConfiguration", kConfiguration, 150},
                                       {"param_Flow", kFlow, 50},
                                       {"param_Family", kFamily, 150},
                                       {"param_FamilyType", kFamilyType, 150},
                                       {"param_System", kSystem, 150}};

// The columns after the use column.
std::span<const sColumn> OtherColumns(MEP::eDiscipline discipline) {
    // Piping and electrical share one set. No discipline gives an empty span, which makes
    // OnSetUpEvent stop before it adds rows.
    switch (discipline) {
    case MEP::kPiping:
    case MEP::kElectrical:
        return kPipingColumns;
    case MEP::kDucting:
        return kDuctingColumns;
    case MEP::kDisciplineNone:
        break;
    }
    return {};
}

constexpr CRGBColor kSuits(0, 128, 18);
constexpr CRGBColor kInOtherSystem(255, 102, 51);
constexpr CRGBColor kOtherFamily(255, 0, 0);

// A number other than 0 or 1 leaves the cell empty.
TXString FlowConfigurationName(int32_t configuration) {
    switch (configuration) {
    case 0:
        return TXResStr("Global", "FlowConfig_Calculated");
    case 1:
        return TXResStr("Global", "FlowConfig_Preset");
    default:
        return "";
    }
}

} // namespace

CMEPSettingsDialog_ChooseConnector::CMEPSettingsDialog_ChooseConnector(
    const std::vector<MCObjectHandle>& connectors, MEP::eDiscipline discipline, const sSystem& system)
    : fConnectors(connectors), fDiscipline(discipline), fSystem(system) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "ChooseConnector");
}

bool CMEPSettingsDialog_ChooseConnector::CreateDialogLayout() {
    if (!CreateListBrowserDialog(*this, TXResStr("MEPConnector", "SelectConnectors"), fList, 100, 10))
        return false;
    // Without a handler of its own, a list event would reach OnControlEvent, which closes the
    // dialog at once.
    AddEventHandler(kConnectorList, [this](TControlID id, VWDialogEventArgs& args) { LB_Events(id, args); });
    AddEventHandler(kDefaultButtonID,
                    [this](TControlID id, VWDialogEventArgs& args) { PB_Events(id, args); });
    return true;
}

void CMEPSettingsDialog_ChooseConnector::SetUpColumns() {
    // The ids returned here are kept because AddRow and OnSetUpEvent set the choices and IsMarked
    // compares the image.
    const SUseColumn use = SetUpUseColumn(fList, TXResStr("Global", kUse.titleKey), kUse.width);
    fYesImage = use.yesImage;
    fNoChoice = use.noChoice;
    fYesChoice = use.yesChoice;
    fList.EnableUpdates(true);
    VWListBrowserColumn useColumn = fList.GetColumn(kUseColumn);
    useColumn.SetColumnKey(kUse.name);
    useColumn.SetRadioColumnLines(true);
    useColumn.SetHeaderJustification(kListBrowserJustifyCenter);
    for (const sColumn& column : OtherColumns(fDiscipline))
        fList.GetColumn(fList.AddColumn(TXResStr("Global", column.titleKey), column.width))
            .SetColumnKey(column.name);
}

// The columns must exist before the rows, since AddRow looks them up by name to fill the cells.
void CMEPSettingsDialog_ChooseConnector::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    SetUpColumns();
    // Zero also covers the early return below: ConfirmSingleFree then has nothing to confirm.
    fFreeCount = 0;
    if (OtherColumns(fDiscipline).empty())
        return;
    int32_t freeRow = -1;
    for (const MCObjectHandle connector : fConnectors)
        AddRow(connector, freeRow);
    // freeRow holds the last free row found, so it is used only when the count is one. With free
    // connectors in rows 0 and 2 it is 2, the count is 2, and the choice is left to the user.
    if (fFreeCount != 1)
        return;
    fList.SelectRow(freeRow);
    // The mark is set before the closing request, because OnDefaultButtonEvent reads the chosen
    // connectors from the marks.
    fList.GetItem(freeRow, kUseColumn).SetItemChoice(fYesChoice);
    ConfirmSingleFree();
}

// Adds the connector's row; a free connector adds to the free count and becomes the free row.
void CMEPSettingsDialog_ChooseConnector::AddRow(MCObjectHandle connector, int32_t& freeRow) {
    const int32_t row = fList.AddRow("");
    const auto cell = [this, row](const char* column, const TXString& text) {
        // A column the discipline does not have is skipped, so the same code fills both column
        // sets.
        if (const int32_t index = fList.FindColumn(column); index >= 0)
            fList.GetItem(row, index).SetItemText(text);
    };
    fList.GetItem(row, kUseColumn).SetItemChoice(fNoChoice);
    fList.GetItem(row, kUseColumn).SetItemJustification(kListBrowserJustifyCenter);

    // A handle that gives no wrapper still keeps its row, red and without texts, so that the rows
    // after it stay in step with fConnectors.
    const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
    TRGBColor color = kOtherFamily;
    if (wrapper) {
        const VWFC::VWObjects::sConnectorBaseData& data = wrapper->GetBaseData();
        cell(kDescription, data.description);
        sSystem system;
        // FindSystem fills `system` with the system the connector is in now, while fSystem is the
        // one the connectors are being chosen for.
        const bool inSystem = VWMEPConnectorObj::FindSystem(fDiscipline, data.systemIndex, system);
        const bool suits = VWMEPConnectorObj::SuitsSystemFamily(fDiscipline, data.family, fSystem);
        if (inSystem) {
            cell(kSystem, system.name);
        } else if (suits) {
            ++fFreeCount;
            freeRow = row;
        }
        if (VWFC::VWObjects::VWDuctConnectorObj::IsDuctConnectorObj(connector)) {
            const MEP::Ducting::sConnectorData duct =
                VWFC::VWObjects::VWDuctConnectorObj(connector).GetConnectorData();
            cell(kDirection, Utility::GetFlowDirectionName(MEP::eFlowDirection(duct.flowDirection)));
            cell(kConfiguration, FlowConfigurationName(duct.flowConfiguration));
            cell(kFlow, gSDK->NumberToText(duct.flow));
        }
        // Found and valid are separate questions. A suiting connector whose system is found but
        // not valid shows that system's name and is green, yet has no family type text and does
        // not count as free.
        const bool inValidSystem = inSystem && system.IsValid();
        if (inValidSystem)
            cell(kFamilyType,
                 VWFC::Definitions::FamilyTypes::GetName(fDiscipline, system.family, system.familyType));
        cell(kFamily, VWFC::Definitions::Families::GetName(fDiscipline, data.family));
        if (suits)
            color = inValidSystem ? TRGBColor(kInOtherSystem) : TRGBColor(kSuits);
    }
    // Done last and over the columns actually present, so cells without text get the row's colour
    // too.
    for (int32_t column = 0; column < fList.GetNumColumns(); ++column)
        fList.GetItem(row, column).SetItemTextColor(color);
}

// A row counts as marked when its cell shows the yes image, so the mark is read from the list
// itself and no second record must be kept in step.
bool CMEPSettingsDialog_ChooseConnector::IsMarked(int32_t row) const {
    return fList.GetItem(row, kUseColumn).GetItemImage() == fYesImage;
}

void CMEPSettingsDialog_ChooseConnector::ConfirmSingleFree() {
    if (fFreeCount == 1)
        CloseDialog(true);
}

void CMEPSettingsDialog_ChooseConnector::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    bool marked = false;
    // Stops at the first marked row, since one is enough to enable OK.
    for (int32_t row = 0; row < fList.GetNumRows() && !marked; ++row)
        marked = IsMarked(row);
    EnableControl(kDefaultButtonID, marked);
    ConfirmSingleFree();
}

void CMEPSettingsDialog_ChooseConnector::OnDialogTimer() {
    ConfirmSingleFree();
}

void CMEPSettingsDialog_ChooseConnector::OnControlEvent(TControlID, VWDialogEventArgs&) {
    CloseDialog(true);
}

// The marked rows give the chosen connectors; the offered list stays as it was, so however often the
// dialog is confirmed the same connectors are chosen.
void CMEPSettingsDialog_ChooseConnector::OnDefaultButtonEvent() {
    // Emptied first, so confirming again does not add the same connectors twice.
    fChosen.clear();
    // The smaller count bounds the loop, so a row number is valid in both the list and
    // fConnectors. It is 0 when set-up added no rows.
    const int32_t rows = std::min(fList.GetNumRows(), int32_t(fConnectors.size()));
    for (int32_t row = 0; row < rows; ++row)
        if (IsMarked(row))
            fChosen.push_back(fConnectors[size_t(row)]);
    // The base handler runs after fChosen is filled, so the result is complete when it takes over.
    VWDialog::OnDefaultButtonEvent();
}

} // namespace VWFC::VWUI
