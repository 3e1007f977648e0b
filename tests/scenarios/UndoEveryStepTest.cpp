// Every shipped scenario played step by step in the stand-in host, as vzhost plays it: after each step that
// ends undo events, undoing them all, the last first, must give back the drawing saved before the step and
// its active layer (unless the step chose its layer before its command, ChoosesLayerFirst), and the step
// played again on the undone drawing (with the answers, identifiers, clock and saved settings it
// had) must make the drawing it made the first time. A step that stands for a user action and changes the
// drawing must end an undo event: menu commands, tools and dialogs record their changes in one, and reads
// change nothing.
// A scenario that opens a drawing with --open starts from the drawing its chain saves. A difference that a
// host shows too is listed with its reason in kAccepted; every listed difference must still show, so that a
// mended one leaves the table.

#include "host/ModuleExports.h"
#include "standin/application/Application.h"

#include "apps/vzhost/ScenarioPlayer.h"
#include "support/OpenpyxlPython.h"
#include "support/UndoCompared.h"

#include "ReadmeWorkbookEdit.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A step whose undo ("undo") or second play ("again") leaves the drawing other than the check expects, or
// that stands for a user action and changed the drawing without ending an undo event ("event"), in
// the parts of the drawing its reason names: each place of the difference (the JSON pointer of a change, or
// the text of the second play's refusal) begins with one of the space-separated `parts`, so that a new
// difference in the same step fails.
struct AcceptedDifference {
    const char* scenario; // below scenarios/
    size_t step;          // from 1
    const char* check;
    const char* parts;
    const char* reason;
};

// Why: the module keeps the user's last choices for the session, outside the drawing, as a host keeps its
// preferences: no undo takes them back, and the second play starts from the first play's.
constexpr const char* kLastLayer =
    "the routine remembers the layer the first play chose and preselects it, so "
    "the second play's click chooses another";
constexpr const char* kSizingMethods = "the sizing service keeps the methods the first play chose while the "
                                       "module is loaded and ticks them in the dialog, so the second play's "
                                       "click unticks the only one and leaves OK disabled";

constexpr AcceptedDifference kAccepted[] = {
    {"commands.json", 18, "again", "/layers/1/objects/- /layers/2/objects/1", kLastLayer},
    {"sizing.json", 14, "again",
     "step 13 (answer-dialog): refused: Ducting Sizing: control 1 (OK button): disabled", kSizingMethods},
};

// A difference the check found: the scenario, the step, the check and where the drawings differ, shown and
// as the places that differ.
struct Found {
    std::string scenario;
    size_t step;
    std::string check;
    std::string where;
    std::vector<std::string> places;

    auto Key() const { return std::tie(scenario, step, check); }
};

// The places of the difference that lie outside the row's parts.
std::vector<std::string> Unpinned(const Found& difference, const AcceptedDifference& row) {
    std::vector<std::string> parts;
    std::istringstream words(row.parts);
    for (std::string part; words >> part;)
        parts.push_back(part);
    std::vector<std::string> outside;
    for (const std::string& place : difference.places)
        if (std::ranges::none_of(parts,
                                 [&place](const std::string& part) { return place.starts_with(part); }))
            outside.push_back(place);
    return outside;
}

// The JSON pointers where the second drawing differs from the first.
std::vector<std::string> Places(const json& expected, const json& actual) {
    std::vector<std::string> places;
    for (const json& change : json::diff(expected, actual))
        places.push_back(change["path"].get<std::string>());
    return places;
}

// The first places where the second drawing differs from the first, as JSON pointers with the change.
std::string Differences(const json& expected, const json& actual) {
    const json patch = json::diff(expected, actual);
    std::string text;
    size_t shown = 0;
    for (const json& change : patch) {
        if (++shown > 40) {
            text += " ... (" + std::to_string(patch.size()) + " changes)";
            break;
        }
        std::string value = change.contains("value") ? change["value"].dump() : "";
        if (value.size() > 80)
            value = value.substr(0, 80) + "...";
        text += "\n    " + change["op"].get<std::string>() + " " + change["path"].get<std::string>() + " " +
                value;
    }
    return text;
}

