#include "symbols/CProviderShapePane_SymbolObject.h"

#include "definitions/RecordFormats.h"
#include "frame/CSelectLayersDialog.h"
#include "frame/FixedPaneRows.h"
#include "frame/UndoSupport.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "services/UtilityContents.h"
#include "services/UtilityResources.h"
#include "symbols/SymbolObjectRecords.h"
#include "symbols/VWSymbolObjectObj.h"

#include <cmath>
#include <span>
#include <utility>

namespace Zeruzid {

using VazavaZerev::Extension::IID_ResourceManagerContent;
using VazavaZerev::Extension::SShapePaneSelectionContext;
using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VazavaZerev::Extension::SShapePaneWidgetTransferValue;
using VWFC::PluginSupport::CWidgetsEditProvider;
using VWFC::PluginSupport::FixedPaneRow;
using VWFC::PluginSupport::kEditSymbolStrings;
using VWFC::PluginSupport::kObjectInfoStrings;
using VWFC::PluginSupport::SetPaneRowEnabled;
using VWFC::PluginSupport::SetPaneRowVisible;
using VWFC::PluginSupport::VWStyledParametricObj;
using VWFC::Tools::CGenericParamProvider;
using VWFC::VWObjects::VWSymbolObjectObj;

namespace {

constexpr const char* kPaneObjectNames = "Vazavazerev/Strings/4501 Localized Object Names.vwstrings";
// The symbols the choosers offer besides the drawing's, below the plug-in content folder.
constexpr const char* kPaneSymbolFolder = "Zeruzid/SymbolObject - Symbols";
constexpr const char* kReferenceParameter = "ReferenceSymbol";
constexpr const char* kLabelParameter = "LabelSymbol";

using SymbolPane = CProviderShapePane_SymbolObject;
// The rows before the field rows, then those after them.
constexpr FixedPaneRow kRowsBeforeFields[] = {
    {SymbolPane::kClass, "Class", kWidgetEditText, "", "", false, 0},
    {SymbolPane::kID, "ID", kWidgetEditText, "", "", false, 0},
    {SymbolPane::kReference, "Reference", kWidgetEditText, "", "", false, 0},
    {SymbolPane::kChooseLayers, nullptr, kWidgetButton, "Global", "widget_ReferenceOnLayers", false, 0},
    {SymbolPane::kReferencedObjects, "numReferencedObjects", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kFieldsHeading, nullptr, kWidgetDivider, "Global", "param_CustomFields", false, 0},
};
constexpr FixedPaneRow kRowsAfterFields[] = {
    {SymbolPane::kRefresh, nullptr, kWidgetButton, kObjectInfoStrings, "250", true, 1},
    {SymbolPane::kReferenceHeading, nullptr, kWidgetDivider, kPaneObjectNames, "16", true, 0},
    {SymbolPane::kReferenceSymbol, kReferenceParameter, kWidgetEditText, "", "", false, 1},
    {SymbolPane::kReferenceScale, "ReferenceSymbolScale", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kReferenceScaleX, "RefSymbolScaleX", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kReferenceScaleY, "RefSymbolScaleY", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kReferenceScaleZ, "RefSymbolScaleZ", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kChooseReference, nullptr, kWidgetButton, kObjectInfoStrings, "328", true, 1},
    {SymbolPane::kEditReference, nullptr, kWidgetButton, kEditSymbolStrings, "15", true, 1},
    {SymbolPane::kLabelHeading, nullptr, kWidgetDivider, "Global", "param_Label", false, 0},
    {SymbolPane::kShowLabel, "ShowLabelSymbol", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kShowLeader, "ShowLabelSymbolLeader", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kShiftLabel, "ShiftLabelSymbol", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kLabelSymbol, kLabelParameter, kWidgetEditText, "", "", false, 2},
    {SymbolPane::kLabelScale, "LabelSymbolScale", kWidgetEditText, "", "", false, 2},
    {SymbolPane::kLabelScaleX, "LabelSymbolScaleX", kWidgetEditText, "", "", false, 3},
    {SymbolPane::kLabelScaleY, "LabelSymbolScaleY", kWidgetEditText, "", "", false, 3},
    {SymbolPane::kLabelScaleZ, "LabelSymbolScaleZ", kWidgetEditText, "", "", false, 3},
    {SymbolPane::kChooseLabel, nullptr, kWidgetButton, kObjectInfoStrings, "328", true, 2},
    {SymbolPane::kEditLabel, nullptr, kWidgetButton, kEditSymbolStrings, "15", true, 2},
    {SymbolPane::kSpaceHeading, nullptr, kWidgetDivider, "Global", "param_Space", false, 0},
    {SymbolPane::kSpaceBuilding, "Space_Building", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kSpaceRoomName, "Space_RoomName", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kSpaceRoomNumber, "Space_RoomNumber", kWidgetEditText, "", "", false, 1},
    {SymbolPane::kPolygonHeading, nullptr, kWidgetDivider, kPaneObjectNames, "6", true, 0},
    {SymbolPane::kPolygonName, "Poly_Name", kWidgetEditText, "", "", false, 1},
};

// The rows shown only with the label, and those hidden while a style is edited.
constexpr int32_t kLabelRows[] = {SymbolPane::kChooseLabel, SymbolPane::kLabelScale, SymbolPane::kLabelSymbol,
                                  SymbolPane::kShowLeader, SymbolPane::kEditLabel};
constexpr int32_t kRowsHiddenInStyle[] = {SymbolPane::kID,
                                          SymbolPane::kPolygonHeading,
                                          SymbolPane::kSpaceHeading,
                                          SymbolPane::kPolygonName,
                                          SymbolPane::kSpaceBuilding,
                                          SymbolPane::kSpaceRoomName,
                                          SymbolPane::kSpaceRoomNumber,
                                          SymbolPane::kEditLabel,
                                          SymbolPane::kEditReference};

// The label position among the object's parameter control points (numbered from 0): the first.
constexpr int32_t kLabelControlPoint = 0;

// The host's widget types of the field rows beyond those the host names.
constexpr int32_t kWidgetLongInt = 1;
constexpr int32_t kWidgetReal = 3;
constexpr int32_t kWidgetUnsupported = -1;

bool IsObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Parametric;
}

bool IsShownKind(MCObjectHandle object) {
    return IsObject(object) || (object && gSDK->GetObjectType(object) == ObjectKinds::RecordFormat);
}

// The row type of a field of the style: the style's own number for the styles a row shows, -1 (after the
// critical alert "Unsupported widget") for the others.
int32_t WidgetTypeOf(EFieldStyle style) {
    switch (style) {
    case FieldStyle::kInteger:
    case FieldStyle::kBoolean:
    case FieldStyle::kReal:
    case FieldStyle::kText:
    case FieldStyle::kCoordinate:
    case FieldStyle::kCoordinateX:
    case FieldStyle::kCoordinateY:
    case FieldStyle::kAngle:
    case FieldStyle::kArea:
    case FieldStyle::kVolume:
        return style;
    default:
        gSDK->AlertCritical("Unsupported widget", "");
        return kWidgetUnsupported;
    }
}

bool IsRealWidget(int32_t type) {
    return type == kWidgetReal || type == FieldStyle::kCoordinate || type == FieldStyle::kCoordinateX ||
           type == FieldStyle::kCoordinateY || type == FieldStyle::kAngle || type == FieldStyle::kArea ||
           type == FieldStyle::kVolume;
}

// Moves one field's value in the direction the host asks, by the row's type; false for a type no row shows.
bool MoveFieldValue(SShapePaneWidgetTransferValue& request, int32_t type, CGenericParamProvider& values,
                    int16_t field) {
    IWidgetValue& row = *request.fValue;
    const int32_t item = request.fItem;
    const bool toRow = request.fObjectToWidget;
    if (type == kWidgetLongInt)
        toRow ? row.SetReal(item, values.GetParamLong(field))
              : void(values.SetParamLong(field, int32_t(std::lround(row.GetReal(item)))));
    else if (type == kWidgetCheckBox)
        toRow ? row.SetBool(item, values.GetParamBool(field))
              : void(values.SetParamBool(field, row.GetBool(item)));
    else if (IsRealWidget(type))
        toRow ? row.SetReal(item, values.GetParamReal(field))
              : void(values.SetParamReal(field, row.GetReal(item)));
    else if (type == kWidgetEditText)
        toRow ? row.SetText(item, values.GetParamString(field))
              : void(values.SetParamString(field, row.GetText(item)));
    else
        return false;
    return true;
}

// The layer that holds the object directly; null inside a group or another container.
MCObjectHandle LayerOf(MCObjectHandle object) {
    const MCObjectHandle parent = gSDK->ParentObject(object);
    return parent && gSDK->GetObjectType(parent) == ObjectKinds::Layer ? parent : nullptr;
}

} // namespace

