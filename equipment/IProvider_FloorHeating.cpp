/*
 * Lays out the floor heating's Object-Info pane and passes edits through to the object. Init
 * registers the rows once in fWidgets; Activate then stores the selected object, which Update and
 * OnWidgetChange hand to that container until Deactivate clears it. A row's name is its key in the
 * container and, for parameter and unit rows, also the parameter it shows, so the names here must
 * match the parameter table in FloorHeating.cpp.
 */
#include "equipment/IProvider_FloorHeating.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "frame/CShapePaneWidgetParam.h"
#include "frame/CShapePaneWidgetRaw.h"
#include "frame/CShapePaneWidgetUnit.h"
#include "host/TXResStr.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::Definitions::eCustomUnit;

namespace {

// The rows that show computed or fixed values.
constexpr const char* kReadOnlyRows[] = {"Material",          "Temperature_Supply", "Temperature_Return",
                                         "Temperature_Delta", "Temperature_Room",   "Clearance",
                                         "HeatEmission",      "Area_Gross",         "Area_Net",
                                         "Power_Calculated",  "Power_Delta"};

} // namespace

IProvider_FloorHeating::IProvider_FloorHeating() : fMaterialService(IID_IMEPMaterialSupport) {}

// Rows appear in the order they are added. The indent shows what belongs to what:
// Temperature_Delta at 2 stands below the supply and return temperatures at 1, and each area's
// class stands below its area.
void IProvider_FloorHeating::Init(CWidgetsEditProvider& rows) {
    const MEP::eDiscipline piping = MEP::kPiping;
    auto param = [&](int indent, const char* name) {
        fWidgets.AddWidget(rows, indent, name, new CShapePaneWidgetParam(name), 0);
    };
    // For parameters stored as plain numbers: the kind, temperature or power, together with the
    // piping discipline decides the unit they are shown in.
    auto unit = [&](int indent, const char* name, eCustomUnit kind) {
        fWidgets.AddWidget(rows, indent, name, new CShapePaneWidgetUnit(kind, name, TXString(), piping), 0);
    };
    // A divider has no parameter behind it; its name serves only as the key and must differ from
    // the other row names.
    auto divider = [&](const char* name, const TXString& label) {
        fWidgets.AddWidget(rows, 0, name, new CShapePaneWidgetRaw(kWidgetDivider, label), 0);
    };
    using enum VWFC::Definitions::eCustomUnit;

    param(0, "UID");
    divider("DividerSettings", TXResStr("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "49"));
    param(1, "Class");
    param(1, "Material");
    divider("DividerMechanical", TXResStr("Global", "param_Mechanical"));
    unit(1, "Temperature_Supply", eCustomUnit_Temperature);
    unit(1, "Temperature_Return", eCustomUnit_Temperature);
    unit(2, "Temperature_Delta", eCustomUnit_Temperature);
    unit(1, "Temperature_Room", eCustomUnit_Temperature);
    unit(1, "HeatEmission", eCustomUnit_RealPower);
    unit(1, "Power_Specified", eCustomUnit_RealPower);
    unit(1, "Power_Calculated", eCustomUnit_RealPower);
    unit(2, "Power_Delta", eCustomUnit_RealPower);
    divider("DividerDimensions", TXString("Dimensions"));
    param(1, "Clearance");
    param(1, "Offset");
    param(1, "Area_Gross");
    param(2, "Area_Gross_Class");
    param(1, "Area_Net");
    param(2, "Area_Net_Class");
    divider("DividerSpace", TXResStr("Global", "param_Space"));
    param(1, "SpaceName");
    param(1, "SpaceNumber");
    // The button likewise stands for no parameter, so its name does not occur in the parameter
    // table.
    fWidgets.AddWidget(rows, 0, "Button_Manage",
                       new CShapePaneWidgetRaw(kWidgetButton, TXResStr("Global", "param_Manage")), 0);
}

void IProvider_FloorHeating::Update(IWidgetsProvider* widgets) {
    // The container comes first and the disabling after it, so that the container's pass cannot
    // undo the read-only state set below.
    fWidgets.Update(fObject, widgets);
    // The state is set on the host's widgets handed to this call, so it is applied again at each
    // update. A name with no widget is skipped. Power_Specified is missing from the list on
    // purpose of input: it stays editable, while the calculated power and the difference do not.
    for (const char* name : kReadOnlyRows)
        if (SShapePaneWidget* row = fWidgets.GetWidget(widgets, name))
            row->fEnabled = false;
}

bool IProvider_FloorHeating::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                            bool& changeAccepted) {
    // The container is not given this flag, so a row cannot refuse a change; it can only ask for a
    // regeneration through needsReset.
    changeAccepted = true;
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    return true;
}

} // namespace Zeruzid
