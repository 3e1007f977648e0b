// The row list of the placeholder pane, built once by Init: every row under its name, in pane order, with
// its indent. Rows of another discipline are left out and take no widget id.

#include "placeholders/IProvider_MEPPlaceholder.h"

#include "components/ComponentPaneRowList.h"
#include "placeholders/VWMEPPlaceholderObj.h"

namespace Zeruzid {

void IProvider_MEPPlaceholder::Init(VWFC::PluginSupport::CWidgetsEditProvider& rows) {
    using enum VWFC::Definitions::eCustomUnit;
    ComponentPaneRowList list(Widgets(), rows, GetDiscipline());

    list.AddSettingsRows();
    list.AddTagAndOffsetRows();
    list.Unit(1, "Slope", eCustomUnit_Percentage);
    list.Param(1, "TopElevation");
    list.Param(1, "BottomElevation");
    list.AddClassificationRows();
    list.Param(1, "ConnectionType");
    list.AddHydraulicAndMaterialRows();
    list.AddSizeRows(1, true);
    list.Param(1, "Length");
    list.AddInsulationAndLiningRows();
}

TXString IProvider_MEPPlaceholder::WidthTargetName() const {
    return VWFC::VWObjects::VWMEPPlaceholderObj::GetComponentName(GetDiscipline());
}

} // namespace Zeruzid
