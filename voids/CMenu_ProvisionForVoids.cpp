/*
 * Runs the two commands of the void menu: one opens the dialog that manages voids, the other
 * generates voids from chosen mappings and reports the counts. For generation the event sink first
 * collects the voids already in the drawing, then asks for mappings, and handles them one by one
 * between StartRun and EndRun. The mappings of one run share the sink's state: the existing voids,
 * their index by host and collider, and the lists of objects to tidy up. Report comes last, from
 * the counters and the named voids.
 */
#include "voids/CMenu_ProvisionForVoids.h"

#include "frame/UndoSupport.h"
#include "host/CFormatString.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "services/UtilityReferenceNumbers.h"
#include "voids/CMEPSettingsDialog_ManageVoids.h"
#include "voids/CMEPSettingsDialog_SelectVoidMappings.h"
#include "voids/VWVoidObj.h"
#include "voids/VoidDefinitions.h"
#include "voids/VoidMappings.h"
#include "voids/VoidsIdentifiers.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace Zeruzid {

using VWFC::Definitions::CVoidDefinitions;
using VWFC::Definitions::CVoidMappings;
using VWFC::Definitions::CVoidTypeDefinitions;
using VWFC::Definitions::sVoidDefinition;
using VWFC::Definitions::sVoidMap;
using VWFC::VWObjects::sVoid;
using VWFC::VWObjects::VWVoidObj;

namespace {

// The values follow the order of the two entries passed in the menu's constructor, so a new or
// moved entry there needs the same change here.
enum EProvisionForVoidsItem : int32_t {
    kItemManageVoids = 1,
    kItemCreateVoids = 2,
};

constexpr const char* kTable = "ProvisionForVoids";
constexpr const char* kUndoName = "Create voids";
// Every object of every layer, descending into every container: voids held by walls included.
constexpr int16_t kExistingVoidsTraversal =
    TraversalOptions::AllDrawing | TraversalOptions::DescendEverywhere;
constexpr const char* kReportCategory = "VoidsCreationReport";
// The pause after each mapping's progress update, which lets the host draw the dialog.
constexpr std::chrono::milliseconds kProgressPause{2};

// The stored definitions named by the identifiers, in stored order, each once.
std::vector<sVoidDefinition> DefinitionsNamed(const std::vector<sVoidDefinition>& stored,
                                              const std::vector<TXString>& identifiers) {
    std::vector<sVoidDefinition> named;
    // Stored A, B, C with identifiers C, A, C, X gives A, C: a repeated identifier adds nothing,
    // and one without a stored definition is passed over silently.
    std::ranges::copy_if(
        stored, std::back_inserter(named), [&identifiers](const sVoidDefinition& definition) {
            return std::ranges::find(identifiers, definition.identifier) != identifiers.end();
        });
    return named;
}

} // namespace

void CMenu_ProvisionForVoids_EventSink::DoInterface(int32_t item) {
    switch (item) {
    case kItemManageVoids:
        ManageVoids();
        break;
    case kItemCreateVoids:
        // Collected before anything is generated, so the list holds the voids that stood before
        // the run. It is emptied after the report, whether or not the run went through.
        VWVoidObj::GetAll(existingVoids, kExistingVoidsTraversal);
        CreateVoids();
        existingVoids.clear();
        existingRuns.clear();
        break;
    default:
        break;
    }
}

void CMenu_ProvisionForVoids_EventSink::ManageVoids() {
    VWFC::VWUI::CMEPSettingsDialog_ManageVoids dialog;
    dialog.RunDialogLayout("");
}

void CMenu_ProvisionForVoids_EventSink::CreateVoids() {
    // A list once filled is reused; an empty one is loaded again at the next run.
    if (voidTypes.empty())
        CVoidTypeDefinitions::Get(voidTypes);
    GenerateVoids();
    Report();
}

// A report that names voids is shown whatever the user chose for the counts alone: a void left at the
// wrong place must not read as up to date.
void CMenu_ProvisionForVoids_EventSink::Report() const {
    const TXString named = NamedVoids();
    // This is reached after a cancelled selection too: both counts are then zero, and without
    // named voids no message appears.
    if (createdCount + updatedCount == 0 && named.IsEmpty())
        return;
    CFormatString advice(TXResStr(kTable, "Message_CreationReport"));
    advice << createdCount << updatedCount;
    if (!named.IsEmpty()) {
        gSDK->AlertInform(TXResStr(kTable, "menu_title"), advice.Get() + named, false);
        return;
    }
    gSDK->AlertInformDontShowAgain(TXResStr(kTable, "menu_title"), advice.Get(), false, kReportCategory,
                                   TXResStr("Global", "Message_IgnoreAlert"), "");
}

