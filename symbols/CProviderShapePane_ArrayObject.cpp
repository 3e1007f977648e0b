/*
 * Builds and runs the shape pane of the array object, for an array or for a record format. Init
 * lays out the rows once, Activate remembers the object shown, Update refreshes the values and
 * enables rows by a rule table, and OnWidgetChange checks and passes on what the user enters. The
 * table and the button tests find rows by name, so a row's name in Init must be the one used
 * there. What needs a real array, such as the three buttons, depends on ShowsArray.
 */
#include "symbols/CProviderShapePane_ArrayObject.h"

#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/CShapePaneWidgetRaw.h"
#include "frame/ShapePaneRowList.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "symbols/ArrayObjectLimits.h"
#include "symbols/ArrayObjectParameters.h"
#include "symbols/VWArrayObj.h"

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::PluginSupport::CShapePaneWidgetCustomPopup;
using VWFC::PluginSupport::CShapePaneWidgetRaw;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::PluginSupport::eCustomPopup_ReferenceLevels;
using VWFC::PluginSupport::ShapePaneRowList;
using VWFC::VWObjects::VWArrayObj;
namespace P = ArrayObjectParameters;

namespace {

constexpr const char* kResetObjectSettingsButton = "Button_ResetObjectSettings";
constexpr const char* kResetExceptionsButton = "Button_ResetExceptions";
constexpr const char* kManageButton = "Button_ManageDefault";

// One axis of the grid: its divider, the frame size along it, the distance between copies and their number.
struct ArrPaneAxis {
    const char* divider;
    const char* title;
    const char* size;
    const char* distance;
    const char* iterations;
};

// Init makes a divider and three parameter rows of each entry, in this order.
constexpr ArrPaneAxis kArrPaneAxes[] = {
    {"Divider_X", "X", P::kLength, P::kIterationDistanceX, P::kIterationsX},
    {"Divider_Y", "Y", P::kWidth, P::kIterationDistanceY, P::kIterationsY},
    {"Divider_Z", "Z", P::kHeight, P::kIterationDistanceZ, P::kIterationsZ},
};

// What the rules of the pane read of the object shown.
struct ArrPaneState {
    bool showsArray = false; // false for a record format
    int32_t configuration = 0;
    double height = 0;        // 0 for a record format
    uint64_t iterationsZ = 1; // 1 for a record format
};

// Pairs a row name with a test on the state; a plain function pointer keeps the table constant.
struct ArrPaneRule {
    const char* row;
    bool (*enabled)(const ArrPaneState&);
};

bool ArrPaneShowsArray(const ArrPaneState& state) {
    return state.showsArray;
}
// The elevation is the user's to control only while the copies stand in one level.
bool ArrPaneElevationEditable(const ArrPaneState& state) {
    return state.showsArray && (state.height == 0 || state.iterationsZ == 1);
}
// Configuration 0 opens the frame sizes and locks the distances; configuration 1 does the reverse.
// Any other value locks both groups.
bool ArrPaneByDistribution(const ArrPaneState& state) {
    return state.configuration == 0;
}
bool ArrPaneByDistance(const ArrPaneState& state) {
    return state.configuration == 1;
}

// The array's height and Z count as its wrapper reads them; a record format counts as one level without
// height. The configuration is read of either.
ArrPaneState ReadArrPaneState(MCObjectHandle object, bool showsArray) {
    ArrPaneState state;
    state.showsArray = showsArray;
    state.configuration = VWFC::Tools::CGenericParamProvider(object).GetParamString(P::kConfiguration).atoi();
    // Stops before the wrapper is made, leaving height 0 and one level from the defaults.
    if (!showsArray)
        return state;
    const VWArrayObj array(object);
    // The getters fill all three axes at once; only the Z values are kept.
    double length = 0, width = 0;
    uint64_t iterationsX = 1, iterationsY = 1;
    array.GetFrame(length, width, state.height);
    array.GetIterations(iterationsX, iterationsY, state.iterationsZ);
    return state;
}

// Rows missing here, such as the class, the boundary and the iteration counts, keep the enabled
// state they have after fWidgets.Update. A new row needs an entry only if its state depends on the
// object.
constexpr ArrPaneRule kArrPaneRules[] = {
    {P::kControlObjectElevation, ArrPaneElevationEditable},
    {P::kLength, ArrPaneByDistribution},
    {P::kWidth, ArrPaneByDistribution},
    {P::kHeight, ArrPaneByDistribution},
    {P::kIterationDistanceX, ArrPaneByDistance},
    {P::kIterationDistanceY, ArrPaneByDistance},
    {P::kIterationDistanceZ, ArrPaneByDistance},
    {kResetObjectSettingsButton, ArrPaneShowsArray},
    {kResetExceptionsButton, ArrPaneShowsArray},
    {kManageButton, ArrPaneShowsArray},
};

} // namespace