CProviderShapePane_SymbolObject::CProviderShapePane_SymbolObject() : fSymbols(IID_ResourceManagerContent) {}

void CProviderShapePane_SymbolObject::Init(CWidgetsEditProvider& rows) {
    for (const FixedPaneRow& row : kRowsBeforeFields)
        AddFixedPaneRow(rows, row).SetEnabled(row.id != kID && row.id != kReferencedObjects);
    ReadFieldRows();
    for (const FieldRow& field : fFields)
        rows.AddWidget(field.widgetID, EWidgetType(field.widgetType), field.fieldName).SetIndent(1);
    for (const FixedPaneRow& row : kRowsAfterFields)
        AddFixedPaneRow(rows, row);
    fChooseReference = fChooseLabel = fRefresh = fChooseLayers = fEditLabel = fEditReference = false;
}

// The fields of "SymbolObject_Fields" in field order; the format is made when the drawing has none.
void CProviderShapePane_SymbolObject::ReadFieldRows() {
    fFields.clear();
    const MCObjectHandle format = VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    const int16_t count = format ? gSDK->GetNumFields(format) : 0;
    for (int16_t field = 0; field < count; ++field)
        fFields.push_back({kFirstField + field, WidgetTypeOf(gSDK->GetFieldStyle(format, field)),
                           gSDK->GetFieldName(format, field)});
}

