// Every shipped scenario played step by step in the stand-in host, as vzhost plays it: after each step that
// ends an undo event, undo must give back the drawing saved before the step, and the step played again on
// the undone drawing (with the answers and identifiers it had) must make the drawing it made the first time.
// A scenario that opens a drawing with --open starts from the drawing its chain saves. A difference that a
// host shows too is listed with its reason in kAccepted; every listed difference must still show, so that a
// mended one leaves the table.

#include "host/ModuleExports.h"
#include "standin/application/Application.h"

#include "apps/vzhost/ScenarioPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A step whose undo ("undo") or second play ("again") leaves the drawing other than the check expects.
struct AcceptedDifference {
    const char* scenario; // below scenarios/
    size_t step;          // from 1
    const char* check;
    const char* reason;
};

constexpr AcceptedDifference kAccepted[] = {
    {"commands.json", 18, "undo",
     "not traced yet: the script routine gives the layers reference numbers outside its event"},
    {"commands.json", 18, "again",
     "not traced yet: the script routine's second play moves Line-2 to another layer"},
    {"cursor-handles.json", 2, "undo",
     "not traced yet: Elbow-1's tagged data set by the cursor handle stays"},
    {"editing.json", 6, "undo",
     "the chosen tool or the drag sets the host's preferences (highlight and pen colours, program variables) "
     "as it runs, outside its undo event"},
    {"editing.json", 9, "undo",
     "mended separately: Apply Slope records the deletion of the 3D polygons it makes and deletes, not their "
     "making"},
    {"editing.json", 9, "again",
     "mended separately: Apply Slope records the deletion of the 3D polygons it makes and deletes, not their "
     "making"},
    {"arrays.json", 8, "again",
     "not traced yet: the second play sets the tool's preferences 1034 and 1809 (program variables) in "
     "another order"},
    {"electrical.json", 19, "again",
     "not traced yet: the second play sets the tool's preferences 1034 and 1809 (program variables) in "
     "another order"},
    {"insulation.json", 14, "undo",
     "set-class makes the class as the user does in the host's class dialog, outside any undo event; the "
     "event undone is the module's answer to the new class"},
    {"operating-areas.json", 2, "undo",
     "set-class makes the class as the user does in the host's class dialog, outside any undo event; the "
     "event undone is the module's answer to the new class"},
    {"placeholder-pane.json", 2, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholder-pane.json", 2, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholder-pane.json", 3, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholder-pane.json", 3, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholder-pane.json", 4, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholder-pane.json", 4, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 3, "again",
     "not traced yet: the second play sets the tool's preferences 1034 and 1809 (program variables) in "
     "another order"},
    {"placeholders.json", 5, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 5, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 6, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 6, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 7, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 7, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 8, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 8, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 12, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 12, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 13, "undo",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 13, "again",
     "create-component makes its object as a script that records no undo does; the event undone is the "
     "module's answer to the new object, and the second play finds the name taken"},
    {"placeholders.json", 18, "undo",
     "mended separately: Apply Slope records the deletion of the 3D polygons it makes and deletes, not their "
     "making"},
    {"placeholders.json", 18, "again",
     "mended separately: Apply Slope records the deletion of the 3D polygons it makes and deletes, not their "
     "making"},
    {"replace-symbol.json", 2, "undo",
     "set-class makes the class as the user does in the host's class dialog, outside any undo event; the "
     "event undone is the module's answer to the new class"},
    {"replace-symbol.json", 25, "again",
     "not traced yet: the second play of ReplaceSymbol leaves another object in the first one's place"},
    {"routing.json", 8, "undo",
     "the chosen tool or the drag sets the host's preferences (highlight and pen colours, program variables) "
     "as it runs, outside its undo event"},
    {"sizing.json", 14, "again", "not traced yet: on the second play the sizing dialog's OK is disabled"},
    {"symbol-objects.json", 21, "again",
     "not traced yet: the second play sets the tool's preferences 1034 and 1809 (program variables) in "
     "another order"},
    {"symbol-objects.json", 32, "undo",
     "set-user-origin moves the user origin as the user does, outside any undo event; the event undone is "
     "the module's answer to it"},
    {"systems.json", 13, "undo",
     "the chosen tool or the drag sets the host's preferences (highlight and pen colours, program variables) "
     "as it runs, outside its undo event"},
    {"systems.json", 14, "undo",
     "the chosen tool or the drag sets the host's preferences (highlight and pen colours, program variables) "
     "as it runs, outside its undo event"},
    {"systems.json", 17, "undo",
     "the chosen tool or the drag sets the host's preferences (highlight and pen colours, program variables) "
     "as it runs, outside its undo event"},
    {"systems.json", 38, "undo",
     "the chosen tool or the drag sets the host's preferences (highlight and pen colours, program variables) "
     "as it runs, outside its undo event"},
    {"systems.json", 17, "again",
     "the tool, still chosen from the first play, offers no mode group 2 to the second"},
    {"systems.json", 41, "undo",
     "choosing the system tool makes its settings format and sets its preferences before its undo event "
     "opens"},
};