// The order of the calls is the order of the rows. The first argument is the indent level, which
// puts the size, distance and count of an axis under its divider.
void CProviderShapePane_ArrayObject::Init(CWidgetsEditProvider& rows) {
    ShapePaneRowList list(fWidgets, rows);
    list.Param(0, P::kClass);
    list.Add(0, P::kReferenceLevel,
             new CShapePaneWidgetCustomPopup(P::kReferenceLevel, {}, eCustomPopup_ReferenceLevels, false));
    list.Param(0, P::kBoundary);
    list.Param(0, P::kConfiguration);
    list.Param(0, P::kControlObjectElevation);
    for (const ArrPaneAxis& axis : kArrPaneAxes) {
        list.Raw(0, axis.divider, kWidgetDivider, axis.title);
        list.Param(1, axis.size);
        list.Param(1, axis.distance);
        list.Param(1, axis.iterations);
    }
    list.Raw(0, kResetObjectSettingsButton, kWidgetButton, GlobalText("param_ResetObjectSettings"));
    list.Raw(0, kResetExceptionsButton, kWidgetButton, GlobalText("param_ResetExceptions"));
    list.Raw(0, kManageButton, kWidgetButton, GlobalText("param_Manage"));
}

void CProviderShapePane_ArrayObject::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

// A record format is no parametric object, so the type tells the two apart; without an object the
// answer is false.
bool CProviderShapePane_ArrayObject::ShowsArray() const {
    return fObject && gSDK->GetObjectType(fObject) == ObjectKinds::Parametric;
}

// The general update runs first and the rules last, so that the rules have the final word on which
// rows are enabled. A row the pane does not have is passed over.
void CProviderShapePane_ArrayObject::Update(IWidgetsProvider* widgets) {
    fWidgets.Update(fObject, widgets);
    CShapePaneWidgetCustomPopup::Refresh(fWidgets, P::kReferenceLevel, widgets, fObject, P::kReferenceLevel,
                                         true);
    const ArrPaneState state = ReadArrPaneState(fObject, ShowsArray());
    for (const ArrPaneRule& rule : kArrPaneRules)
        if (SShapePaneWidget* row = fWidgets.GetWidget(widgets, rule.row))
            row->fEnabled = rule.enabled(state);
}

// A button is recognised by the widget id its row was given; an unknown name answers false.
bool CProviderShapePane_ArrayObject::IsButtonPress(const SShapePaneWidgetOnWidgetChange& change,
                                                   const char* button) const {
    const CShapePaneWidgetRaw* widget = fWidgets.GetRawWidget(button);
    return widget && widget->GetWidgetID() == change.fWidgetID;
}

bool CProviderShapePane_ArrayObject::RefusesValue(const SShapePaneWidgetOnWidgetChange& change) const {
    // Only a change that carries a value and belongs to a limited parameter is checked, so button
    // presses are never refused. The typed text itself goes to the limit check, before anything is
    // stored.
    for (const char* name : ArrayObjectLimits::kLimitedParameters)
        if (change.fValue && fWidgets.IsWidget(change.fWidgetID, name))
            return ArrayObjectLimits::RefuseTyped(VWFC::Tools::CGenericParamProvider(fObject), name,
                                                  change.fValue->GetText(change.fItem));
    return false;
}

// The check comes first, so a refused value never reaches fWidgets. The answer is true in either
// case; acceptance is told through changeAccepted alone.
bool CProviderShapePane_ArrayObject::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                    bool& changeAccepted) {
    changeAccepted = !RefusesValue(change);
    if (!changeAccepted)
        return true;
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    // The buttons act on an array only, so for a record format the work ends with the parameter
    // change.
    if (!ShowsArray())
        return true;
    if (IsButtonPress(change, kManageButton)) {
        gSDK->EnterSpecialGroup(fObject, kSpecialGroup_Profile);
    } else if (IsButtonPress(change, kResetObjectSettingsButton)) {
        // The wrapper changes the array's settings, and the reset after it rebuilds the array from
        // them; the exceptions button below follows the same order.
        VWArrayObj(fObject).SetToReset();
        gSDK->ResetObject(fObject);
    } else if (IsButtonPress(change, kResetExceptionsButton)) {
        VWArrayObj(fObject).ClearExceptions();
        gSDK->ResetObject(fObject);
    }
    return true;
}

} // namespace Zeruzid
