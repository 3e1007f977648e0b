/*
 * Reacts to host events on behalf of the whole plug-in. Init subscribes to the notifications and
 * to the state changes of the types with limits; the host's calls then arrive in OnState, which
 * checks one changed parameter, and in OnNotification, which picks the handler by code. Opening a
 * document stamps its version and may verify the settings records; an upgrade converts class
 * legends and old systems and verifies the settings as well. The application's start checks the
 * content folder and builds worksheets. The only state the object keeps between calls is
 * fReportsDone.
 */
#include "frame/CObjUpdateSupport.h"

#include "annotation/VWClassLegendObj.h"
#include "annotation/VWMEPLabelObj.h"
#include "annotation/WorksheetManager.h"
#include "components/ComponentParameterEdits.h"
#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/Fluids.h"
#include "definitions/PipingSettings.h"
#include "definitions/RecordFormats.h"
#include "frame/PaneOfferedValues.h"
#include "frame/ParameterLimits.h"
#include "frame/UndoSupport.h"
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/SupportServices.h"
#include "host/TXResStr.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "services/PathManager.h"
#include "services/UtilityReset.h"

using namespace VWFC::Definitions;
using VazavaZerev::Filing::IFileIdentifier;
using VazavaZerev::Filing::IFolderIdentifier;

