/*
 * Describes the symbol object type to the host: which parameters an object stores, with what
 * defaults and choices, and which classes handle it. The constructor passes the constant tables to
 * the base class, events go to the sink made in CreateParametricEventSink, and DefineSinks ties
 * the pane and the select-similar provider to their interface ids. The tables refer to each other
 * by list number and stored value, so a change in one has to be carried into the other.
 */
#include "symbols/SymbolObject.h"

#include "components/ParameterTableRows.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/FixedPaneRows.h"
#include "frame/ObjectVersion.h"
#include "symbols/CProviderSelectSimilar_SymbolObject.h"
#include "symbols/CProviderShapePane_SymbolObject.h"
#include "symbols/SymbolObject_EventSink.h"
#include "symbols/VWSymbolObjectObj.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using namespace ParameterRows;
using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

constexpr const char* kSymbolObjectNames = "Vazavazerev/Strings/4501 Localized Object Names.vwstrings";

// "Reference" (and "numReferencedObjects"): the origin the coordinates count from.
constexpr int16_t kOriginList = 128;
// The scale modes of both symbols: 0 none, 1 one factor for all axes, 2 one factor per axis.
constexpr int16_t kScaleModeList = 129;

const SParametricDef kSymbolObjectDefinition = PointObject("SymbolObject");

constexpr EFieldStyle kFieldSymDef = 30;

// A row's first text is the parameter's own name; what follows it only finds the label. Several
// rows share a label, such as the two scale pop-ups with entry 379 and the two symbol rows with
// entry 16, so the name alone tells them apart. Scale mode "0" and factors of "1" leave the
// symbols of a new object unscaled, and "Reference" starts at "1", the user origin. The empty last
// entry closes the table.
const SParametricParamDef kSymbolObjectParameters[] = {
    Row("Class", "param_Class", kFieldClassesPopup, "\x02@SFB,8"),
    Row("ID", "param_ID", kFieldLongInt, "0"),
    TableRow("CustomField1", "SymbolObject", "param1", kFieldText, ""),
    TableRow("CustomField2", "SymbolObject", "param2", kFieldText, ""),
    Row("Reference", "param_Origin", kFieldPopUp, "1", kOriginList),
    Row("numReferencedObjects", "param_numReferencedObjects", kFieldLongInt, "0", kOriginList),
    TableRow("Absolute CoordinateX", kParameterTypeStrings, "10", kFieldCoordDisp, "0"),
    TableRow("Absolute CoordinateY", kParameterTypeStrings, "11", kFieldCoordDisp, "0"),
    Row("Absolute CoordinateZ", "param_DoNotChange", kFieldCoordDisp, "0"),
    TableRow("Relative CoordinateX", kParameterTypeStrings, "10", kFieldCoordDisp, "0"),
    TableRow("Relative CoordinateY", kParameterTypeStrings, "11", kFieldCoordDisp, "0"),
    Row("Relative CoordinateZ", "param_DoNotChange", kFieldCoordDisp, "0"),
    TableRow("ReferenceSymbol", kSymbolObjectNames, "16", kFieldStaticText,
             VWSymbolObjectObj::kDefaultReferenceSymbol),
    TableRow("ReferenceSymbolScale", kObjectInfoStrings, "379", kFieldPopUp, "0", kScaleModeList),
    TableRow("RefSymbolScaleX", kAxisLabelStrings, "4", kFieldReal, "1"),
    TableRow("RefSymbolScaleY", kAxisLabelStrings, "5", kFieldReal, "1"),
    TableRow("RefSymbolScaleZ", kAxisLabelStrings, "6", kFieldReal, "1"),
    Row("ShowLabelSymbol", "param_ShowLabel", kFieldBoolean, "true"),
    Row("ShowLabelSymbolLeader", "param_ShowLeaderLine", kFieldBoolean, "true"),
    Row("ShiftLabelSymbol", "param_ShiftLabel", kFieldBoolean, "false"),
    TableRow("LabelSymbol", kSymbolObjectNames, "16", kFieldStaticText,
             VWSymbolObjectObj::kDefaultLabelSymbol),
    TableRow("LabelSymbolScale", kObjectInfoStrings, "379", kFieldPopUp, "0", kScaleModeList),
    TableRow("LabelSymbolScaleX", kAxisLabelStrings, "4", kFieldReal, "1"),
    TableRow("LabelSymbolScaleY", kAxisLabelStrings, "5", kFieldReal, "1"),
    TableRow("LabelSymbolScaleZ", kAxisLabelStrings, "6", kFieldReal, "1"),
    Row("__Space_ID", "param_DoNotChange", kFieldText, "0"),
    Row("Space_Building", "param_Building", kFieldStaticText),
    Row("Space_RoomName", "param_SpaceName", kFieldStaticText),
    Row("Space_RoomNumber", "param_SpaceNumber", kFieldStaticText),
    Row("Poly_Name", "param_Name", kFieldStaticText),
    TableRow("ControlPoint01X", kParameterTypeStrings, "10", kFieldCoordLocX, "0"),
    TableRow("ControlPoint01Y", kParameterTypeStrings, "11", kFieldCoordLocY, "0"),
    Row("test", "grrgrgrgrg", kFieldSymDef),
    Row("__Version", "param_DoNotChange", kFieldStaticText, kObjectVersion),
    {},
};

// kScaleModeList is given once and serves both "ReferenceSymbolScale" and "LabelSymbolScale", so
// an edit here changes both pop-ups. A stored value has a meaning only together with its list: "1"
// is the user origin under kOriginList but a single factor for all axes under kScaleModeList.
const SParametricParamChcsDef kSymbolObjectChoices[] = {
    {kOriginList, "0", {"Global", "param_InternalOrigin"}},
    {kOriginList, "1", {"Global", "param_UserOrigin"}},
    {kScaleModeList, "0", {"Global", "choice_None"}},
    {kScaleModeList, "1", {kObjectInfoStrings, "386"}},
    {kScaleModeList, "2", {kObjectInfoStrings, "387"}},
    {},
};

} // namespace

SymbolObject::SymbolObject(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kSymbolObjectDefinition, kSymbolObjectParameters,
                            kSymbolObjectChoices),
      fUniversalName(VWSymbolObjectObj::kUniversalName) {}

VWParametric_EventSink* SymbolObject::CreateParametricEventSink(IVWUnknown* parent) {
    // Each call makes a new sink and leaves it to the caller.
    return new SymbolObject_EventSink(parent);
}

void SymbolObject::DefineSinks() {
    // The pane class is wrapped in DefaultsLimitedPane, and the wrapper is what is offered under
    // the pane's interface id; the select-similar provider is offered as it is.
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_SymbolObject>>(
        VazavaZerev::Extension::IID_ProviderShapePane);
    OfferSink<CProviderSelectSimilar_SymbolObject>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
}

} // namespace Zeruzid
