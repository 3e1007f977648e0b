#pragma once
// Plays the steps of a scenario file in the stand-in host and collects what each step showed.

#include "ActionRefusals.h"
#include "GivenNames.h"

#include "standin/application/Application.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Standin {
class DialogUser;
}

namespace VzHost {

struct StepEntry;

// A fault in the scenario itself: the message names the step and what is wrong with it.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The step that stopped a run: its number (from 1), its name and why; what() reads "step N (name): reason".
class StepFailed : public ScenarioError {
public:
    StepFailed(size_t number, std::string name, std::string reason);
    nlohmann::json Report() const; // {"number", "step", "message"}

private:
    size_t fNumber;
    std::string fName;
    std::string fReason;
};

class ScenarioPlayer {
public:
    // The player keeps the names the scenario gives until the user's document frees their objects.
    ScenarioPlayer(Standin::Application& app, std::ostream& console);
    ~ScenarioPlayer();
    // A copy is a snapshot of what the player has played, to be assigned back to the player it was taken of
    // (a test plays a step again from where it began): it keeps no names up to date as objects are freed.
    // Assigning one keeps the player's own watch on the document; a snapshot assigned back for the last
    // time is moved, its reports and names taken rather than copied.
    ScenarioPlayer(const ScenarioPlayer& other);
    ScenarioPlayer& operator=(const ScenarioPlayer& other);
    ScenarioPlayer& operator=(ScenarioPlayer&& other);

    // Plays every step in order; returns the report of each step. Throws StepFailed for the first step that
    // fails, ScenarioError for a scenario without steps. A dialog action refused against its step's
    // expectation (ActionRefusals.h) fails the answer-dialog step that queued it, once the step in which it
    // was played is done (or has failed: the refusal came first); an answer-dialog step whose dialog never
    // opened fails once the last step is done.
    nlohmann::json Play(const nlohmann::json& scenario);
    // Play one step at a time: the step of that number (from 1), its report kept among Reports() and
    // answered, with the failures Play throws for it; then Finish, once the last step is done, fails for an
    // answer-dialog step whose dialog never opened.
    nlohmann::json PlayNumbered(size_t number, const nlohmann::json& step);
    void Finish();
    // The reports of the steps done so far.
    const nlohmann::json& Reports() const { return fReports; }

    // The names the scenario gave objects still in the drawing under them, each with its object's reference
    // number (given as the object was named); and those names given again, to the objects of the numbers
    // (SavedNames.cpp). A number no object has gives no name.
    nlohmann::json GivenNumbers();
    void TakeNumberedNames(const nlohmann::json& names, const std::string& file);

    // The run's output folder (--out): a file or folder path of a step that is not absolute is taken inside
    // it, or inside the working folder when the run has none.
    void SetOutputFolder(const std::filesystem::path& folder) { fOutputFolder = folder; }
    std::string RunPath(const std::string& path) const;

    // Every step a scenario may name, with its handler (StepTable.cpp).
    static const std::vector<StepEntry>& Steps();

private:
    // Plays one step by its table entry and checks that each field its readers looked up is in the entry.
    nlohmann::json PlayStep(const StepEntry& entry, const nlohmann::json& step);
    // Throws StepFailed for the answer-dialog step of the refusal kept by fRefusals, when there is one.
    void FailForRefusal();