namespace VazavaZerev::Extension {

namespace {

// Compared for inequality, so a document stamped with a higher number is set to this one too.
constexpr int32_t kDocumentVersion = 20240401;
// Inclusive: RenameFormats still runs for 201800 and returns at once for 201801.
constexpr int32_t kLastVersionWithOldNames = 201800;

constexpr OSType kLabelsChanged = MakeOSType("DcUC");
constexpr OSType kDocumentUpgraded = MakeOSType("PObj");
constexpr OSType kSymbolObjectsChanged = MakeOSType("Orgn");
constexpr OSType kDocumentOpened = MakeOSType("DOCC");
constexpr OSType kClassesChanged = MakeOSType("CLAS");

constexpr OSType kSubscribed[] = {kNotification_ApplicationStarted,
                                  kLabelsChanged,
                                  kDocumentUpgraded,
                                  kSymbolObjectsChanged,
                                  kDocumentOpened,
                                  kClassesChanged,
                                  MakeOSType("NWKS"),
                                  MakeOSType("dcop")};

// Old names of the plug-in's record formats and the universal names they became.
struct FormatRename {
    const char* oldName;
    const char* newName;
};
// Both names are spelled out because a prefix alone does not give the new one: "Air Terminal"
// loses its space, "MEP Segment Label" becomes "QV_MEPLabel" and "ArrayObject" becomes "VW_Array".
constexpr FormatRename kRenamedFormats[] = {
    {"ElectricalSwitch", "QV_ElectricalSwitch"},
    {"CommunicationDevice", "QV_CommunicationDevice"},
    {"DataDevice", "QV_DataDevice"},
    {"FireAlarmDevice", "QV_FireAlarmDevice"},
    {"NurseCallDevice", "QV_NurseCallDevice"},
    {"SecurityDevice", "QV_SecurityDevice"},
    {"TelephoneDevice", "QV_TelephoneDevice"},
    {"OtherElectricalDevice", "QV_OtherElectricalDevice"},
    {"ElectricalFixture", "QV_ElectricalFixture"},
    {"LightingFixture", "QV_LightingFixture"},
    {"ElectricalDevice", "QV_ElectricalDevice"},
    {"BranchPanel", "QV_BranchPanel"},
    {"SwitchBoard", "QV_SwitchBoard"},
    {"DataPanel", "QV_DataPanel"},
    {"DataSwitch", "QV_DataSwitch"},
    {"ElectricalCircuit", "QV_ElectricalCircuit"},
    {"PanelDiagram", "QV_PanelDiagram"},
    {"CircuitDiagram", "QV_CircuitDiagram"},
    {"DuctConnector", "QV_DuctConnector"},
    {"PipeConnector", "QV_PipeConnector"},
    {"ElectricalConnector", "QV_ElectricalConnector"},
    {"CableCarrierConnector", "QV_CableCarrierConnector"},
    {"MechanicalEquipment", "QV_MechanicalEquipment"},
    {"DuctAccessory", "QV_DuctAccessory"},
    {"PipeAccessory", "QV_PipeAccessory"},
    {"PlumbingFixture", "QV_PlumbingFixture"},
    {"Radiator", "QV_Radiator"},
    {"ClassLegend", "QV_ClassLegend"},
    {"SymbolObject", "QV_SymbolObject"},
    {"Guideline", "QV_Guideline"},
    {"Void", "QV_Void"},
    {"Insulation", "QV_Insulation"},
    {"Lining", "QV_Lining"},
    {"Junction box", "QV_Junctionbox"},
    {"Air Terminal", "QV_AirTerminal"},
    {"MEP Segment Label", "QV_MEPLabel"},
    {"Duct placeholder", "QV_DuctPlaceholder"},
    {"Pipe placeholder", "QV_PipePlaceholder"},
    {"CableCarrier placeholder", "QV_CablecarrierPlaceholder"},
    {"Pipe Component", "QV_PipeComponent"},
    {"Duct Component", "QV_DuctComponent"},
    {"Cable Carrier Component", "QV_CablecarrierComponent"},
    {"PoleBreaker", "QV_PoleBreaker"},
    {"CircuitBreaker", "QV_CircuitBreaker"},
    {"ArrayObject", "VW_Array"},
};

// Reset every object of the universal name inside an undo event of its own, with progress shown.
void ResetAllInUndoEvent(const TXString& universalName, const TXString& eventName) {
    // Opened before the reset and closed after it, so that the changes to all the objects fall
    // into one event.
    CUndoSupport undo(kUndoMethod, eventName);
    Utility::ResetAllNamedParametricObjects(universalName, true);
    undo.Close();
}

} // namespace

CObjUpdateSupport::CObjUpdateSupport(CallBackBlock*) {}

void CObjUpdateSupport::Init(IObjUpdateSupportContext* context) {
    for (const OSType code : kSubscribed)
        context->AcceptNotification(code);
    // The types come from the limit table, so a type added there is watched without a change here.
    for (const VWFC::PluginSupport::TypeLimits& type : VWFC::PluginSupport::RegisteredTypeLimits())
        context->AcceptStateChanges(type.universalName);
}

// A number typed in the pane, or set by a script or another module, outside its limits, and a component's
// size its material does not list, are given their former value back before the host regenerates the object;
// a class legend's size moves its control points, a fitting's radius its path.
void CObjUpdateSupport::OnState(IObjUpdateSupportContext*, const ObjectState& state) {
    if (!state.object || state.kind != kObjectState_ParameterChanged)
        return;
    // A refused value ends the handling here, so the steps below see only changes that the limits
    // let through.
    if (VWFC::PluginSupport::RefuseOutsideTypeLimits(state.object, state.parameterIndex, state.previousValue))
        return;
    // The state counts parameters from 1 and GetParamName from 0: index 1 asks for name 0.
    const TXString parameter =
        VWFC::VWObjects::VWParametricObj(state.object).GetParamName(int16_t(state.parameterIndex - 1));
    if (VWFC::PluginSupport::IsListedSize(parameter))
        VWFC::PluginSupport::RefuseSizeNotOffered(state.object, parameter, state.previousValue);
    // A legend's size set by a script is kept by its control points, as one typed in its pane.
    if (VWFC::VWObjects::VWClassLegendObj::IsClassLegendObj(state.object))
        VWFC::VWObjects::VWClassLegendObj::MoveControlPointsForSize(state.object, parameter);
    // A fitting's radius is its path; a lining must leave a bore.
    VWFC::VWObjects::FollowRadiusParameter(state.object, parameter, state.previousValue);
    VWFC::VWObjects::RefuseLiningFillingBore(state.object, parameter, state.previousValue);
}

void CObjUpdateSupport::OnNotification(IObjUpdateSupportContext* context) {
    switch (context->GetNotificationCode()) {
    case kLabelsChanged:
        VWFC::VWObjects::VWMEPLabelObj::ResetAllObjects();
        break;
    case kDocumentOpened:
        OnDocumentOpened();
        break;
    case kSymbolObjectsChanged:
        ResetAllInUndoEvent("QV_SymbolObject", "Updating SymbolObjects");
        break;
    case kClassesChanged:
        ResetAllInUndoEvent("QV_ClassLegend", "Updating class legends");
        break;
    case kDocumentUpgraded:
        OnDocumentUpgraded();
        break;
    case kNotification_ApplicationStarted:
        OnApplicationStarted(context->GetNotificationData());
        break;
    // Codes that are subscribed but have no case, such as "NWKS" and "dcop", end here without
    // effect.
    default:
        break;
    }
}

void CObjUpdateSupport::OnDocumentOpened() {
    if (!IsValidDrawingHeader())
        return;
    // One event spans all the steps down to Close, including the settings records verified last.
    CUndoSupport undo(kUndoMethod, "Manage Zeruzid defaults");
    Zeruzid::cPathManager().OverrideActiveSettings();

    if (MCObjectHandle format = RecordFormats::GetCreateRF_Zeruzid()) {
        VWFC::VWObjects::VWRecordFormatObj record(format);
        // Writing only on a difference spares a document already at 20240401 the swap records and
        // the change.
        if (record.GetParamLong("Version") != kDocumentVersion) {
            undo.AddBeforeSwapObject(format);
            record.SetParamLong("Version", kDocumentVersion);
            undo.AddAfterSwapObject(format);
        }
    }

    VWFC::Definitions::Fluids::TakeWithinLimits();
    VWFC::Definitions::Fluids::ReportRepeatedTemperatures();
    VWFC::PluginSupport::ReportReadSizesNotOffered();

    const bool settingsMissing = !gSDK->GetNamedObject("ElectricalSettings") ||
                                 !gSDK->GetNamedObject("PipingSettings") ||
                                 !gSDK->GetNamedObject("DuctSettings");
    // One missing record is enough. The file test keeps a drawing without a file from reaching
    // VerifyMEPSettings, which may stop to ask the user for a profile.
    if (settingsMissing && DocumentHasFile())
        VerifyMEPSettings();
    undo.Close();
}

void CObjUpdateSupport::OnDocumentUpgraded() {
    if (!DocumentHasFile() || !IsValidDrawingHeader())
        return;
    Update_ClassLegends();
    // Unlike opening, an upgrade verifies the settings even when all three records exist.
    VerifyMEPSettings();
    VerifyOldSystems();
}

// The default report worksheets are built only when their file is missing.
void CObjUpdateSupport::OnApplicationStarted(int64_t data) {
    // Data other than 0 returns without setting the flag, so a later start notification with 0
    // still does the work.
    if (data != 0 || fReportsDone)
        return;
    VerifyLibInstalled();
    WorksheetManager().GenerateZeruzidWorksheets(false);
    fReportsDone = true;
}

bool CObjUpdateSupport::DocumentHasFile() {
    IFileIdentifier* file = nullptr;
    bool readOnly = false;
    if (!gSDK->GetActiveDocument(&file, readOnly) || !file)
        return false;
    TXString path;
    const bool set = file->GetFullPath(path) == kVCOMError_NoError;
    // The file is released whether or not GetFullPath succeeded, which is why the result is first
    // kept in a variable.
    file->Release();
    return set;
}

bool CObjUpdateSupport::IsValidDrawingHeader() {
    return gSDK->GetDrawingHeader() != nullptr;
}

bool CObjUpdateSupport::RemoveEntryIfPresent(const TXString& objectName, const TXString& entity) {
    VCOMPtr<VazavaZerev::IFCLib::IIFCSupport> ifc(IID_IFCSupport);
    if (!ifc)
        return false;
    int16_t count = 0;
    // The count stays 0 when the call fills nothing in, and the method then answers false.
    ifc->DataMapping_GetEntityCount(objectName, count);
    for (int16_t index = 0; index < count; ++index) {
        TXString listed;
        // Returning at the first match means the loop does not go on over a list that the removal
        // has shortened. When the entity is listed but the host does not remove it, the answer is
        // false as well.
        if (ifc->DataMapping_GetEntity(index, objectName, listed) == kVCOMError_NoError && listed == entity)
            return ifc->DataMapping_RemoveEntity(objectName, entity) == kVCOMError_NoError;
    }
    return false;
}

// The field is added as the default mapping adds its fields (no type, the first two flags set).
bool CObjUpdateSupport::AddSetFieldMapping(const TXString& objectName, const TXString& entity,
                                           const TXString& pset, const TXString& field,
                                           const TXString& formula) {
    VCOMPtr<VazavaZerev::IFCLib::IIFCSupport> ifc(IID_IFCSupport);
    if (!ifc)
        return false;
    // The result of adding the field is not part of the answer; the mapping call below decides it.
    ifc->DataMapping_AddField(objectName, entity, field, -1, true, true, false, "");
    return ifc->DataMapping_SetFieldMapping(objectName, entity, field, formula, pset) == kVCOMError_NoError;
}

void CObjUpdateSupport::VerifyMEPSettings() {
    if (!IsValidDrawingHeader())
        return;
    eInstallationProfile profile = eInstallationProfile_Metric;
    // Metric above is only a starting value: without a saved profile the user's answer replaces it
    // and is saved before the verification, so that a later call can find it and need not ask.
    if (!GlobalSettings::GetProfile(profile)) {
        profile = RequestProfile();
        GlobalSettings::SetProfile(profile);
    }
    DuctSettings().Verify(profile);
    PipingSettings().Verify(profile);
    ElectricalSettings().Verify(profile);
}

eInstallationProfile CObjUpdateSupport::RequestProfile() {
    const TXString question = TXString("Zeruzid") + " " + TXResStr("MEPSettings", "Alert_UnitSystem_Title");
    // The answer is cast straight to the profile, so the order of the button texts matters: the
    // first button gives 1, imperial, and the second 0, metric. Exchanging the texts would store
    // the opposite of what the user chose.
    const int16_t answer = gSDK->AlertQuestion(question, TXResStr("MEPSettings", "Alert_UnitSystem_Advice"),
                                               0, TXResStr("Global", "param_UnitSystem_Imperial"),
                                               TXResStr("Global", "param_UnitSystem_Metric"), "", "");
    return static_cast<eInstallationProfile>(answer);
}

void CObjUpdateSupport::VerifyLibInstalled() {
    VCOMPtr<IFolderIdentifier> folder(IID_FolderIdentifier);
    if (!folder || folder->Set(VazavaZerev::Filing::eFolderSpecifier_PluginContent, true, "Zeruzid") !=
                       kVCOMError_NoError)
        return;
    bool exists = false;
    // A failed query ends the method quietly, as does a folder that exists; only a confirmed
    // absence reaches the alert.
    if (folder->Exists(exists) != kVCOMError_NoError || exists)
        return;
    gSDK->AlertInform(TXResStr("Global", "Alert_ContentFolderMissing_Title"),
                      TXResStr("Global", "Alert_ContentFolderMissing_Advice"), false);
    // The same identifier is now pointed one level up, at the content folder itself, and the flag
    // is filled anew; the folder is shown only if it exists.
    if (folder->Set(VazavaZerev::Filing::eFolderSpecifier_PluginContent, true, "") == kVCOMError_NoError &&
        folder->Exists(exists) == kVCOMError_NoError && exists)
        folder->RevealToUser();
}

void CObjUpdateSupport::RenameFormats(int32_t version) {
    if (version > kLastVersionWithOldNames)
        return;
    CUndoSupport undo;
    for (const auto& [oldName, newName] : kRenamedFormats) {
        MCObjectHandle format = gSDK->GetNamedObject(oldName);
        // The name may belong to an object of another kind, which is left alone; an absent name is
        // passed over too.
        if (!format || gSDK->GetObjectType(format) != ObjectKinds::RecordFormat)
            continue;
        if (gSDK->IsParametricFormat(format)) {
            // The two records enclose the rename, so one is taken under the old name and the other
            // under the new.
            undo.AddBeforeSwapObject(format);
            gSDK->SetObjectName(format, newName);
            undo.AddAfterSwapObject(format);
        } else {
            gSDK->DeleteObject(format);
        }
    }
}

} // namespace VazavaZerev::Extension
