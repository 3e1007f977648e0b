/*
 * Describes the class legend to the host as a parametric object type, through static tables for
 * its definition, parameters and popup choices. The constructor hands these tables to the base
 * class. The work on a placed legend is left to other classes: ClassLegend_EventSink is made for
 * the object's events, and DefineSinks registers three providers under the host's identifiers.
 */
#include "annotation/CClassLegendObj.h"

#include "annotation/CProviderSelectSimilar_ClassLegend.h"
#include "annotation/CProviderShapePane_ClassLegend.h"
#include "annotation/ClassLegend_EventSink.h"
#include "annotation/ClassLegend_ProviderCursorHandles.h"
#include "annotation/VWClassLegendObj.h"
#include "components/ParameterTableRows.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/FixedPaneRows.h"
#include "frame/ObjectVersion.h"
#include "host/ProviderCursorHandles.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using namespace ParameterRows;

namespace {

using VWFC::PluginSupport::kObjectInfoStrings;
using VWFC::PluginSupport::kParameterTypeStrings;

// Ties the TextPosition parameter to its rows in kChoices; both must use this same number for the
// popup to find its two entries.
constexpr int16_t kTextPositionList = 128;

// A point object, regenerated neither when moved nor when turned.
const SParametricDef kDefinition{{"ClassLegend", "localized_name"}, {.objectType = 0}};

// The two control points start at (-50, -200) and (-250, -200), so at the same height and 200
// apart. The default "0" of TextPosition has to remain one of the keys listed in kChoices. An
// empty row closes the table.
const SParametricParamDef kParameters[] = {
    Row("Class", "param_Class", kFieldClassesPopup),
    Row("Name", "param_Name", kFieldText),
    TableRow("BarLength", "ClassLegend", "param1", kFieldCoordDisp, "200"),
    TableRow("BarHeight", "ClassLegend", "param2", kFieldCoordDisp, "50"),
    Row("RowHeight", "param_RowHeight", kFieldCoordDisp, "200"),
    Row("Margin", "param_Margin", kFieldCoordDisp, "50"),
    TableRow("ShowFrame", kObjectInfoStrings, "402", kFieldBoolean, "true"),
    TableRow("UseDescription", "ClassLegend", "UseDescription", kFieldBoolean, "false"),
    Row("Filter", "param_Filter", kFieldText, "Filter1;Filter2"),
    Row("TextPosition", "param_HAlign", kFieldPopUp, "0", kTextPositionList),
    TableRow("CONTROLPOINT01X", kParameterTypeStrings, "10", kFieldCoordLocX, "-50"),
    TableRow("CONTROLPOINT01Y", kParameterTypeStrings, "11", kFieldCoordLocY, "-200"),
    TableRow("CONTROLPOINT02X", kParameterTypeStrings, "10", kFieldCoordLocX, "-250"),
    TableRow("CONTROLPOINT02Y", kParameterTypeStrings, "11", kFieldCoordLocY, "-200"),
    Row("__ManageClasses", "param_ManageClasses", kFieldBoolean, "1"),
    Row("__Version", "param_DoNotChange", kFieldStaticText, kObjectVersion),
    {},
};

// Texts left (0) or right (1) of the bars.
const SParametricParamChcsDef kChoices[] = {
    {kTextPositionList, "0", {kObjectInfoStrings, "292"}},
    {kTextPositionList, "1", {kObjectInfoStrings, "293"}},
    {},
};

} // namespace

CClassLegendObj::CClassLegendObj(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kDefinition, kParameters, kChoices) {}

// Taken from VWClassLegendObj, so that the registered name and the one used with that wrapper stay
// the same.
TXString CClassLegendObj::GetUniversalName() {
    return VWFC::VWObjects::VWClassLegendObj::kUniversalName;
}

// Makes a new sink at each call and keeps no pointer to it.
VWParametric_EventSink* CClassLegendObj::CreateParametricEventSink(IVWUnknown* parent) {
    return new ClassLegend_EventSink(parent);
}

void CClassLegendObj::DefineSinks() {
    // The shape pane is wrapped in DefaultsLimitedPane, while the other two providers are offered
    // as they are.
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_ClassLegend>>(
        VazavaZerev::Extension::IID_ProviderShapePane);
    OfferSink<CProviderSelectSimilar_ClassLegend>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    OfferSink<ClassLegend_ProviderCursorHandles>(VazavaZerev::Extension::IID_ProviderCursorHandles);
}

} // namespace Zeruzid
