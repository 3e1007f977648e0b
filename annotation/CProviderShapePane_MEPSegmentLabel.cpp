/*
 * Fills the pane from a constant row table, keeps the scale and button rows in step with the
 * label's parameters, and serves the two symbol buttons. A press sets a flag in OnWidgetChange,
 * and the next Update clears it and runs the matching serve method. Activate and Deactivate set
 * and clear the object that the other methods read. Parameters are read afresh through a generic
 * provider, which lets the same code work on a label and on a style's record.
 */
#include "annotation/CProviderShapePane_MEPSegmentLabel.h"

#include "frame/FixedPaneRows.h"
#include "frame/UndoSupport.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "services/UtilityContents.h"
#include "services/UtilityResources.h"

#include <utility>

namespace Zeruzid {

using VazavaZerev::Extension::IID_ResourceManagerContent;
using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::PluginSupport::FixedPaneRow;
using VWFC::PluginSupport::kEditSymbolStrings;
using VWFC::PluginSupport::kObjectInfoStrings;
using VWFC::PluginSupport::SetPaneRowEnabled;
using VWFC::PluginSupport::SetPaneRowVisible;
using VWFC::PluginSupport::VWStyledParametricObj;
using VWFC::Tools::CGenericParamProvider;

namespace {

// The label symbols the chooser offers besides the drawing's, below the plug-in content folder.
constexpr const char* kSymbolFolder = "Zeruzid/MEP - Symbols";
// Shared by the row table, the edit button's state, the chooser and the style check, which must
// all mean the same parameter.
constexpr const char* kSymbolParameter = "LabelSymbol";

using LabelPane = CProviderShapePane_MEPSegmentLabel;
// Dividers and buttons carry a null parameter name, since they show no stored value.
constexpr FixedPaneRow kSegmentLabelRows[] = {
    {LabelPane::kClass, "Class", kWidgetEditText, "", "", false, 0},
    {LabelPane::kDimensionString, "DimensionString", kWidgetEditText, "", "", false, 0},
    {LabelPane::kShowLeader, "ShowLeader", kWidgetEditText, "", "", false, 0},
    {LabelPane::kPiecesHeading, nullptr, kWidgetDivider, "Global", "Widget_OverwriteDefaults", false, 0},
    {LabelPane::kPrefix, "Prefix", kWidgetEditText, "", "", false, 1},
    {LabelPane::kSeparator, "Separator", kWidgetEditText, "", "", false, 1},
    {LabelPane::kSuffix, "Suffix", kWidgetEditText, "", "", false, 1},
    {LabelPane::kSymbolHeading, nullptr, kWidgetDivider, "Global", "param_Label", false, 0},
    {LabelPane::kLabelSymbol, kSymbolParameter, kWidgetEditText, "", "", false, 2},
    {LabelPane::kSymbolScale, "LabelSymbolScale", kWidgetEditText, "", "", false, 2},
    {LabelPane::kSymbolScaleX, "LabelSymbolScaleX", kWidgetEditText, "", "", false, 3},
    {LabelPane::kSymbolScaleY, "LabelSymbolScaleY", kWidgetEditText, "", "", false, 3},
    {LabelPane::kSymbolScaleZ, "LabelSymbolScaleZ", kWidgetEditText, "", "", false, 3},
    {LabelPane::kSelectSymbol, nullptr, kWidgetButton, kObjectInfoStrings, "328", true, 2},
    {LabelPane::kModifySymbol, nullptr, kWidgetButton, kEditSymbolStrings, "15", true, 2},
};

// The pane serves a label and a label style's parameter record.
bool IsSegmentLabel(MCObjectHandle object) {
    // A null handle gets kind 0 without a call to the host, which makes Update do nothing after
    // Deactivate.
    const ObjectKind kind = object ? gSDK->GetObjectType(object) : 0;
    return kind == ObjectKinds::Parametric || kind == ObjectKinds::RecordFormat;
}

} // namespace

// The symbol content is created once with the pane and passed to each chooser call, so it lasts
// from one press to the next.
CProviderShapePane_MEPSegmentLabel::CProviderShapePane_MEPSegmentLabel()
    : fSymbols(IID_ResourceManagerContent) {}

void CProviderShapePane_MEPSegmentLabel::Init(CWidgetsEditProvider& rows) {
    for (const FixedPaneRow& row : kSegmentLabelRows)
        AddFixedPaneRow(rows, row);
    // Presses left over from before the rows were built are forgotten.
    fSymbolChoiceRequested = fSymbolEditRequested = false;
}

void CProviderShapePane_MEPSegmentLabel::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

void CProviderShapePane_MEPSegmentLabel::Deactivate() {
    fObject = nullptr;
}

bool CProviderShapePane_MEPSegmentLabel::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change,
                                                        bool& needsReset, bool& changeAccepted) {
    changeAccepted = true;
    // Rows other than the two buttons yield null, which leaves needsReset as the host passed it.
    bool* request = change.fWidgetID == kSelectSymbol   ? &fSymbolChoiceRequested
                    : change.fWidgetID == kModifySymbol ? &fSymbolEditRequested
                                                        : nullptr;
    if (request) {
        *request = true;
        needsReset = false;
    }
    return true;
}

