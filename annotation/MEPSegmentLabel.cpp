/*
 * Defines the segment label as a parametric object type: its parameters, their popup choices, and
 * the objects that serve its events and interface requests. The constructor hands the tables to
 * the base class. Regeneration is left to the event sink, and the shape pane and select-similar
 * behaviour to the providers offered in DefineSinks.
 */
#include "annotation/MEPSegmentLabel.h"

#include "annotation/CProviderSelectSimilar_MEPSegmentLabel.h"
#include "annotation/CProviderShapePane_MEPSegmentLabel.h"
#include "annotation/MEPSegmentLabel_EventSink.h"
#include "annotation/VWMEPLabelObj.h"
#include "components/ParameterTableRows.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/FixedPaneRows.h"
#include "frame/ObjectVersion.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using namespace ParameterRows;

namespace {

constexpr const char* kObjectNames = "Vazavazerev/Strings/4501 Localized Object Names.vwstrings";
using VWFC::PluginSupport::kAxisLabelStrings;
using VWFC::PluginSupport::kObjectInfoStrings;
using VWFC::PluginSupport::kParameterTypeStrings;

// These numbers tie a popup parameter to its choices: the same constant must stand in the
// parameter's row and in its choice rows.
constexpr int16_t kDimensionStringList = 128;
constexpr int16_t kSymbolScaleList = 129;

// A point object, regenerated when moved but not when turned.
const SParametricDef kSegmentLabelDefinition{{"MEPSegmentLabel", "localized_name"},
                                             {.objectType = 0, .resetOnMove = true}};

// Parameter names are lookup keys for other code. UpdateCompanionLabel's helpers read "__OnID" and
// compare it with the labelled object's name, so renaming it would cut labels off from their
// objects. New rows go before the empty one at the end.
const SParametricParamDef kSegmentLabelParameters[] = {
    Row("UID", "param_UID", kFieldLongInt, "-1"),
    Row("Class", "param_Class", kFieldClassesPopup),
    Row("DimensionString", "param_DimensionString", kFieldPopUp, "0", kDimensionStringList),
    Row("ShowLeader", "param_ShowLeaderLine", kFieldBoolean, "true"),
    TableRow("LabelSymbol", kObjectNames, "16", kFieldStaticText,
             VWFC::VWObjects::VWMEPLabelObj::kDefaultSymbol),
    TableRow("LabelSymbolScale", kObjectInfoStrings, "379", kFieldPopUp, "0", kSymbolScaleList),
    TableRow("LabelSymbolScaleX", kAxisLabelStrings, "4", kFieldReal, "1"),
    TableRow("LabelSymbolScaleY", kAxisLabelStrings, "5", kFieldReal, "1"),
    TableRow("LabelSymbolScaleZ", kAxisLabelStrings, "6", kFieldReal, "1"),
    Row("Prefix", "param_Prefix", kFieldText),
    Row("Separator", "param_Separator", kFieldText),
    Row("Suffix", "param_Suffix", kFieldText),
    Row("__OnID", "param_DoNotChange", kFieldText),
    Row("__Version", "param_DoNotChange", kFieldStaticText, kObjectVersion),
    {},
};

// The second value is what the parameter stores, the braces say where its display text comes from.
// Both popups default to "0", so a row with that value must remain in each list.
const SParametricParamChcsDef kSegmentLabelChoices[] = {
    {kDimensionStringList, "0", {"Global", "choice_NominalDimension"}},
    {kDimensionStringList, "1", {kParameterTypeStrings, "7"}},
    {kSymbolScaleList, "0", {"Global", "choice_None"}},
    {kSymbolScaleList, "1", {kObjectInfoStrings, "386"}},
    {kSymbolScaleList, "2", {kObjectInfoStrings, "387"}},
    {},
};

} // namespace

MEPSegmentLabel::MEPSegmentLabel(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kSegmentLabelDefinition, kSegmentLabelParameters,
                            kSegmentLabelChoices) {}

// The same constant is used to recognise segment labels elsewhere, so the two cannot drift apart.
TXString MEPSegmentLabel::GetUniversalName() {
    return VWFC::VWObjects::VWMEPLabelObj::kUniversalName;
}

VWParametric_EventSink* MEPSegmentLabel::CreateParametricEventSink(IVWUnknown* parent) {
    return new MEPSegmentLabel_EventSink(parent);
}

// Both offers are made on each call, each tied to its own interface identifier.
void MEPSegmentLabel::DefineSinks() {
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_MEPSegmentLabel>>(
        VazavaZerev::Extension::IID_ProviderShapePane);
    OfferSink<CProviderSelectSimilar_MEPSegmentLabel>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
}

} // namespace Zeruzid
