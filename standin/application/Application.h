#pragma once
// The stand-in host application: loads modules, answers their requests through the callback block, keeps
// the interface registry and the instances made from it, and reports at shutdown every reference that a
// module still holds.

#include "host/ExtensionMenu.h"
#include "host/ExtensionTool.h"
#include "standin/application/ExtendedPropsService.h"
#include "standin/application/HostRequestLog.h"
#include "standin/application/IFCSupport.h"
#include "standin/application/LoadedModule.h"
#include "standin/application/PDFExport.h"
#include "standin/application/ProgressRecorder.h"
#include "standin/application/ReferenceNumberService.h"
#include "standin/application/UpdateSupports.h"
#include "standin/dialogs/DialogEngine.h"
#include "standin/document/Document.h"
#include "standin/document/Regeneration.h"
#include "standin/files/FilingService.h"
#include "standin/geometry/PolygonServices.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/resources/ResourceLists.h"
#include "standin/resources/StringTables.h"
#include "standin/sdk/HostSDK.h"
#include "standin/tools/ObjectDrag.h"
#include "standin/tools/ParametricExtensions.h"
#include "standin/tools/ScreenInteraction.h"
#include "standin/tools/ScriptRoutines.h"
#include "standin/tools/ToolSession.h"
#include "standin/workspaces/WorkspaceService.h"

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace VWMM {
class Partition {
public:
    explicit Partition(std::string name) : fName(std::move(name)) {}
    const std::string& Name() const { return fName; }

private:
    std::string fName;
};
} // namespace VWMM

