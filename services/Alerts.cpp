/*
 * Shows fixed warnings through the host's critical alert. Each public method picks its texts from
 * the string tables and passes them to Show, either directly or through ShowKeyed, which builds
 * both keys from one stem. Nothing is stored between calls and no result comes back, so the caller
 * must itself abandon or go on with its work.
 */
#include "services/Alerts.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Definitions {

namespace {

// The host's own table, given by path; its entries are looked up by a number written as text, such
// as "12".
constexpr const char* kHostAlertTable = "Vazavazerev/Strings/600 VanillaAlert.vwstrings";

void Show(const TXString& text, const TXString& advice) {
    gSDK->AlertCritical(text, advice);
}

// Title "<key>_Title" and advice "<key>_Advice" of one table.
void ShowKeyed(const char* table, const char* key) {
    // The stem "Alert_CircuitFull" reads "Alert_CircuitFull_Title" and "Alert_CircuitFull_Advice",
    // so a table needs both entries. The key becomes a TXString first because two C strings cannot
    // be joined with +.
    Show(TXResStr(table, TXString(key) + "_Title"), TXResStr(table, TXString(key) + "_Advice"));
}

} // namespace

void Alerts::InvalidObjectsSelected() {
    Show(TXResource(kHostAlertTable, "12"), TXResource(kHostAlertTable, "498"));
}

void Alerts::NoObjectsSelected() {
    // Title and advice have different stems here, so ShowKeyed cannot build them.
    Show(TXResStr("Global", "Alert_NoObjectsSelected_Title"),
         TXResStr("Global", "Alert_SelectObject_Advice"));
}

void Alerts::ShortedNetwork() {
    ShowKeyed("Global", "Alert_ShortedNetwork");
}

void Alerts::NoConnectorsFound() {
    ShowKeyed("MEPSystem", "Alert_NoConnectorsFound");
}

void Alerts::FlowNotWithinBoundary() {
    ShowKeyed("MEPSystem", "Alert_FlowNotWithinBoundary");
}

void Alerts::DemandFactorInUse() {
    ShowKeyed("MEPSettings", "Alert_DemandfactorInUse");
}

void Alerts::NoDemandFactorsFound() {
    ShowKeyed("MEPSettings", "Alert_NoDemandfactorsFound");
}

void Alerts::NoVoltageDefinitionsFound() {
    ShowKeyed("MEPSettings", "Alert_NoVoltageDefinitionsFound");
}

void Alerts::VoltageInUse() {
    ShowKeyed("MEPSettings", "Alert_VoltageInUse");
}

void Alerts::DuplicatePrimaryRemoved() {
    ShowKeyed("MEPSystem", "Alert_DuplicatePrimaryConnector");
}

void Alerts::CircuitIsFull() {
    ShowKeyed("MEPSettings", "Alert_CircuitFull");
}

void Alerts::CircuitIsMaxed() {
    // Shares its title with CircuitIsFull, but takes the advice from another table.
    Show(TXResStr("MEPSettings", "Alert_CircuitFull_Title"), TXResStr("CreateSystem", "menu3"));
}

void Alerts::PanelIsMaxed() {
    ShowKeyed("MEPSettings", "Alert_PanelFull");
}

void Alerts::CircularChain() {
    // Passes an empty advice, so the title has to say everything.
    Show(TXResStr("MEPSystem", "Alert_CircularReference_Title"), TXString());
}

void Alerts::ResourceNotPartOfSystem() {
    ShowKeyed("MEPSystem", "Alert_ResourceNoSystem");
}

void Alerts::NotEnoughRoomForMEPComponents() {
    ShowKeyed("Global", "Alert_NoRoomForObjects");
}

void Alerts::RoutePointOnItsStart() {
    ShowKeyed("Global", "Alert_RoutePointOnItsStart");
}

void Alerts::RouteOfOnePoint() {
    ShowKeyed("Global", "Alert_RouteOfOnePoint");
}

void Alerts::RouteMadeNoPlaceholder() {
    ShowKeyed("Global", "Alert_RouteMadeNoPlaceholder");
}

} // namespace VWFC::Definitions