// The steps that stand for what a user does through the module (its commands, tools, dialogs, panes, tables,
// scripts and worksheets) or through the host's own edits that reach it (the class dialog, the user origin, a
// script's parameters, a type's defaults); the others set up the drawing or the host as a scenario needs, or
// only read.
constexpr const char* kUserActions[] = {"tool",
                                        "object-info",
                                        "cursor-handle",
                                        "drag",
                                        "rotate",
                                        "mirror",
                                        "move",
                                        "delete",
                                        "context-menu",
                                        "run-menu-command",
                                        "edit-object",
                                        "double-click-symbol",
                                        "import-symbols",
                                        "import-resources",
                                        "script",
                                        "worksheet",
                                        "component-table",
                                        "label-table",
                                        "void-table",
                                        "connector-table",
                                        "panel-loads",
                                        "ifc-mapping",
                                        "symbol-connectors",
                                        "select-similar",
                                        "system-test",
                                        "read-workbooks",
                                        "plugin-style",
                                        "profile-group",
                                        "set-class",
                                        "set-layer",
                                        "set-user-origin",
                                        "set-parameters",
                                        "set-defaults"};

bool StandsForUserAction(const json& step) {
    const std::string name = step.value("step", "");
    return std::ranges::any_of(kUserActions, [&name](const char* action) { return name == action; });
}

// Whether the step chooses the layer it works on before its command (a tool's or a drawn object's "layer"):
// a choice of the user's, made outside the command's undo event, which no undo takes back. Any other change
// of the active layer is the command's, which its undo takes back (set-layer's "active").
bool ChoosesLayerFirst(const json& step) {
    return step.contains("layer") && step.value("step", "") != "set-layer";
}

constexpr int64_t kClock = 1767225600; // the scenarios' dates stay the same between a step's two plays

// A scenario as the test plays it: into the folder named (below the test's own, the scenario's name by
// default), on the drawing that the chapter of the folder `opens` saved (or the one its document names), with
// the host's serial number and the root of the host's folders (one that the chapters naming it share) that
// vzhost's --serial and --root give, once `prepare` did outside what the scenario expects of the files in the
// test's folder (false: this machine cannot, and the chapter is not played; `prepare` tells the failure).
struct Chapter {
    const char* scenario;
    const char* folder = nullptr;
    const char* opens = nullptr;
    const char* serial = nullptr;
    const char* root = nullptr;
    bool (*prepare)(const fs::path& folders) = nullptr;

    std::string Folder() const { return folder ? folder : fs::path(scenario).replace_extension().string(); }
};

// Edits the workbook that the reports chapter exported as the README does, another spreadsheet program's
// change for the import chapter to bring back. Where no python imports openpyxl the check fails: the build
// machines install it, and an import left out would look checked.
bool EditReportsWorkbook(const fs::path& folders) {
    const std::string python = OpenpyxlPython();
    if (python.empty()) {
        ADD_FAILURE() << "no python imports openpyxl: the import chapter cannot be played";
        return false;
    }
    const std::string edit = ReadmeWorkbookEdit(python, folders / "reports");
    EXPECT_FALSE(edit.empty()) << "the README's edit";
    EXPECT_EQ(std::system(edit.c_str()), 0) << edit;
    return true;
}

// A host of its own with the module linked in, a player and a console nobody reads.
struct Host {
    Standin::Application app;
    std::ostringstream console;
    std::optional<VzHost::ScenarioPlayer> player;
    ~Host() { app.Shutdown(); }
};

// Plays a chapter step by step below the folder `folders`, undoing and playing again each step that ends an
// undo event, and saves its drawing and names into its folder for the chapters that open it.
class StepByStep {
public:
    StepByStep(const Chapter& chapter, const fs::path& folders)
        : fChapter(chapter), fScenario(chapter.scenario),
          fFile(fs::path(ZERUZID_SOURCE_DIR) / "scenarios" / fScenario), fOut(folders / chapter.Folder()) {
        std::ifstream text(fFile);
        fSteps = json::parse(text);
        fs::create_directories(fOut);
        fDrawing =
            chapter.opens ? folders / chapter.opens / "drawing.json" : VzHost::DrawingToOpen(fSteps, fFile);
        if (chapter.root)
            fRoot = folders / chapter.root;
        Start();
    }