void CProviderShapePane_SymbolObject::Activate(MCObjectHandle object, const SShapePaneSelectionContext&) {
    fObject = object;
}

void CProviderShapePane_SymbolObject::Deactivate() {
    fObject = nullptr;
}

bool CProviderShapePane_SymbolObject::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                                     bool& changeAccepted) {
    changeAccepted = true;
    switch (change.fWidgetID) {
    case kRefresh:
        fRefresh = true;
        break;
    case kChooseReference:
        fChooseReference = true;
        needsReset = false;
        break;
    case kChooseLabel:
        fChooseLabel = true;
        needsReset = false;
        break;
    case kChooseLayers:
        fChooseLayers = true;
        needsReset = false;
        break;
    case kEditLabel:
        fEditLabel = true;
        break;
    case kEditReference:
        fEditReference = true;
        break;
    default:
        if (change.fWidgetID >= kFirstField)
            needsReset = true;
        break;
    }
    return true;
}

void CProviderShapePane_SymbolObject::Update(IWidgetsProvider* widgets) {
    if (!IsShownKind(fObject))
        return;
    CGenericParamProvider values(fObject);
    const bool showLabel = values.GetParamBool("ShowLabelSymbol");
    for (const int32_t row : kLabelRows)
        SetPaneRowVisible(widgets, row, showLabel);
    if (IsObject(fObject))
        gSDK->SetParametricControlPointVisible(fObject, kLabelControlPoint, showLabel);
    SetPaneRowEnabled(widgets, kReferencedObjects, false);
    SetPaneRowEnabled(widgets, kEditReference,
                      gSDK->GetNamedObject(values.GetParamString(kReferenceParameter)) != nullptr);
    SetPaneRowEnabled(widgets, kEditLabel,
                      gSDK->GetNamedObject(values.GetParamString(kLabelParameter)) != nullptr);
    UpdateScaleWidgets(widgets, "ReferenceSymbolScale", kReferenceScaleX);
    UpdateScaleWidgets(widgets, "LabelSymbolScale", kLabelScaleX);
    if (std::exchange(fChooseReference, false))
        ServeReferenceChoice();
    if (std::exchange(fChooseLabel, false))
        ServeLabelChoice();
    if (std::exchange(fEditLabel, false))
        ServeSymbolEdit(kLabelParameter);
    if (std::exchange(fEditReference, false))
        ServeSymbolEdit(kReferenceParameter);
    if (std::exchange(fRefresh, false))
        ServeRefresh();
    if (std::exchange(fChooseLayers, false))
        ServeLayers();
    UpdateStyleWidgets(widgets, showLabel);
}

// Mode 0 shows no factor, 1 the X factor, 2 all three; any other mode leaves the rows as they are.
void CProviderShapePane_SymbolObject::UpdateScaleWidgets(IWidgetsProvider* widgets, const char* modeParameter,
                                                         int32_t firstFactor) const {
    const int32_t mode = CGenericParamProvider(fObject).GetParamString(modeParameter).atoi();
    if (mode < 0 || mode > 2)
        return;
    SetPaneRowVisible(widgets, firstFactor, mode >= 1);
    SetPaneRowVisible(widgets, firstFactor + 1, mode == 2);
    SetPaneRowVisible(widgets, firstFactor + 2, mode == 2);
}

// The label button hidden with the label stays hidden whatever the style.
void CProviderShapePane_SymbolObject::UpdateStyleWidgets(IWidgetsProvider* widgets, bool showLabel) const {
    const bool styled = VWStyledParametricObj::ObjectIsStyled(fObject);
    const bool edited = VWStyledParametricObj::StyleIsEdited(fObject);
    VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, kReferenceParameter,
                                                  kChooseReference);
    if (showLabel)
        VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, kLabelParameter,
                                                      kChooseLabel);
    VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, "numReferencedObjects",
                                                  kChooseLayers);
    if (edited)
        for (const int32_t row : kRowsHiddenInStyle)
            SetPaneRowVisible(widgets, row, false);
}