    nlohmann::json ListRegistered(const nlohmann::json& step);
    nlohmann::json AnswerQuestions(const nlohmann::json& step);
    // ObjectSteps.cpp
    nlohmann::json CreateObject(const nlohmann::json& step);
    // The plug-in object's profile group, made when it has none; ScenarioError naming the step's field for
    // any other object.
    HostObject* ProfileGroupOf(HostObject* object, const std::string& field = "profileOf");
    // The group of kind `groupKind` of the viewport named by `viewport`, made when it has none.
    HostObject* ViewportGroupOf(const nlohmann::json& step);
    HostObject* CreateSymbolDefinition(const nlohmann::json& step, const TXString& name);
    HostObject* CreateExtrude(const nlohmann::json& step, HostObject* container);
    HostObject* CreateWall(const nlohmann::json& step, HostObject* container);
    HostObject* CreateRoof(const nlohmann::json& step, HostObject* container);
    nlohmann::json Select(const nlohmann::json& step);
    // SelectionSteps.cpp
    nlohmann::json SelectSimilar(const nlohmann::json& step);
    nlohmann::json ListSelection(const nlohmann::json& step);
    // The objects by their readable names (ReadableName), as the report keeps them, and on the line, as
    // the console shows them.
    nlohmann::json Names(const std::vector<HostObject*>& objects, std::string& line) const;
    nlohmann::json ListWorkspaces(const nlohmann::json& step);
    nlohmann::json SetWorkspace(const nlohmann::json& step);
    // WorkbookSteps.cpp
    nlohmann::json ReadWorkbooks(const nlohmann::json& step);
    // RecordSteps.cpp
    nlohmann::json CreateRecordFormat(const nlohmann::json& step);
    nlohmann::json AttachRecord(const nlohmann::json& step);
    nlohmann::json RecordTable(const nlohmann::json& step);
    nlohmann::json DefineParametricType(const nlohmann::json& step);
    // Sets the values of a parametric object as a script does, inside the undo event the step has open, and
    // tells the module which changed; the module gives a value it refuses its former value back (with its
    // alert), which the step prints when it is marked `"expect": "refused"` and which fails it otherwise.
    void ScriptValues(const nlohmann::json& step, HostObject* object, const nlohmann::json& values);
    nlohmann::json SetParameters(const nlohmann::json& step);
    // LayerSteps.cpp
    nlohmann::json SetLayer(const nlohmann::json& step);
    // Gives the layer the name; throws ScenarioError for an empty name or one another object has.
    void RenameLayer(HostObject* layer, const std::string& name);
    // ClassSteps.cpp
    nlohmann::json SetClass(const nlohmann::json& step);
    // StyleSteps.cpp
    nlohmann::json SetPluginStyle(const nlohmann::json& step);
    nlohmann::json EditObject(const nlohmann::json& step);
    // DialogSteps.cpp
    nlohmann::json AnswerDialog(const nlohmann::json& step);
    // Prints what the module highlights now from the dialog (HighlightText, or "highlighting cleared") and
    // keeps it in the dialog's notes.
    void ReportDialogHighlight(Standin::DialogUser& user);
    nlohmann::json RunMenuCommand(const nlohmann::json& step);
    // DefinitionSteps.cpp
    nlohmann::json ListDefinitions(const nlohmann::json& step);
    // The names of the members a system's settings record lists, "(deleted)" for one that is gone.
    nlohmann::json SystemMembers(const std::string& discipline, const nlohmann::json& id) const;
    // ComponentSteps.cpp
    nlohmann::json CreateComponent(const nlohmann::json& step);
    nlohmann::json Regenerate(const nlohmann::json& step);
    nlohmann::json SetFamilyType(const nlohmann::json& step);
    nlohmann::json SetDefaults(const nlohmann::json& step);
    nlohmann::json SetSettings(const nlohmann::json& step);
    nlohmann::json ComponentTable(const nlohmann::json& step);
    // LabelSteps.cpp
    nlohmann::json LabelTable(const nlohmann::json& step);
    // Prints and reports the table of the routing placeholders: size, family type, direction and the
    // objects stored at their start, end and body.
    nlohmann::json PlaceholderTable(const std::vector<HostObject*>& placeholders);
    // VoidSteps.cpp
    nlohmann::json VoidMappings(const nlohmann::json& step);
    nlohmann::json VoidTable(const nlohmann::json& step);
    // Prints and reports the tables of the void definitions and mappings the drawing holds; none without any.
    nlohmann::json VoidSettingsTables();
    // IFCMappingSteps.cpp
    nlohmann::json IFCMappingTable(const nlohmann::json& step);
    // ConnectorSteps.cpp
    nlohmann::json ConnectorTable(const nlohmann::json& step);
    nlohmann::json SymbolConnectorTable(const nlohmann::json& step);
    // ElectricalSteps.cpp
    nlohmann::json PanelLoads(const nlohmann::json& step);
    // LibrarySteps.cpp
    nlohmann::json ImportSymbols(const nlohmann::json& step);
    nlohmann::json ImportResources(const nlohmann::json& step);
    // InsulationSteps.cpp
    nlohmann::json SetInsulation(const nlohmann::json& step);
    nlohmann::json AddSystem(const nlohmann::json& step);
    // ToolSteps.cpp
    nlohmann::json UseTool(const nlohmann::json& step);
    // One run of the tool chosen: its clicks, answers and names; `number` counts the step's runs from 1.
    nlohmann::json Run(const nlohmann::json& run, const std::string& tool, size_t number);
    // The points of a run: [x, y(, z)] or an object's name, which puts that object under the cursor at its
    // insertion point; null entries for the points given as coordinates.
    std::vector<std::pair<WorldPt3, HostObject*>> RunPoints(const nlohmann::json& points);
    // ToolStateSteps.cpp
    // Moves the cursor over the objects the holder's "hover" names and prints what each move shows.
    nlohmann::json Hover(const nlohmann::json& holder);
    // Prints the chosen tool's mode bar, help line, highlight, cursor, drawing and the view centres asked
    // for since the count given.
    nlohmann::json ShowToolState(size_t viewCentersBefore);
    // What is highlighted now, each object with its highlight colour; "highlighted Void-3 in #008012", or
    // "nothing highlighted".
    nlohmann::json HighlightReport(const Standin::Highlighting& highlights);
    std::string HighlightText(const Standin::Highlighting& highlights);
    // ObjectListSteps.cpp
    nlohmann::json ListObjects(const nlohmann::json& step);
    // ProfileGroupSteps.cpp
    nlohmann::json EditProfileGroup(const nlohmann::json& step);
    // ObjectInfoSteps.cpp
    nlohmann::json ShowObjectInfo(const nlohmann::json& step);
    // Prints the host's rows of the object's insertion point (X, Y, Z in document units); answers [x, y, z].
    nlohmann::json ShowPosition(HostObject* object);
    // Sets each parameter of the type's default record as the user does in its pane in settings mode, in the
    // order given: a pop-up's choice, a check box, a text typed (a length in millimetres, an angle in
    // degrees, each with its mark). A value the pane does not take, or one its provider gives its former
    // value back, stops the run with the reason (the pane's alert, or the choices it offers). A parameter
    // whose row the pane does not show is written into the default record as `SetValues` writes it.
    void EnterDefaults(const TXString& type, const std::vector<std::pair<std::string, TXString>>& values);
    // ScriptSteps.cpp
    nlohmann::json ListRoutines(const nlohmann::json& step);
    nlohmann::json CallScript(const nlohmann::json& step);
    // WorksheetSteps.cpp
    nlohmann::json ShowWorksheet(const nlohmann::json& step);
    // Makes, types and sets the step's worksheet in one undo event; answers it with its size.
    MCObjectHandle EditWorksheet(const nlohmann::json& step, int16_t& rows, int16_t& columns);
    // NotificationSteps.cpp
    nlohmann::json SendNotification(const nlohmann::json& step);
    nlohmann::json SetDocument(const nlohmann::json& step);
    nlohmann::json SetUserOrigin(const nlohmann::json& step);
    nlohmann::json DoubleClickSymbol(const nlohmann::json& step);
    // UserFileSteps.cpp
    nlohmann::json EditUserFile(const nlohmann::json& step);
    // SystemTestSteps.cpp
    nlohmann::json RunSystemTests(const nlohmann::json& step);
    // HandleSteps.cpp
    nlohmann::json CursorHandle(const nlohmann::json& step);
    // Prints the object's kind, path and handles (place, cue text, shown) and reports them.
    nlohmann::json DescribeHandles(HostObject* object);
    // EditingSteps.cpp
    nlohmann::json DragObject(const nlohmann::json& step);
    nlohmann::json Rotate(const nlohmann::json& step);
    nlohmann::json Mirror(const nlohmann::json& step);
    nlohmann::json ReportPlacements(const std::vector<HostObject*>& objects, const std::string& verb,
                                    const std::string& edit);
    nlohmann::json UseContextMenu(const nlohmann::json& step);
    // SelectionEditSteps.cpp
    nlohmann::json MoveObjects(const nlohmann::json& step);
    nlohmann::json DeleteObjects(const nlohmann::json& step);
    nlohmann::json CopyPaste(const nlohmann::json& step);
    nlohmann::json Undo(const nlohmann::json& step);
    // The objects the step names under "objects", made the selection first as a user selects what a command
    // is to edit, in the step's order; or the selection in drawing order when the step names none.
    std::vector<HostObject*> NamedOrSelected(const nlohmann::json& step);
    // Prints under the heading and reports the objects an undo event recorded, each once, in the order
    // first recorded: those in the drawing by their shown names, the others by the names `given` holds for
    // them (GivenNamesOf), else by the names they had.
    nlohmann::json RecordedObjects(const Standin::UndoEvent& event, const std::string& heading,
                                   const std::unordered_map<const HostObject*, std::string>& given);
    // The names the scenario gave the objects the event recorded, taken while the document still holds them
    // all (an undo frees the objects it removes, and their names with them).
    std::unordered_map<const HostObject*, std::string> GivenNamesOf(const Standin::UndoEvent& event) const;
    // Prints and reports the plug-in objects whose placed path ends differ from those taken before, in
    // drawing order, with their ends before and after.
    nlohmann::json ChangedPaths(const std::map<HostObject*, std::pair<WorldPt3, WorldPt3>>& before);