    // Plays every step; answers the differences found.
    std::vector<Found> Play() {
        std::vector<Found> found;
        for (size_t number = 1; number <= fSteps["steps"].size(); ++number) {
            SCOPED_TRACE(fScenario + " step " + std::to_string(number));
            if (!Check(number, found))
                Resume(number);
        }
        fHost->player->Finish();
        EXPECT_EQ(VzHost::SaveGivenNames(*fHost->player, fOut / VzHost::kGivenNamesFile), "");
        fHost->app.Doc().SaveFile((fOut / "drawing.json").string());
        return found;
    }

private:
    // A new host on the scenario's drawing, before its first step, as vzhost starts.
    void Start() {
        fHost.reset();
        fHost = std::make_unique<Host>();
        Standin::Application& app = fHost->app;
        app.KeepCallLog(false);
        app.SDK().Clock().Fix(kClock);
        if (fChapter.serial)
            app.SDK().SetSerialNumber(TXString(fChapter.serial));
        if (!fRoot.empty())
            app.Filing().SetRoot(fRoot.string());
        fHost->player.emplace(app, fHost->console);
        fHost->player->SetOutputFolder(fOut);
        if (!fDrawing.empty()) {
            app.Doc().LoadFile(fDrawing.string());
            app.ContinueIdentifiers();
            VzHost::OpenGivenNames(*fHost->player, fDrawing.parent_path() / VzHost::kGivenNamesFile);
        }
        app.Register(
            app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
        VzHost::OpenDocument(app, fSteps);
    }

    // A new host that has played the steps up to the number as vzhost plays them, for the steps after a
    // difference to start from the drawing a plain run has.
    void Resume(size_t number) {
        fLast.reset();
        Start();
        for (size_t played = 1; played <= number; ++played)
            fHost->player->PlayNumbered(played, fSteps["steps"][played - 1]);
    }

    // Plays the step, and when it ended undo events undoes them and plays it again. False when the second
    // play differed, which leaves the host's state other than a plain run's.
    bool Check(size_t number, std::vector<Found>& found) {
        const json& step = fSteps["steps"][number - 1];
        Standin::Application& app = fHost->app;
        Standin::Document& document = app.Doc();
        // The drawing as the last step left it, when the check saved it then.
        const ComparedDrawing before = fLast ? std::move(*fLast) : ComparedDrawing(document);
        fLast.reset();
        const size_t events = document.Journal().Events().size();
        const HostObject* activeBefore = document.ActiveLayer();
        const std::string activeName = activeBefore->name.GetStdString();
        const uint64_t draws = document.IdentifierDraws();
        const std::optional<int64_t> clock = app.SDK().Clock().Next();
        VzHost::ScenarioPlayer player = *fHost->player;
        const std::deque<int16_t> questions = app.QuestionAnswers();
        const Standin::DialogEngine::Waiting dialogs = app.Dialogs().WaitingAnswers();
        const auto settings = app.SavedSettings();

        fHost->player->PlayNumbered(number, step);
        const size_t ended = document.Journal().Events().size();
        if (ended <= events) {
            ComparedDrawing played(document);
            if (StandsForUserAction(step) && played != before)
                found.push_back({fScenario, number, "event", Differences(before.tree, played.tree),
                                 Places(before.tree, played.tree)});
            fLast.emplace(std::move(played));
            return true;
        }
        if (const size_t undoable = document.Journal().UndoableEvents(); undoable < ended - events) {
            ADD_FAILURE() << "the step ended " << ended - events << " undo events, of which " << undoable
                          << " can be undone";
            return true;
        }
        const ComparedDrawing after(document);
        for (size_t undone = events; undone < ended; ++undone)
            document.UndoLastEvent();
        if (const ComparedDrawing undone(document); undone != before)
            found.push_back({fScenario, number, "undo", Differences(before.tree, undone.tree),
                             Places(before.tree, undone.tree)});
        if (document.ActiveLayer() != activeBefore && !ChoosesLayerFirst(step))
            found.push_back({fScenario,
                             number,
                             "undo",
                             "\n    the active layer is " + document.ActiveLayer()->name.GetStdString() +
                                 ", not " + activeName,
                             {"/activeLayer"}});

        *fHost->player = std::move(player);
        app.SetQuestionAnswers(questions);
        app.Dialogs().SetWaitingAnswers(dialogs);
        app.SavedSettings() = settings;
        document.SetIdentifierDraws(draws);
        app.ContinueIdentifiers();
        app.SDK().Clock().Fix(*clock);
        try {
            fHost->player->PlayNumbered(number, step);
        } catch (const VzHost::ScenarioError& error) {
            found.push_back(
                {fScenario, number, "again", std::string("\n    ") + error.what(), {error.what()}});
            return false;
        }
        ComparedDrawing again(document);
        if (again != after) {
            found.push_back({fScenario, number, "again", Differences(after.tree, again.tree),
                             Places(after.tree, again.tree)});
            return false;
        }
        fLast.emplace(std::move(again));
        return true;
    }

    Chapter fChapter;
    std::string fScenario;
    fs::path fFile;
    fs::path fRoot;
    fs::path fOut;
    json fSteps;
    fs::path fDrawing;
    std::unique_ptr<Host> fHost;
    std::optional<ComparedDrawing> fLast;
};

class UndoEveryStep : public ::testing::Test {
protected:
    void SetUp() override {
        fOut = fs::path(testing::TempDir()) / ("undo-every-step-" + std::to_string(::getpid()));
        fs::remove_all(fOut);
    }
    void TearDown() override { fs::remove_all(fOut); }

