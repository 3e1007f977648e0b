/*
 * Describes the guideline object type to the host: its parameters, the choices of its axis list
 * and the classes that act for it. The constructor hands the constant tables to the base class,
 * CreateParametricEventSink supplies the sink that redraws an object, and DefineSinks ties the
 * providers to their interface ids. The two tables are joined by list number and stored value, so
 * they have to change together.
 */
#include "symbols/Guideline.h"

#include "components/ParameterTableRows.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/FixedPaneRows.h"
#include "frame/ObjectVersion.h"
#include "frame/ParameterRowsPane.h"
#include "symbols/CProviderSelectSimilar_Guideline.h"
#include "symbols/Guideline_EventSink.h"
#include "symbols/VWGuidelineObj.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using namespace ParameterRows;
using VWFC::VWObjects::VWGuidelineObj;

namespace {

// "Axis": the axes drawn (VWGuidelineObj::eAxisChoice).
constexpr int16_t kAxisList = 128;
constexpr EFieldStyle kFieldRadio = 9;

// Placed by one point and left alone when moved or turned: the cross is drawn in its own coordinates.
const SParametricDef kGuidelineDefinition{{"Guideline", "localized_name"}, {.objectType = 0}};

// Only "Axis" carries a list number, and its default "0" has to be among the values
// kGuidelineChoices gives for that list. The empty last entry closes the table, so new rows go
// before it.
const SParametricParamDef kGuidelineParameters[] = {
    Row("Class", "param_Class", kFieldClassesPopup, "\x02@SFB,8"),
    TableRow("Axis", kObjectInfoStrings, "105", kFieldRadio, "0", kAxisList),
    Row("AxisLength", "param_Length", kFieldCoordDisp, "0"),
    TableRow("XClass", "Guideline", "param_x", kFieldClassesPopup, "0"),
    TableRow("YClass", "Guideline", "param_y", kFieldClassesPopup, "0"),
    TableRow("ZClass", "Guideline", "param_z", kFieldClassesPopup, "0"),
    Row("__Version", "param_DoNotChange", kFieldStaticText, kObjectVersion),
    {},
};

// The middle text is the stored value and the last pair finds its label: a stored "2" shows entry
// 1 of kAxisLabelStrings.
const SParametricParamChcsDef kGuidelineChoices[] = {
    {kAxisList, "0", {"Guideline", "choice_axis1"}}, {kAxisList, "1", {"Guideline", "choice_axis2"}},
    {kAxisList, "2", {kAxisLabelStrings, "1"}},      {kAxisList, "3", {kAxisLabelStrings, "2"}},
    {kAxisList, "4", {kAxisLabelStrings, "3"}},      {},
};

} // namespace

Guideline::Guideline(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kGuidelineDefinition, kGuidelineParameters, kGuidelineChoices),
      fUniversalName(VWGuidelineObj::kUniversalName) {}

VWParametric_EventSink* Guideline::CreateParametricEventSink(IVWUnknown* parent) {
    // The new sink passes to the caller; no pointer to it is kept here.
    return new Guideline_EventSink(parent);
}

void Guideline::DefineSinks() {
    OfferSink<CProviderSelectSimilar_Guideline>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<VWFC::PluginSupport::ParameterRowsPane>>(
        VazavaZerev::Extension::IID_ProviderShapePane, TXString(VWGuidelineObj::kUniversalName));
}

} // namespace Zeruzid
