#include "symbols/Guideline.h"

#include "components/ParameterTableRows.h"
#include "frame/ObjectVersion.h"
#include "symbols/CProviderSelectSimilar_Guideline.h"
#include "symbols/Guideline_EventSink.h"
#include "symbols/VWGuidelineObj.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using namespace ParameterRows;
using VWFC::VWObjects::VWGuidelineObj;

namespace {

constexpr const char* kObjectInfoTexts = "Vazavazerev/Strings/700 ObjInfo Palette.vwstrings";
constexpr const char* kAxisLabels = "Vazavazerev/Strings/980 3D Axis Labels.vwstrings";

// "Axis": the axes drawn (VWGuidelineObj::eAxisChoice).
constexpr int16_t kAxisList = 128;
constexpr EFieldStyle kFieldRadio = 9;

// Placed by one point and left alone when moved or turned: the cross is drawn in its own coordinates.
SParametricDef GuidelineDefinition() {
    SParametricDef definition;
    definition.localizedName = {"Guideline", "localized_name"};
    definition.behaviour.objectType = 0;
    return definition;
}

const SParametricDef kGuidelineDefinition = GuidelineDefinition();

constexpr SParametricParamDef GuidelineRow(const char* name, const char* table, const char* key,
                                           EFieldStyle style, const char* defaultValue, int16_t list = 0) {
    return {name, {table, key}, defaultValue, defaultValue, style, list};
}

const SParametricParamDef kGuidelineParameters[] = {
    Row("Class", "param_Class", kFieldClassesPopup, "\x02@SFB,8"),
    GuidelineRow("Axis", kObjectInfoTexts, "105", kFieldRadio, "0", kAxisList),
    Row("AxisLength", "param_Length", kFieldCoordDisp, "0"),
    GuidelineRow("XClass", "Guideline", "param_x", kFieldClassesPopup, "0"),
    GuidelineRow("YClass", "Guideline", "param_y", kFieldClassesPopup, "0"),
    GuidelineRow("ZClass", "Guideline", "param_z", kFieldClassesPopup, "0"),
    Row("__Version", "param_DoNotChange", kFieldStaticText, kObjectVersion),
    {},
};

const SParametricParamChcsDef kGuidelineChoices[] = {
    {kAxisList, "0", {"Guideline", "choice_axis1"}},
    {kAxisList, "1", {"Guideline", "choice_axis2"}},
    {kAxisList, "2", {kAxisLabels, "1"}},
    {kAxisList, "3", {kAxisLabels, "2"}},
    {kAxisList, "4", {kAxisLabels, "3"}},
    {},
};

} // namespace

Guideline::Guideline(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kGuidelineDefinition, kGuidelineParameters, kGuidelineChoices),
      fUniversalName(VWGuidelineObj::kUniversalName) {}

VWParametric_EventSink* Guideline::CreateParametricEventSink(IVWUnknown* parent) {
    return new Guideline_EventSink(parent);
}

void Guideline::DefineSinks() {
    OfferSink<CProviderSelectSimilar_Guideline>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
}

} // namespace Zeruzid