    // Plays the chapters in order and checks what they found against kAccepted.
    void Check(std::initializer_list<Chapter> chapters) {
        std::vector<Found> found;
        std::set<std::string> played;
        for (const Chapter& chapter : chapters) {
            if (chapter.prepare && !chapter.prepare(fOut))
                continue;
            std::vector<Found> more = StepByStep(chapter, fOut).Play();
            found.insert(found.end(), more.begin(), more.end());
            played.insert(chapter.scenario);
        }
        for (const Found& difference : found) {
            const auto row = std::ranges::find_if(kAccepted, [&](const AcceptedDifference& each) {
                return difference.Key() == std::tie(each.scenario, each.step, each.check);
            });
            const std::string shown = difference.scenario + " step " + std::to_string(difference.step) +
                                      " (" + difference.check + "):" + difference.where;
            if (row == std::end(kAccepted)) {
                ADD_FAILURE() << shown;
                continue;
            }
            for (const std::string& place : Unpinned(difference, *row))
                ADD_FAILURE() << "outside the parts its row names: " << place << "\n  in " << shown;
        }
        for (const AcceptedDifference& row : kAccepted) {
            if (!played.count(row.scenario))
                continue;
            const bool shown = std::ranges::any_of(found, [&](const Found& difference) {
                return difference.Key() == std::tie(row.scenario, row.step, row.check);
            });
            EXPECT_TRUE(shown) << row.scenario << " step " << row.step << " (" << row.check
                               << ") no longer differs: its row leaves kAccepted";
        }
    }

    fs::path fOut;
};

// The suites share the scenarios out among the program's shards, which take the suites in turn in the order
// they are defined: the order puts the long ones (the demo's chain, the voids, the electrical drawing) on
// different shards, and shorter ones beside them.
using UndoEveryStepDemo = UndoEveryStep;
using UndoEveryStepOnTheDemo = UndoEveryStep;
using UndoEveryStepEditing = UndoEveryStep;
using UndoEveryStepElectrical = UndoEveryStep;
using UndoEveryStepContent = UndoEveryStep;
using UndoEveryStepVoids = UndoEveryStep;
using UndoEveryStepEquipment = UndoEveryStep;

TEST_F(UndoEveryStepDemo, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"insulation.json"}, {"settings.json"}, {"sizing.json"}, {"commands.json"}});
}

TEST_F(UndoEveryStepOnTheDemo, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"demo.json"},
           {"annotation.json", nullptr, "demo"},
           {"organisation.json", nullptr, "demo"},
           {"reports.json", nullptr, "annotation"},
           {"reports-import.json", nullptr, "reports", nullptr, nullptr, EditReportsWorkbook}});
}

TEST_F(UndoEveryStepEditing, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"editing.json"},
           {"arrays.json"},
           {"select-similar.json"},
           {"cursor-handles.json"},
           {"routing.json"},
           {"placeholders.json"},
           {"placeholder-pane.json"},
           {"refusals.json"},
           {"connectors.json"}});
}

TEST_F(UndoEveryStepElectrical, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"electrical.json"}, {"operating-areas.json"}, {"system-test.json"}, {"panel-sums.json"}});
}

TEST_F(UndoEveryStepContent, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"content/electrical-symbols.json"},
           {"content/equipment-library.json"},
           {"content/mep-label-symbols.json"},
           {"content/office-2017.json"},
           {"content/radiator-symbols.json"},
           {"content/symbol-object-symbols.json"}});
}

// The chapters of the voids' building as their test plays them: the architect's on another installation,
// the engineer's on the second chapter's drawing, the record mapping's two on one root of the host's folders.
TEST_F(UndoEveryStepVoids, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"void-object.json"},
           {"voids/1-generate.json", "voids-1"},
           {"voids/2-manage.json", "voids-2", "voids-1"},
           {"voids/3-architect.json", "voids-3", "voids-2", "ZZ1111-111111-111111"},
           {"voids/4-engineer.json", "voids-4", "voids-2"},
           {"voids/5-records.json", "voids-5", "voids-4", nullptr, "voids-root"},
           {"voids/6-restart.json", "voids-6", "voids-5", nullptr, "voids-root"},
           {"voids/7-ifc.json", "voids-7", "voids-6"},
           {"voids/8-follow.json", "voids-8", "voids-7"}});
}

TEST_F(UndoEveryStepEquipment, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"equipment.json"},
           {"plant-room.json"},
           {"radiators.json"},
           {"replace-symbol.json"},
           {"symbol-objects.json"},
           {"systems.json"},
           {"unique-numbers.json"}});
}

} // namespace