    // The object of the drawing that the step names under key: by a name the scenario gave it (GiveName), or
    // by its name in the drawing; throws ScenarioError when there is none.
    HostObject* NamedObject(const nlohmann::json& step, const char* key);
    HostObject* ObjectNamed(const std::string& name, const char* field);
    // The objects the step's array of names under "objects" names, in its order; throws ScenarioError for
    // one that a user cannot select (SelectionProblem).
    std::vector<HostObject*> SelectableNamed(const nlohmann::json& step);
    // The objects that the step's field (an object of parameter names to object names) links the parameters
    // to, in the field's order; none without the field. Throws ScenarioError for a name that names nothing.
    std::vector<std::pair<std::string, HostObject*>> LinkedObjects(const nlohmann::json& step,
                                                                   const char* field);
    // The object so named as it stands now, by the name the scenario gave it (whatever the drawing calls it
    // now) or else by its name in the drawing; null when there is none, or the object is gone.
    HostObject* FindNamed(const std::string& name) const;
    // For the error of a name that names nothing: the names of that kind the step could have given under the
    // field (record formats for "format", symbol definitions for "symbol" and "definition", otherwise the
    // drawing's other named objects and the names the scenario gave), nearest to the name first, at most
    // ten (ObjectNames.cpp).
    std::string KnownNames(const std::string& name, const std::string& field) const;
    // Why the user cannot select the object, as the host selects only objects placed on a layer: where it
    // lies instead (a group, a plug-in object's profile group, a symbol definition ...) and the object on a
    // layer that holds it; nothing for an object on a layer (ObjectNames.cpp).
    std::optional<std::string> SelectionProblem(const HostObject* object) const;
    // A name of the scenario's own for an object of the drawing, such as one a tool run made. The drawing
    // keeps the object's own name (the module names its objects by their identifiers); throws ScenarioError
    // when the name is given to another object in the drawing already or names an object of the drawing.
    // The name of an object gone (deleted, or undone) may be given again. The object takes its reference
    // number when it has none.
    void GiveName(const std::string& name, HostObject* object);
    // The top-level objects of the drawing made since the log opened (those a step made), in drawing order,
    // each reported with its label, kind and type; the first take `names` in turn (GiveName, reported as
    // "as"). Throws ScenarioError when there are more names than objects `maker` created.
    nlohmann::json NameCreated(const Standin::Document::MadeLog& log, const nlohmann::json& names,
                               const std::string& maker);
    // The same for the objects given, in their order.
    nlohmann::json NameObjects(const std::vector<HostObject*>& made, const nlohmann::json& names,
                               const std::string& maker);
    // Prints each object NameCreated reported on a line of its own.
    void PrintCreated(const nlohmann::json& created);
    // The name the scenario gave the object, or else its name in the drawing (Document::Label).
    std::string ShownName(const HostObject* object) const;
    // As ShownName; an object without either name as "unnamed" and what it is: a plug-in object by its
    // type's name as the host shows it ("unnamed Lining"), a host object by its kind ("unnamed line").
    std::string ReadableName(const HostObject* object) const;
    // A length or coordinate as the host shows it: a dimension text at the document's unit and precision.
    std::string DimensionText(double length);
    // The name of an object an undo event recorded that is no longer in the drawing: the name `given` holds
    // for it, else the name it had ("kind N" for none).
    static std::string GoneName(const Standin::UndoRecord& record,
                                const std::unordered_map<const HostObject*, std::string>& given);
    // The name of the object the document finds by the reference number, "(deleted)" for one that is gone.
    std::string ReferencedName(int32_t number) const;