// A difference the check found: the scenario, the step, the check and where the drawings differ.
struct Found {
    std::string scenario;
    size_t step;
    std::string check;
    std::string where;

    auto Key() const { return std::tie(scenario, step, check); }
};

// The selection marks of the objects, dropped from the compared drawing: which objects are selected and
// which layer is active is the user's choice, which a step makes before the command it plays (a click, a
// tool's layer) and no undo of the command takes back.
void DropSelection(json& nodes) {
    for (json& node : nodes) {
        node.erase("selected");
        if (node.contains("objects"))
            DropSelection(node["objects"]);
    }
}

// The drawing as the check compares it: saved, without the count of identifier draws, which no undo gives
// back, and without the user's selection and active layer.
json Compared(const Standin::Document& document) {
    json saved = document.Save();
    saved.erase("identifierDraws");
    saved.erase("activeLayer");
    for (const char* list : {"layers", "definitions"})
        DropSelection(saved[list]);
    return saved;
}

// The first places where the second drawing differs from the first, as JSON pointers with the change.
std::string Differences(const json& expected, const json& actual) {
    const json patch = json::diff(expected, actual);
    std::string text;
    size_t shown = 0;
    for (const json& change : patch) {
        if (++shown > 6) {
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

constexpr int64_t kClock = 1767225600; // the scenarios' dates stay the same between a step's two plays

// A host of its own with the module linked in, a player and a console nobody reads.
struct Host {
    Standin::Application app;
    std::ostringstream console;
    std::optional<VzHost::ScenarioPlayer> player;
    ~Host() { app.Shutdown(); }
};

// Plays a scenario step by step, undoing and playing again each step that ends an undo event, and saves its
// drawing and names into `out` for the scenarios that open it.
class StepByStep {
public:
    StepByStep(std::string scenario, const fs::path& out, const fs::path& drawing)
        : fScenario(std::move(scenario)), fFile(fs::path(ZERUZID_SOURCE_DIR) / "scenarios" / fScenario),
          fOut(out) {
        std::ifstream text(fFile);
        fSteps = json::parse(text);
        fs::create_directories(fOut);
        fDrawing = drawing.empty() ? VzHost::DrawingToOpen(fSteps, fFile) : drawing;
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
        Start();
        for (size_t played = 1; played <= number; ++played)
            fHost->player->PlayNumbered(played, fSteps["steps"][played - 1]);
    }

    // Plays the step, and when it ended an undo event undoes it and plays it again. False when the second
    // play differed, which leaves the host's state other than a plain run's.
    bool Check(size_t number, std::vector<Found>& found) {
        const json& step = fSteps["steps"][number - 1];
        Standin::Application& app = fHost->app;
        Standin::Document& document = app.Doc();
        const json before = Compared(document);
        const size_t events = document.Journal().Events().size();
        const uint64_t draws = document.IdentifierDraws();
        const std::optional<int64_t> clock = app.SDK().Clock().Next();
        const VzHost::ScenarioPlayer player = *fHost->player;
        const std::deque<int16_t> questions = app.QuestionAnswers();
        const Standin::DialogEngine::Waiting dialogs = app.Dialogs().WaitingAnswers();

        fHost->player->PlayNumbered(number, step);
        const size_t ended = document.Journal().Events().size();
        if (ended <= events || !document.Journal().LastIsUndoable())
            return true;
        // The stand-in undoes the last event only, which gives back the drawing as the step's last command
        // began, not as the step began.
        if (ended > events + 1)
            return true;
        const json after = Compared(document);
        document.UndoLastEvent();
        if (const json undone = Compared(document); undone != before)
            found.push_back({fScenario, number, "undo", Differences(before, undone)});

        fHost->player.emplace(player);
        app.SetQuestionAnswers(questions);
        app.Dialogs().SetWaitingAnswers(dialogs);
        document.SetIdentifierDraws(draws);
        app.ContinueIdentifiers();
        app.SDK().Clock().Fix(*clock);
        try {
            fHost->player->PlayNumbered(number, step);
        } catch (const VzHost::ScenarioError& error) {
            found.push_back({fScenario, number, "again", std::string("\n    ") + error.what()});
            return false;
        }
        if (const json again = Compared(document); again != after) {
            found.push_back({fScenario, number, "again", Differences(after, again)});
            return false;
        }
        return true;
    }

    std::string fScenario;
    fs::path fFile;
    fs::path fOut;
    json fSteps;
    fs::path fDrawing;
    std::unique_ptr<Host> fHost;
};

class UndoEveryStep : public ::testing::Test {
protected:
    void SetUp() override {
        fOut = fs::path(testing::TempDir()) / ("undo-every-step-" + std::to_string(::getpid()));
        fs::remove_all(fOut);
    }
    void TearDown() override { fs::remove_all(fOut); }

    // Plays the scenarios in order, each on the drawing that the one named `opens` saved (or its own), and
    // checks what they found against kAccepted.
    struct Chapter {
        const char* scenario;
        const char* opens = nullptr;
    };
    void Check(std::initializer_list<Chapter> chapters) {
        std::vector<Found> found;
        std::set<std::string> played;
        for (const Chapter& chapter : chapters) {
            const fs::path drawing = chapter.opens ? Folder(chapter.opens) / "drawing.json" : fs::path();
            std::vector<Found> more = StepByStep(chapter.scenario, Folder(chapter.scenario), drawing).Play();
            found.insert(found.end(), more.begin(), more.end());
            played.insert(chapter.scenario);
        }
        for (const Found& difference : found) {
            const bool accepted = std::ranges::any_of(kAccepted, [&](const AcceptedDifference& row) {
                return difference.Key() == std::tie(row.scenario, row.step, row.check);
            });
            EXPECT_TRUE(accepted) << difference.scenario << " step " << difference.step << " ("
                                  << difference.check << "):" << difference.where;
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

    fs::path Folder(const std::string& scenario) const {
        return fOut / fs::path(scenario).replace_extension();
    }

    fs::path fOut;
};

// The suites share the scenarios out among the program's shards.
using UndoEveryStepDemo = UndoEveryStep;
using UndoEveryStepEditing = UndoEveryStep;
using UndoEveryStepElectrical = UndoEveryStep;
using UndoEveryStepEquipment = UndoEveryStep;
using UndoEveryStepContent = UndoEveryStep;
using UndoEveryStepVoids = UndoEveryStep;

TEST_F(UndoEveryStepDemo, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"demo.json"}, {"insulation.json"}, {"settings.json"}, {"sizing.json"}, {"commands.json"}});
}

TEST_F(UndoEveryStepEditing, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"editing.json"},
           {"arrays.json"},
           {"select-similar.json"},
           {"cursor-handles.json"},
           {"routing.json"},
           {"placeholders.json"},
           {"placeholder-pane.json"},
           {"connectors.json"}});
}

TEST_F(UndoEveryStepElectrical, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"electrical.json"}, {"operating-areas.json"}, {"system-test.json"}});
}

TEST_F(UndoEveryStepEquipment, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"equipment.json"},
           {"plant-room.json"},
           {"radiators.json"},
           {"replace-symbol.json"},
           {"symbol-objects.json"},
           {"systems.json"}});
}

TEST_F(UndoEveryStepContent, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"content/electrical-symbols.json"},
           {"content/equipment-library.json"},
           {"content/mep-label-symbols.json"},
           {"content/office-2017.json"},
           {"content/radiator-symbols.json"},
           {"content/symbol-object-symbols.json"}});
}

TEST_F(UndoEveryStepVoids, UndoGivesBackTheDrawingBeforeEachStep) {
    Check({{"void-object.json"}, {"voids/1-generate.json"}});
}

} // namespace