void CProviderShapePane_MEPSegmentLabel::Update(IWidgetsProvider* widgets) {
    if (!IsSegmentLabel(fObject))
        return;
    UpdateScaleWidgets(widgets);
    // The handle found for the symbol name serves directly as the enabled state; a null handle
    // disables the button.
    SetPaneRowEnabled(
        widgets, kModifySymbol,
        Utility::SymbolDefinitionNamed(CGenericParamProvider(fObject).GetParamString(kSymbolParameter)));
    // The choice is served before the edit, so if both are pending the edit opens the symbol just
    // chosen. Each flag is cleared before its work starts, so a press is served once.
    if (std::exchange(fSymbolChoiceRequested, false))
        ServeSymbolChoice();
    if (std::exchange(fSymbolEditRequested, false))
        ServeSymbolEdit();
    UpdateStyleWidgets(widgets);
}

// Mode 0 shows no factor, 1 the x factor, 2 all three; any other mode leaves the rows as they are.
void CProviderShapePane_MEPSegmentLabel::UpdateScaleWidgets(IWidgetsProvider* widgets) const {
    // The mode is stored as text: "1" shows the x row and hides y and z, "2" shows all three, and
    // "3" returns before a row is touched.
    const int32_t mode = CGenericParamProvider(fObject).GetParamString("LabelSymbolScale").atoi();
    if (mode < 0 || mode > 2)
        return;
    SetPaneRowVisible(widgets, kSymbolScaleX, mode >= 1);
    SetPaneRowVisible(widgets, kSymbolScaleY, mode == 2);
    SetPaneRowVisible(widgets, kSymbolScaleZ, mode == 2);
}

// The symbol button has no parameter of its own, so its visibility is tied to the label symbol
// parameter.
void CProviderShapePane_MEPSegmentLabel::UpdateStyleWidgets(IWidgetsProvider* widgets) const {
    VWStyledParametricObj::UpdateWidgetVisibility(
        fObject, widgets, VWStyledParametricObj::ObjectIsStyled(fObject),
        VWStyledParametricObj::StyleIsEdited(fObject), kSymbolParameter, kSelectSymbol);
}

// The event is opened whatever the user answers. A label is regenerated with its new symbol; a style's
// record takes the symbol for the labels that follow the style.
void CProviderShapePane_MEPSegmentLabel::ServeSymbolChoice() {
    CUndoSupport undo(kUndoMethod, "Select Symbol");
    CGenericParamProvider values(fObject);
    // Receives the chooser's answer apart from the stored name, so a cancelled choice leaves the
    // parameter untouched.
    TXString chosen;
    if (!VWFC::VWUI::CChooseResourceDialog::ChooseSymbol(
            fSymbols, VazavaZerev::Filing::eFolderSpecifier_PluginContent, kSymbolFolder,
            values.GetParamString(kSymbolParameter), chosen))
        return;
    // The object joins the event after the choice is confirmed but before the parameter is
    // written, so undo can return to the former symbol.
    undo.AddBothSwapObject(fObject);
    values.SetParamString(kSymbolParameter, chosen);
    // Only a label has geometry to regenerate. OnWidgetChange turned off the host's reset, so
    // without this call the label would keep its old symbol.
    if (gSDK->GetObjectType(fObject) == ObjectKinds::Parametric)
        gSDK->ResetObject(fObject);
}

void CProviderShapePane_MEPSegmentLabel::ServeSymbolEdit() {
    CUndoSupport undo(kUndoMethod, "Modify Symbol");
    // The name is looked up again here, because a choice served in the same Update may have
    // changed it. If the drawing holds no such symbol, nothing is opened.
    if (const MCObjectHandle symbol =
            Utility::SymbolDefinitionNamed(CGenericParamProvider(fObject).GetParamString(kSymbolParameter)))
        Utility::EnterObjectGroup(symbol);
}

} // namespace Zeruzid