    // What a snapshot holds, copied or moved from the other player.
    template <class Other> void TakeSnapshot(Other&& other);

    Standin::Application& fApp;
    std::ostream& fConsole;
    std::filesystem::path fOutputFolder;
    ActionRefusals fRefusals;
    std::string fPlaying; // the step being played: "step 14 \"run-menu-command\""
    size_t fStepNumber = 0;
    nlohmann::json fReports = nlohmann::json::array();
    GivenNames fGivenNames;
    bool fWatchesFrees = false; // told of the objects the document frees (not a snapshot)
    // What add-system read of a systems format and stored since, kept for the next step when it is another
    // add-system: the list is read again after any other step (which may have changed it) and in a
    // snapshot, so that a run of systems added one after another reads the stored list once.
    struct SystemsAdded {
        size_t step = 0; // the add-system step that left it
        HostObject* format = nullptr;
        int32_t count = 0;         // entries of the list
        int32_t nextId = 0;        // one above the largest id
        std::set<int32_t> numbers; // the numbers taken
        int32_t freeNumber = 1;    // the smallest number not taken
    };
    std::optional<SystemsAdded> fSystemsAdded; // not a snapshot's
};

// The file beside a saved drawing that keeps the names the scenario gave.
inline constexpr const char* kGivenNamesFile = "names.json";
// The names the scenario gave, written into that file; the error text, empty when saved. And those of the
// file beside an opened drawing given again, when there is one; throws ScenarioError for a file that holds
// no names (SavedNames.cpp).
std::string SaveGivenNames(ScenarioPlayer& player, const std::filesystem::path& file);
void OpenGivenNames(ScenarioPlayer& player, const std::filesystem::path& file);

// The drawing the scenario starts from: its "document" property "open", a path read from the scenario's
// folder; empty when the scenario starts from a new drawing. Throws ScenarioError for a value that is no
// path (NotificationSteps.cpp).
std::filesystem::path DrawingToOpen(const nlohmann::json& scenario,
                                    const std::filesystem::path& scenarioFile);

// Opens the scenario's document as a host opens one (NotificationSteps.cpp): the scenario's "document"
// properties ("file", "drawingHeader") are set over those of the new or loaded drawing and its "answers"
// queued for the questions the opening asks; then the notification "DOCC" goes out. Returns the
// document's file and drawing-header state.
nlohmann::json OpenDocument(Standin::Application& app, const nlohmann::json& scenario);

// The systems of a discipline ("Piping", "Ducting", "Electrical") as the drawing stores them, each an object
// of its fields ("id", "name", "number", "family", "familyType", and a circuit's "panelId", "panelOrder"
// ...), in stored order; empty when the drawing has none (DefinitionSteps.cpp).
nlohmann::json StoredSystems(const Standin::Document& document, const std::string& discipline);
// The reference numbers of the members the system's settings record lists, in its order.
std::vector<int32_t> SystemMemberNumbers(const Standin::Document& document, const std::string& discipline,
                                         const nlohmann::json& id);

// The name of the family type of a pipe or duct component whose type has no calculation method, which leaves
// its velocity, friction and pressure drop at 0 and its flow state unknown (empty for a component of no
// family type the drawing has); none for a type with a method, or another object (ComponentSteps.cpp).
std::optional<std::string> TypeWithoutCalculationMethod(const Standin::Document& document,
                                                        const HostObject* object);

// A pull-down group's items as a list of texts, and such a list as "[a, b, c]" (ToolStateSteps.cpp).
nlohmann::json ChoicesJson(const Standin::ModeGroup& group);
std::string ChoicesText(const nlohmann::json& choices);

// The name of a registration group the host knows, or the identifier's text.
std::string GroupName(const VWIID& group);

} // namespace VzHost