void CMenu_ProvisionForVoids_EventSink::GenerateVoids() {
    // Reset ahead of the early returns, since Report follows in every case and would otherwise
    // repeat the counts of the run before.
    createdCount = 0;
    updatedCount = 0;
    unresolvedCount = 0;
    gSDK->DefineCustomObject(VWVoidObj::kUniversalName, kDefineWithoutDialog);
    std::vector<sVoidMap> mappings;
    if (!CVoidMappings::Get(mappings)) {
        gSDK->AlertInform(TXResStr(kTable, "Message_NoMappings"), "", false);
        return;
    }
    VWFC::VWUI::CMEPSettingsDialog_SelectVoidMappings dialog(mappings);
    if (dialog.RunDialogLayout("") != 1)
        return;
    const std::vector<sVoidMap> chosen = dialog.Get();
    if (chosen.empty())
        return;
    // Made only once there are mappings to run, and alive until this method returns, so the
    // deletions and wall resets in EndRun still fall within it.
    CUndoSupport undo(kUndoMethod, kUndoName);
    VCOMPtr<VazavaZerev::UI::IProgressDialog> progress(IID_ProgressDialog);
    if (!progress)
        return;
    progress->Open(TXResStr(kTable, "menu_title"), uint16_t(chosen.size()));
    progress->Start(uint16_t(chosen.size()));
    progress->SetCounterText("");
    progress->SetMessageText(TXResStr(kTable, "Message_Generating"));
    progress->SetDetailText("");
    std::vector<sVoidDefinition> definitions;
    CVoidDefinitions::Load(definitions);
    // From here to EndRun there is no early return, so the state built for the run is also taken
    // down. Three chosen mappings make three progress steps.
    StartRun();
    for (const sVoidMap& mapping : chosen) {
        progress->SetDetailText("Mapping: " + mapping.name);
        progress->Step();
        progress->Update();
        std::this_thread::sleep_for(kProgressPause);
        VoidsByCollection(progress.Get(), DefinitionsNamed(definitions, mapping.hostDefinitions),
                          DefinitionsNamed(definitions, mapping.colliderDefinitions));
    }
    EndRun();
    progress->Close();
}

void CMenu_ProvisionForVoids_EventSink::StartRun() {
    running = true;
    existingByPair.clear();
    pairsMet.clear();
    // Entry i belongs to existingVoids[i], and existingByPair stores these same indices, so
    // existingVoids must keep its order and size during the run. A void whose host or collider is
    // -1 starts as met and stays out of the index by pair.
    existingRuns.assign(existingVoids.size(), {});
    for (size_t index = 0; index < existingVoids.size(); ++index) {
        const sVoid& existing = existingVoids[index];
        sExistingRun& run = existingRuns[index];
        run.host = Utility::GetObjectByRefNumber(existing.host);
        run.collider = Utility::GetObjectByRefNumber(existing.collider);
        // A run crossing its host more than once has a void for each crossing.
        if (existing.host == -1 || existing.collider == -1)
            run.followed = eFollowed::kMet;
        else
            existingByPair[PairKey(existing.host, existing.collider)].push_back(index);
    }
}

uint64_t CMenu_ProvisionForVoids_EventSink::PairKey(int32_t host, int32_t collider) {
    // The host fills the upper 32 bits and the collider the lower: host 2 and collider 5 give
    // 8589934597, while 5 and 2 give 21474836482. The inner casts to uint32_t keep a negative
    // collider from extending its sign over the host's half.
    return uint64_t(uint32_t(host)) << 32 | uint32_t(collider);
}

// The solids the void-type providers made go inside the run's undo event, leaving no trace in it.
void CMenu_ProvisionForVoids_EventSink::EndRun() {
    // Runs first, while the flag, the index and the met pairs still hold what the run left in
    // them.
    NameOrphans();
    running = false;
    for (const auto& [object, geometry] : customGeometries)
        gSDK->DeleteObjectNoUndo(geometry);
    customGeometries.clear();
    // The walls are reset once the provided solids are gone. The lists are then emptied so that no
    // object handle is carried into the next run.
    for (MCObjectHandle wall : brokenWalls)
        gSDK->ResetObject(wall);
    brokenWalls.clear();
    brokenWallSet.clear();
    breakIndices.clear();
    existingByPair.clear();
    pairsMet.clear();
}

CMenu_ProvisionForVoids::CMenu_ProvisionForVoids(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ProvisionForVoids", 1,
                      {kTable, "menu_title", "menu_category", "menu_help"},
                      {{"menu_ManageVoids", "menu_help"}, {"menu_CreateVoids", "menu_help"}}) {}

const VWIID& CMenu_ProvisionForVoids::_GetIID() {
    return IID_CMenu_ProvisionForVoids;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ProvisionForVoids::CreateMenuEventSink() {
    return new CMenu_ProvisionForVoids_EventSink(this);
}

} // namespace Zeruzid
