// The step that uses a module's tool as a user does: it chooses the tool by its universal name (a tool that
// is chosen already, by an earlier step kept or by the module, is used as it stands), changes the mode bar,
// moves the cursor over objects ("hover", ToolStateSteps.cpp) and draws runs: for each run the cursor moves
// to every point and clicks it, then the run is completed (or cancelled); the value questions the tool asks
// meanwhile get the run's answers, and a question left without one is cancelled, which stops the run: its
// line names the question. A point may be given as the name of an object, clicked at its insertion point with
// the object under the cursor. The tool is released at the end unless the step says otherwise; "show": true
// prints the tool's state before that.
//
//   {"step": "tool", "tool": "qf_DuctComponent Tool",
//    "mode": [{"group": 1, "item": 0}, {"group": 2, "text": "50"}, {"group": 6},
//             {"group": 7, "choose": "Custom", "answer": "2800"}],
//    "runs": [{"points": [[0, 0, 0], [5000, 0, 0]], "answers": ["250", "cancel"], "names": ["Main-1"]},
//             {"mode": [{"group": 1, "item": 1}], "points": [[5000, 0, 0], [5000, 3000, 0]], "cancel":
//             true}],
//    "release": true, "layer": "Ventilation"}
//
// A mode change names the mode-bar group as the host numbers it (from 1) and either the radio or pull-down
// item to choose (from 0; a button is pressed with item 0 or none), the pull-down item to choose by its text
// ("choose": "400"), or the text to type into an edit-text group; an "answer" answers the value question
// the change asks. A pull-down choice prints the group's label, the chosen item and the group's items as
// they stand after it, and the step's report lists every pull-down group's items. An
// answer is a value typed into the question's number field and confirmed, or "cancel"; one that no question
// takes stops the run, as it would be played to the next dialog of any kind. A run's "names" are
// the scenario's names for the objects it created, in the order the drawing holds them (the order they were
// made), by which later steps can name them; the objects keep their own names in the drawing.

#include "ScenarioPlayer.h"
#include "StepValues.h"
#include "Suggestions.h"

#include "definitions/PipeData.h"
#include "standin/dialogs/DialogUser.h"

#include <algorithm>
#include <optional>
#include <set>