namespace Standin {

// One class registered by a module, in the order of registration.
struct Registration {
    VWIID iid;
    std::optional<VWIID> group; // none for a class registered alone
    LoadedModule* module = nullptr;
};

// An instance that a module made on the host's request and has not deleted yet.
struct LiveInstance {
    VWIID iid;
    LoadedModule* module = nullptr;
    bool heldByHost = false; // singletons: the host keeps one reference until shutdown
};

// An alert the user saw, with the button that closed it: 1 (OK) for critical and inform alerts; for a
// question the answer the test or scenario gave, or else the default button.
struct AlertRecord {
    enum class Kind { Critical, Inform, Question };
    Kind kind = Kind::Critical;
    TXString text;
    TXString advice;
    int16_t answer = 1;
};

class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Modules. A linked module is part of this program; a library is loaded with dlopen (throws
    // std::runtime_error naming the library when it cannot be loaded or lacks an entry).
    LoadedModule& LoadLinked(const std::string& name, PluginModuleMainFunc main, PluginModuleVerFunc version,
                             PluginModuleDeinitFunc deinit);
    LoadedModule& LoadLibrary(const std::string& path);
    void Register(LoadedModule& module); // action -3

    // One entry call as the host makes it; returns the module's reply.
    VCOMError CallEntry(LoadedModule& module, int32_t action, const VWIID& iid, IVWUnknown*& inOutInterface);

    // The registry, as modules reach it through their registry table.
    VCOMError QueryInterface(const VWIID& iid, IVWUnknown** outInterface);
    // Plays a host that offers no object of the identifier (an older or slimmer host): every query for it
    // answers kVCOMError_NoInstance from then on.
    void WithholdInterface(const VWIID& iid) { fWithheld.insert(iid); }
    size_t GroupCount(const VWIID& group) const;
    std::optional<VWIID> GroupMember(const VWIID& group, size_t index) const;
    VCOMError NotifyDelete(IVWUnknown* instance);

    const std::vector<Registration>& Registrations() const { return fRegistrations; }
    const Registration* FindRegistration(const VWIID& iid) const;
    const std::map<IVWUnknown*, LiveInstance>& LiveInstances() const { return fInstances; }

    void Record(const Registration& registration);
    // Keeps an instance that the registry made as the host's own: released and deleted at shutdown.
    void HoldInstance(IVWUnknown* instance);
    VWMM::Partition* FindPartition(const char* name);

    HostSDK& SDK() { return fSDK; }
    IFCSupport& IFC() { return fIFC; }
    ProgressRecorder& Progress() { return fProgress; }
    DataTagSupport& DataTags() { return fDataTags; }
    FormatHandlerSupport& FormatHandlers() { return fFormatHandlers; }
    // The host's folders and files; its filing interfaces are made anew for every query.
    FilingService& Filing() { return fFiling; }
    // The host's polygon services; their interfaces are made anew for every query.
    PolygonServices& Polygons() { return fPolygons; }
    // The data-reference support over the open document's reference numbers.
    ReferenceNumberService& ReferenceNumbers() { return fReferenceNumbers; }
    // The resource lists that the module built and has not deleted yet.
    ResourceLists& Resources() { return fResources; }
    // The object-update supports: object states, notifications and resource-browser double-clicks.
    UpdateSupports& ObjectUpdates() { return fUpdateSupports; }
    // The extended properties that the modules set.
    ExtendedPropsService& ExtendedProps() { return fExtendedProps; }
    // Menu commands, script functions, dashed segments, notifications, entered groups and redraws the
    // module asked for.
    const HostRequestLog& Requests() const { return fRequests; }
    HostRequestLog& Requests() { return fRequests; }
    // A numbered request of the callback block other than 499 (NumberedRequests.cpp).
    int32_t NumberedRequest(int16_t selector, void* in, void* out);
    // Runs a host menu command by name on the selection, recording it (MenuCommands.cpp): "Clip Surface"
    // cuts the selected plug-in objects' surfaces, "Fit To Objects" is recorded only.
    bool RunMenuCommand(const TXString& name);

    // The open document; a fresh one for every application. While a working document is open, that one.
    Document& Doc() { return fWorking ? *fWorking : fDocument; }
    // The user's own document, also while a working document is open.
    Document& UserDoc() { return fDocument; }

    // Working documents (ISDKObjects), logged in CallLog as "OpenWorkingDocument(<file name>)" (or
    // "OpenWorkingDocument" for an empty one), "SaveWorkingDocument(<file name>)" and "CloseWorkingDocument".
    // Opening reads the drawing of the file, or starts an empty document without one; false, opening
    // nothing, while one is open or for a file that is no readable drawing.
    bool OpenWorkingDocument(const std::optional<std::filesystem::path>& file, bool readOnly);
    // Saves it as a whole (Document::SaveFile); false without a working document, for a read-only one or
    // when the file cannot be written, which then stays as it was.
    bool SaveWorkingDocument(const std::filesystem::path& file);
    bool CloseWorkingDocument();
    bool WorkingDocumentOpen() const { return fWorking != nullptr; }

    // Plug-in styles and editing as a user drives them (ObjectEvents.cpp); each event sent to the object's
    // sink is recorded with its answer (Requests().objectEvents).
    // Makes a style from the object (Document::CreatePluginStyle), sending OnCreatePluginStyle before and
    // OnFinalizeCreatePluginStyle after; null, with only the first event sent, when no style could be made.
    HostObject* MakePluginStyle(HostObject* object, const TXString& name);
    // The object follows the style, then hears OnUpdateStyledObject and OnFinalizeUpdateStyledObject; false,
    // with nothing sent, when it cannot follow it.
    bool ApplyPluginStyle(HostObject* object, HostObject* style);
    // The user edits the style: its own instance hears OnEditPluginStyle; false when the style has none.
    bool EditPluginStyle(HostObject* style);
    // The user double-clicks the plug-in object: its sink hears OnSpecialEditID and the id it set is
    // answered; none for an object whose type has no extension.
    std::optional<int32_t> EditObject(HostObject* object);

    // The modules' parametric object types (ParametricExtensions.h) and the resets of objects
    // (Regeneration.h).
    ParametricExtensions& ParametricTypes() { return fParametricTypes; }
    // Whether the plug-in object type of the name exists for the host: a loaded module defines it or the host
    // brings it itself. A type only a drawing defines is not one.
    bool KnowsObjectType(const TXString& universalName);
    Regeneration& Regenerations() { return fRegeneration; }

    // Dialogs built in code, run modally; responders play the user (DialogEngine.h).
    DialogEngine& Dialogs() { return fDialogs; }
    // Runs a menu command of a module as a host does: finds the registered menu-command extension by its
    // universal name, makes it, gets its event sink and calls DoInterface with the item (from 1; 0 for a
    // command without items). False when no registered menu command has that name (ExtensionMenus.cpp). An
    // exception that ends the command stops there, with a critical alert naming the command and the fault.
    bool RunExtensionMenu(const TXString& universalName, int32_t item);
    // The registered menu command of that universal name, made and kept by the host; null when none.
    IExtensionMenu* FindExtensionMenu(const TXString& universalName);
    // The registered tool of that universal name, made and kept by the host; null when none
    // (ExtensionTools.cpp).
    IExtensionTool* FindExtensionTool(const TXString& universalName);
    // The universal names of the registered menu commands and tools, in registration order, for a user who
    // named one that is not registered.
    std::vector<TXString> ExtensionMenuNames();
    std::vector<TXString> ExtensionToolNames();

    // The host's PDF export: its options and the files it wrote (PDFExport.h).
    PDFExportService& PDFExport() { return fPDFExport; }

    // The current workspace and the workspace files (WorkspaceService.h).
    WorkspaceService& Workspaces() { return fWorkspaces; }

    // Script-function libraries of the modules (ScriptLibraries.cpp). The host makes every registered
    // library (kept like menu commands) and reads its routine table: the routines in registration order of
    // the libraries, each library's in table order.
    std::vector<ScriptRoutine> ScriptRoutines();
    // A script's call of a routine by name: the host builds the typed argument table from the routine's
    // declared parameters and hands it with the routine's index to the library's event sink, then reads the
    // arguments and the result back. A call with an unknown name, an unknown or missing parameter or a
    // value of another type than the declared one (or a parameter given twice) is refused with a message, and
    // the library hears nothing. An exception that ends the routine stops there, as one that ends a menu
    // command, with a critical alert naming the routine and the fault; the call is then not done.
    ScriptCall CallScriptRoutine(const TXString& routine, const ScriptArguments& arguments);
    // The call by the library's universal name and an index of its table; an index outside the table is
    // refused.
    ScriptCall CallScriptRoutineAt(const TXString& library, int32_t index, const ScriptArguments& arguments);

    // Tools of the modules, used as a user uses them (ExtensionTools.cpp). ChooseTool finds the registered
    // tool extension by its universal name (kept by the host like menu commands), gets its event sink and
    // sends Init with the name, then DoSetUp(false, true); a tool chosen before is released first. False
    // when no registered tool has that name. The user's actions below answer false and send nothing while
    // no tool is chosen, or for a mode-bar group that is missing, disabled or of another kind.
    bool ChooseTool(const TXString& universalName);
    // The cursor moves to the point (in the active layer's plane), which is added to the run, then
    // PointAdded and the redraw (Draw). A tool whose status is one point completes the run at the click
    // instead of the redraw (ToolComplete).
    bool ToolClick(const WorldPt3& point);
    // Then MouseMove and the redraw.
    bool ToolMoveCursor(const WorldPt3& point);
    // A click on item `item` of a radio or pull-down group (which becomes its current item) or on a button
    // group (item 0); groups count from 1 as the host shows them; DoModeEvent gets group - 1, the item and
    // the group's item before (0 for a button).
    bool ToolModeEvent(size_t group, size_t item);
    // Types the text into an edit-text group, then DoModeEvent(group - 1, 0, 0).
    bool ToolSetModeText(size_t group, const TXString& text);
    bool ToolDoubleClick();
    // The user takes back the last clicked point, or with `keepLast` every point but the last; the sink
    // hears PointRemoved with the flag. False without points.
    bool ToolRemovePoint(bool keepLast);
    // HandleComplete, then the run's points and constraint are cleared for the next run.
    bool ToolComplete();
    // The run's points and constraint are cleared; the sink hears nothing.
    bool ToolCancel();
    // DoSetDown; the session forgets the tool.
    bool ReleaseTool();
    // The chosen tool's session: what the tool showed and was given.
    ToolSession& Tools() { return fTools; }
    // The tool highlighting that the module asks for while neither a tool nor a drag is under way, as from a
    // dialog; kept until the module clears it.
    Highlighting& Highlights() { return fHighlights; }
    // What the host shows over the drawing during a drag: feedback and custom data bars.
    ScreenInteraction& Screen() { return fScreen; }
    // The user dragging an object with the selection tool (ObjectDrag.h).
    ObjectDrag& Drag() { return fDrag; }

    // The Object-Info pane: shows an object's (or a type's default record's) rows through the type's pane
    // provider, and takes the user's edits of them (ObjectInfoPane.h).
    ObjectInfoPane& ObjectInfo() { return fObjectInfo; }

    // What the user saw and answered.
    const std::vector<AlertRecord>& Alerts() const { return fAlerts; }
    void ClearAlerts() { fAlerts.clear(); }
    // Answers for the next questions, first in first out (1 OK, 0 Cancel, 2 the custom button).
    void PushQuestionAnswer(int16_t answer) { fQuestionAnswers.push_back(answer); }
    bool HasQuestionAnswers() const { return !fQuestionAnswers.empty(); }
    // The answers still waiting, taken and put back whole (as the dialogs' responders are, DialogEngine.h):
    // a check that undoes a step and plays it again hands it the answers it had the first time.
    const std::deque<int16_t>& QuestionAnswers() const { return fQuestionAnswers; }
    void SetQuestionAnswers(std::deque<int16_t> answers) { fQuestionAnswers = std::move(answers); }
    void RecordAlert(AlertRecord alert);
    // Called with every alert as it is recorded, such as a console showing alerts as they come.
    void OnAlert(std::function<void(const AlertRecord&)> listener) { fAlertListener = std::move(listener); }
    // The next pushed answer, or the default button when none is left.
    int16_t TakeQuestionAnswer(int16_t defaultButton);

    // String tables: the module's container "Zeruzid" is read from the repository's resources folder
    // (or the folder set here), the host's container "Vazavazerev" from the stand-in's own resources.
    void SetResourceRoot(const std::string& folder);
    StringTables& Strings() { return fStrings; }
    // Every lookup of a missing table or key, as "<table path>: <key>".
    const std::vector<std::string>& MissingStrings() const { return fStrings.Misses(); }
    // Every image a dialog showed that the resources lack, by its resource path, as missing strings are
    // kept.
    const std::vector<std::string>& MissingImages() const { return fMissingImages; }
    void NoteMissingImage(const TXString& resourcePath) {
        fMissingImages.push_back(resourcePath.GetStdString());
    }

    // The user's saved settings by (category, key), kept for the life of the application.
    using SettingKey = std::pair<TXString, TXString>;
    std::map<SettingKey, TXString>& SavedSettings() { return fSavedSettings; }

    // The host calls that change host state, in order. One text per call: the operation's name, followed
    // by its arguments in parentheses where it has some worth telling, objects by Document::Label:
    //   "SupportUndoAndRemove", "SetUndoMethod(21)", "NameUndoEvent(Create MEP Component)", "EndUndoEvent",
    //   "UndoAndRemove", "AddBothSwapObject(Pump-1)" and the other undo records, "SetProgramVariable(1809)",
    //   "SetActiveLayer(Design Layer-1)", "SetLayerProjection(6)", "SetLayerRenderMode(2)", "SetViewMatrix",
    //   "SetCurrentView(3)", "ResetObject(Pump-1)" or "ResetObject(kind 86)", "DeleteObject(kind 2)",
    //   "SetSavedSetting(Zeruzid, DefaultProfile)".
    // A host that nobody reads the log of (vzhost) keeps none: it would grow with every call for the whole
    // session.
    const std::vector<std::string>& CallLog() const { return fCallLog; }
    void LogCall(std::string call) {
        if (fKeepCallLog)
            fCallLog.push_back(std::move(call));
    }
    void KeepCallLog(bool keep) {
        fKeepCallLog = keep;
        if (!keep)
            std::vector<std::string>().swap(fCallLog);
    }

    // Identifiers the host makes come from one seedable source, so that runs repeat; none is the name of an
    // object of the open drawing (with or without braces). The drawing counts what the source gave for it and
    // saves the count, so that a run continuing a saved drawing continues the source where the run that saved
    // it stopped (ContinueIdentifiers, once the drawing is read) instead of making its identifiers again.
    void SeedIdentifiers(uint64_t seed);
    void ContinueIdentifiers();
    void MakeUUIDBytes(uint8_t bytes[16]);

    // Sets a chosen tool down, releases what the host holds, asks the modules to delete their instances,
    // lets them release their support services and unloads them. Returns one line per reference still
    // held; empty when clean.
    std::vector<std::string> Shutdown();

private:
    static int32_t HostRequest(CallBackBlock* block, int16_t selector, void* in, void* out);
    // Makes each extension registered in the group, in registration order, and holds it for the host
    // (once) until `wanted` accepts one; answers that one, or null (ExtensionMenus.cpp).
    IVWUnknown* FindExtension(const VWIID& group, const std::function<bool(IVWUnknown*)>& wanted);
    // The names `name` gives the extensions registered in the group (empty for one it does not name).
    std::vector<TXString> ExtensionNames(const VWIID& group,
                                         const std::function<TXString(IVWUnknown*)>& name);
    void DeleteInstance(IVWUnknown* instance);
    // The references held to the instance; an instance that hands itself back when its count falls to zero
    // may be deleted by the asking.
    static uint32_t ReferenceCount(IVWUnknown* instance);
    LoadedModule& AddModule(std::unique_ptr<LoadedModule> module);
    // Asks the chosen tool for its cursor and keeps it in the session (ExtensionTools.cpp).
    void AskCursor();
    // Runs a call into a module as a host does (ModuleCalls.cpp): no exception may cross the interface
    // between a host and a module, so one that ends the call stops here with the host's critical alert naming
    // what ran ("The menu command OEP"), the fault and the advice. False when an exception ended the call.
    bool RunGuarded(const std::string& what, const TXString& advice, const std::function<void()>& call);
    // True when an object of the open drawing is named by the identifier's text, with or without braces.
    bool IdentifierBorne(const VWIID& identifier) const;

    VCOMCallbackTable fRegistryTable;
    VWMM::Partition fMainPartition{"VWMainPartition"};
    HostSDK fSDK{*this};
    IFCSupport fIFC{*this};
    ProgressRecorder fProgress;
    DataTagSupport fDataTags;
    FormatHandlerSupport fFormatHandlers;
    FilingService fFiling;
    PolygonServices fPolygons;
    ReferenceNumberService fReferenceNumbers{*this};
    ResourceLists fResources;
    ExtendedPropsService fExtendedProps{*this};
    HostRequestLog fRequests;
    std::vector<std::unique_ptr<LoadedModule>> fModules;
    std::vector<Registration> fRegistrations;
    std::set<VWIID> fWithheld;
    std::map<IVWUnknown*, LiveInstance> fInstances;
    bool fShutDown = false;

    Document fDocument;
    std::unique_ptr<Document> fWorking; // null while no working document is open
    bool fWorkingReadOnly = false;
    ToolSession fTools{fDocument};
    Highlighting fHighlights;
    ScreenInteraction fScreen{fDocument};
    DialogEngine fDialogs{*this};
    std::vector<AlertRecord> fAlerts;
    std::function<void(const AlertRecord&)> fAlertListener;
    std::deque<int16_t> fQuestionAnswers;
    StringTables fStrings;
    std::vector<std::string> fMissingImages;
    std::map<SettingKey, TXString> fSavedSettings;
    std::vector<std::string> fCallLog;
    bool fKeepCallLog = true;
    static constexpr uint64_t kDefaultIdentifierSeed = 0x5A65727A;
    uint64_t fIdentifierSeed = kDefaultIdentifierSeed;
    std::mt19937_64 fIdentifierSource{kDefaultIdentifierSeed};
    UpdateSupports fUpdateSupports{*this};
    ParametricExtensions fParametricTypes{*this};
    ObjectDrag fDrag{*this};
    ObjectInfoPane fObjectInfo{*this};
    Regeneration fRegeneration{*this};
    WorkspaceService fWorkspaces{*this};
    PDFExportService fPDFExport{*this};
};

} // namespace Standin