bool CProviderShapePane_SymbolObject::ChooseSymbol(const char* parameter, TXString& chosen) {
    return VWFC::VWUI::CChooseResourceDialog::ChooseSymbol(
        fSymbols, VazavaZerev::Filing::eFolderSpecifier_PluginContent, kPaneSymbolFolder,
        CGenericParamProvider(fObject).GetParamString(parameter), chosen);
}

// The records of the old reference symbol go; the object's further layers and user fields stay, which the
// next regeneration would otherwise attach anew, empty. The event is opened whatever the user answers.
void CProviderShapePane_SymbolObject::ServeReferenceChoice() {
    CUndoSupport undo(kUndoMethod, "Replace Symbol");
    undo.AddBothSwapObject(fObject);
    TXString chosen;
    if (!ChooseSymbol(kReferenceParameter, chosen))
        return;
    CGenericParamProvider(fObject).SetParamString(kReferenceParameter, chosen);
    if (!IsObject(fObject))
        return;
    RemoveReferenceSymbolRecords(fObject);
    gSDK->ResetObject(fObject);
}

void CProviderShapePane_SymbolObject::ServeLabelChoice() {
    CUndoSupport undo(kUndoMethod, "Modify symbol");
    undo.AddBothSwapObject(fObject);
    TXString chosen;
    if (!ChooseSymbol(kLabelParameter, chosen))
        return;
    CGenericParamProvider(fObject).SetParamString(kLabelParameter, chosen);
    if (IsObject(fObject))
        gSDK->ResetObject(fObject);
}

// The button is enabled only while the drawing holds an object of the name.
void CProviderShapePane_SymbolObject::ServeSymbolEdit(const char* parameter) const {
    const MCObjectHandle symbol =
        Utility::SymbolDefinitionNamed(CGenericParamProvider(fObject).GetParamString(parameter));
    if (!symbol)
        return;
    CUndoSupport undo(kUndoMethod, "Modify symbol");
    undo.AddBothSwapObject(symbol);
    Utility::EnterObjectGroup(symbol);
}

// The rows stay as the host made them; the field list follows the format as it is now, and the user is told
// to show the pane again.
void CProviderShapePane_SymbolObject::ServeRefresh() {
    ReadFieldRows();
    gSDK->AlertInform(TXResStr("Global", "Alert_RefreshOIP_Title"),
                      TXResStr("Global", "Alert_RefreshOOIP_Advice"), false);
}

// The dialog lists the layers of the object's layer type (every layer for an object in no layer directly).
void CProviderShapePane_SymbolObject::ServeLayers() const {
    if (!IsObject(fObject))
        return;
    const MCObjectHandle layer = LayerOf(fObject);
    VWFC::VWUI::CSelectLayersDialog dialog(layer ? eLayerType(gSDK->GetLayerType(layer)) : eLayerType_All);
    dialog.SetLayerList(StoredLayerList(fObject));
    if (dialog.RunDialogLayout("") != kDialogResult_OK)
        return;
    CUndoSupport undo(kUndoMethod, "Select layers");
    undo.AddBothSwapObject(fObject);
    VWSymbolObjectObj(fObject).SetLayerList(dialog.GetLayerList());
    gSDK->ResetObject(fObject);
}

bool CProviderShapePane_SymbolObject::TransferValue(SShapePaneWidgetTransferValue& request) {
    if (request.fWidgetID < kFirstField || fFields.empty())
        return request.fWidgetID >= kFirstField;
    const MCObjectHandle record = FieldsRecord();
    if (!record || !request.fValue)
        return true;
    CGenericParamProvider values(record);
    for (const FieldRow& row : fFields) {
        if (row.widgetID != request.fWidgetID)
            continue;
        const int16_t field = values.GetParamIndex(row.fieldName);
        if (field >= 0 && !MoveFieldValue(request, row.widgetType, values, field))
            gSDK->AlertCritical("Unsupported widget", "");
    }
    return true;
}

// An object's own record; on the default record the format's defaults.
MCObjectHandle CProviderShapePane_SymbolObject::FieldsRecord() const {
    if (IsObject(fObject))
        return gSDK->GetRecordByName(fObject, kSymbolObjectFieldsRecord);
    if (IsShownKind(fObject))
        return VWFC::Definitions::RecordFormats::GetCreateRF_SymbolObjectFields();
    return nullptr;
}

} // namespace Zeruzid