namespace VzHost {

namespace {

using Json = nlohmann::json;

// The first field of the dialog that takes a typed value.
const Standin::DialogControl* ValueField(const Standin::Dialog& dialog) {
    using Kind = Standin::ControlKind;
    for (const auto& control : dialog.Controls())
        if (control->kind == Kind::EditReal || control->kind == Kind::EditInteger ||
            control->kind == Kind::EditText)
            return control.get();
    return nullptr;
}

void QueueAnswer(Standin::Application& app, const Json& answer) {
    if (answer == "cancel") {
        app.Dialogs().Respond([](Standin::DialogUser& user) { user.Cancel(); });
        return;
    }
    app.Dialogs().Respond([value = ValueText(answer, "answers")](Standin::DialogUser& user) {
        if (const Standin::DialogControl* field = ValueField(user.GetDialog()))
            user.SetValue(field->id, value);
        user.OK();
    });
}

// The title of the first question shown since the index that no answer was left for, which the host cancelled
// and which stopped the run there.
std::optional<std::string> UnansweredQuestion(const std::vector<Standin::DialogRecord>& shown, size_t from) {
    for (size_t k = from; k < shown.size(); ++k)
        if (shown[k].closedBy == "unanswered, cancelled")
            return shown[k].title.GetStdString();
    return std::nullopt;
}

// The item of the pull-down group whose text is `text`.
size_t ChoiceNamed(Standin::Application& app, size_t group, const std::string& text) {
    const Standin::ModeGroup* found = app.Tools().IsActive() ? app.Tools().Group(group) : nullptr;
    if (!found || found->kind != Standin::ModeGroupKind::PullDown)
        throw ScenarioError("mode: group " + std::to_string(group) + " is no pull-down to choose " +
                            Quoted(text) + " in");
    for (size_t k = 0; k < found->choices.size(); ++k)
        if (found->choices[k] == TXString(text))
            return k;
    throw ScenarioError("mode: group " + std::to_string(group) + " \"" + found->label.GetStdString() +
                        "\" has no item " + Quoted(text) + " among " + ChoicesText(ChoicesJson(*found)));
}

// A pull-down group as the user sees it after a choice: its label, the chosen item's text and its list.
void ShowChoice(std::ostream& console, const Standin::ModeGroup& group, size_t number) {
    const std::string chosen =
        group.item < group.choices.size() ? group.choices[group.item].GetStdString() : std::string();
    console << "  mode [" << number << "] \"" << group.label.GetStdString() << "\": \"" << chosen << "\" of "
            << ChoicesText(ChoicesJson(group)) << "\n";
}

void ChangeMode(Standin::Application& app, std::ostream& console, const Json& change) {
    const auto group = Integer<uint16_t>(change, "group");
    const size_t waiting = app.Dialogs().WaitingResponders();
    const bool answered = Has(change, "answer");
    if (answered)
        QueueAnswer(app, change["answer"]);
    bool done = false;
    if (Has(change, "text"))
        done = app.ToolSetModeText(group, ValueText(change["text"], "text"));
    else if (Has(change, "choose"))
        done = app.ToolModeEvent(
            group, ChoiceNamed(app, group, ValueText(change["choose"], "choose").GetStdString()));
    else
        done = app.ToolModeEvent(group, IntegerOr<uint16_t>(change, "item", 0));
    if (!done)
        throw ScenarioError("mode: group " + std::to_string(group) + " took no " +
                            (Has(change, "text") ? "text" : "click") +
                            " (it is missing, disabled or of another kind)");
    // An answer left waiting would be played to whichever dialog opens next.
    if (answered && app.Dialogs().WaitingResponders() > waiting)
        throw ScenarioError("mode: group " + std::to_string(group) + " opened no dialog for its answer " +
                            change["answer"].dump());
    const Standin::ModeGroup* changed = app.Tools().Group(group);
    if (changed && changed->kind == Standin::ModeGroupKind::PullDown)
        ShowChoice(console, *changed, group);
}

void ChangeModes(Standin::Application& app, std::ostream& console, const Json& holder) {
    ForEachEntry(holder, "mode", [&](const Json& change, size_t) { ChangeMode(app, console, change); });
}

// The tip of the hot spot under the cursor; none when there is none.
std::optional<std::string> HotSpotTip(const Standin::ToolSession& session) {
    const HotSpotID id = session.HotSpotAt(false);
    for (const Standin::SessionHotSpot& spot : session.HotSpots())
        if (id != 0 && spot.id == id)
            return spot.tooltip.GetStdString();
    return std::nullopt;
}

// A new drawing's tools draw in the placeholder material, the first of every list, until the defaults
// (set-defaults) give them one: that material lists no size, so a component drawn in it has none a user
// chose.
constexpr const char* kInPlaceholderMaterial =
    ", drawn in the placeholder material \"---\" (set-defaults gives the tool its material)";

// A new drawing's family types have no calculation method until the user chooses one for them: a component
// of such a type shows no velocity, friction or pressure drop, and its flow state is "Unknown". A component
// in the placeholder material has no results for want of sizes already, which its line says.
std::string WithoutMethodText(const std::string& type) {
    return (type.empty() ? ", of no family type" : ", of the family type " + Quoted(type)) +
           " without a calculation method (set-family-type gives it one)";
}

bool DrawnInPlaceholderMaterial(const std::vector<HostObject*>& made) {
    return std::ranges::any_of(made, [](const HostObject* object) {
        return object->kind == ObjectKinds::Parametric &&
               Parameter(object, "Material") == PipeData::kPlaceholderName;
    });
}

// The first family type without a calculation method among the components made, as the run line names it.
std::optional<std::string> TypeWithoutMethod(const Standin::Document& document,
                                             const std::vector<HostObject*>& made) {
    for (const HostObject* object : made)
        if (auto type = TypeWithoutCalculationMethod(document, object))
            return type;
    return std::nullopt;
}

} // namespace

Json ScenarioPlayer::UseTool(const Json& step) {
    const std::string name = Text(step, "tool");
    if (Has(step, "layer"))
        ChooseLayer(fApp.Doc(), Text(step, "layer"));
    const size_t viewCenters = fApp.Requests().viewCenters.size();
    const bool chosen = fApp.Tools().IsActive() && fApp.Tools().ToolName() == TXString(name);
    if (!chosen && !fApp.ChooseTool(TXString(name)))
        throw ScenarioError("tool: no tool " + Quoted(name) + " is registered" +
                            DidYouMean(name, fApp.ExtensionToolNames()));
    ChangeModes(fApp, fConsole, step);
    const Json hovers = Hover(step);

    Json runs = Json::array();
    ForEachEntry(step, "runs",
                 [&](const Json& run, size_t index) { runs.push_back(Run(run, name, index + 1)); });

    Json modeBar = Json::array();
    for (const Standin::ModeGroup& group : fApp.Tools().ModeBar()) {
        Json shown = {{"enabled", group.enabled}};
        if (group.kind == Standin::ModeGroupKind::Radio || group.kind == Standin::ModeGroupKind::PullDown)
            shown["item"] = group.item;
        if (group.kind == Standin::ModeGroupKind::EditText)
            shown["text"] = group.text.GetStdString();
        if (group.kind == Standin::ModeGroupKind::PullDown)
            shown["choices"] = ChoicesJson(group);
        modeBar.push_back(shown);
    }
    Json report = {{"tool", name}, {"runs", runs}, {"modeBar", modeBar}, {"hover", hovers}};
    if (BooleanOr(step, "show", false))
        report["state"] = ShowToolState(viewCenters);
    if (BooleanOr(step, "release", true))
        fApp.ReleaseTool();
    return report;
}

Json ScenarioPlayer::Run(const Json& run, const std::string& tool, size_t number) {
    ObjectOf(run, "run");
    ChangeModes(fApp, fConsole, run);
    const Standin::Document::MadeLog made(fApp.Doc());
    const size_t dialogsBefore = fApp.Dialogs().Shown().size();
    const Json hovers = Hover(run);
    const std::vector<std::pair<WorldPt3, HostObject*>> points = RunPoints(Required(run, "points"));
    const Json& answers = ArrayOr(run, "answers");
    const bool cancel = BooleanOr(run, "cancel", false);
    std::optional<std::string> startTip;
    std::optional<std::string> endTip;
    for (const auto& [at, object] : points) {
        fApp.Tools().SetObjectUnderCursor(object);
        fApp.ToolMoveCursor(at);
        if (&at == &points.front().first)
            startTip = HotSpotTip(fApp.Tools());
        else if (&at == &points.back().first)
            endTip = HotSpotTip(fApp.Tools());
        fApp.ToolClick(at);
    }
    fApp.Tools().SetObjectUnderCursor(nullptr);
    const size_t waiting = fApp.Dialogs().WaitingResponders();
    for (const Json& answer : answers)
        QueueAnswer(fApp, answer);
    if (cancel)
        fApp.ToolCancel();
    else
        fApp.ToolComplete();
    // Answers left waiting would be played to whichever dialogs open next.
    if (const size_t unasked = fApp.Dialogs().WaitingResponders() - waiting; unasked > 0)
        throw ScenarioError("run " + std::to_string(number) + ": " + std::to_string(unasked) + " of its " +
                            std::to_string(answers.size()) + " answers found no question to answer");

    const std::optional<std::string> stoppedBy = UnansweredQuestion(fApp.Dialogs().Shown(), dialogsBefore);
    const std::string ended = cancel      ? "cancelled"
                              : stoppedBy ? "stopped by the unanswered question \"" + *stoppedBy + "\""
                                          : "completed";
    Json created;
    try {
        created = NameCreated(made, ArrayOr(run, "names"), "the run");
    } catch (const ScenarioError& error) {
        // A run that a question stopped made fewer objects than its names expect: the question is the cause.
        if (!stoppedBy)
            throw;
        throw ScenarioError("run " + std::to_string(number) + " " + ended +
                            " (an answer in its \"answers\" answers it): " + error.what());
    }
    const size_t dialogs = fApp.Dialogs().Shown().size() - dialogsBefore;
    const std::vector<HostObject*> madeObjects = TopObjectsMade(fApp.Doc(), made);
    const bool placeholderMaterial = DrawnInPlaceholderMaterial(madeObjects);
    const std::optional<std::string> withoutMethod =
        placeholderMaterial ? std::nullopt : TypeWithoutMethod(fApp.Doc(), madeObjects);
    fConsole << "tool " << tool << " run " << number << ": " << points.size() << " points, " << ended << ", "
             << created.size() << " objects created, " << dialogs << " questions asked"
             << (placeholderMaterial ? kInPlaceholderMaterial : "")
             << (withoutMethod ? WithoutMethodText(*withoutMethod) : "") << "\n";
    if (startTip)
        fConsole << "  started on the hot spot \"" << *startTip << "\"\n";
    if (endTip)
        fConsole << "  ended on the hot spot \"" << *endTip << "\"\n";
    PrintCreated(created);
    Json report = {{"points", points.size()},
                   {"completed", !cancel},
                   {"created", created},
                   {"questionsAsked", dialogs},
                   {"hover", hovers}};
    if (stoppedBy)
        report["stoppedBy"] = *stoppedBy;
    if (placeholderMaterial)
        report["placeholderMaterial"] = true;
    if (withoutMethod)
        report["noCalculationMethod"] = *withoutMethod;
    if (startTip)
        report["hotSpot"] = *startTip;
    if (endTip)
        report["endHotSpot"] = *endTip;
    return report;
}

std::vector<std::pair<WorldPt3, HostObject*>> ScenarioPlayer::RunPoints(const Json& points) {
    if (!points.is_array())
        Refuse("points", "an array of points", points);
    std::vector<std::pair<WorldPt3, HostObject*>> found;
    for (size_t k = 0; k < points.size(); ++k) {
        const std::string field = "points[" + std::to_string(k) + "]";
        if (points[k].is_string()) {
            HostObject* object = ObjectNamed(points[k].get<std::string>(), "points");
            found.push_back({{object->matrix.offset.x, object->matrix.offset.y, 0}, object});
        } else {
            found.push_back({PointOf(points[k], field), nullptr});
        }
    }
    return found;
}

} // namespace VzHost
