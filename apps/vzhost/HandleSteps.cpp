// The step that plays a cursor handle of a plug-in object as a user does: the host asks the type's provider
// about the handle, then presses it, moves the cursor and releases it (or gives up), and shows what the
// provider drew, the data bar and what changed. A press that chooses a tool (a placeholder's end handle
// starts its routing tool) is followed by the step's "runs", drawn with that tool as the "tool" step draws
// them.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/document/Placement.h"
#include "standin/tools/CursorHandleDrag.h"

#include <cmath>
#include <set>
#include <sstream>

namespace VzHost {

namespace {

using Json = nlohmann::json;

// A coordinate rounded to a tenth, without trailing zeros ("-0" reads "0").
std::string Number(double value) {
    std::ostringstream text;
    // Rounding can leave a negative zero: -0.04 becomes -0.4, then -0, which compares equal to 0
    // and is replaced by plain 0.0. 12.34 becomes 123.4, then 123, and prints as "12.3".
    const double rounded = std::round(value * 10) / 10;
    text << (rounded == 0 ? 0.0 : rounded);
    return text.str();
}

std::string PointText(const WorldPt3& point, bool withZ = true) {
    return "(" + Number(point.x) + ", " + Number(point.y) + (withZ ? ", " + Number(point.z) : "") + ")";
}

// Unrounded and with z, so the report keeps what the console text leaves out.
Json PointJson(const WorldPt3& point) {
    return Json::array({point.x, point.y, point.z});
}

// No bar and a bar without fields read differently: "no data bar" against "data bar". A field
// labelled L with value 500 adds "L 500" in quotes; one without a value adds its label with no
// trailing space.
std::string BarText(const std::optional<std::vector<CustomBarField>>& bar) {
    if (!bar)
        return "no data bar";
    std::string text = "data bar";
    for (const CustomBarField& field : *bar)
        text += " \"" + field.label.GetStdString() + (field.value.IsEmpty() ? "" : " ") +
                field.value.GetStdString() + "\"";
    return text;
}

// Null stands for no bar, an empty array for a bar without fields. The locked flag is reported
// here but not in the console text.
Json BarJson(const std::optional<std::vector<CustomBarField>>& bar) {
    if (!bar)
        return nullptr;
    Json fields = Json::array();
    for (const CustomBarField& field : *bar)
        fields.push_back({{"label", field.label.GetStdString()},
                          {"value", field.value.GetStdString()},
                          {"locked", field.locked}});
    return fields;
}

std::string PenText(const Standin::FeedbackPen& pen) {
    return std::to_string(pen.value250) + "/" + std::to_string(pen.value251) + "/" +
           std::to_string(pen.value260) + "/" + std::to_string(pen.foreground) + "/" +
           std::to_string(pen.background);
}

std::string AnswersText(const Standin::HandleAnswers& answers) {
    return "type " + std::to_string(answers.type) + ", cue \"" + answers.cueText.GetStdString() +
           "\", cursor \"" + answers.cursor.GetStdString() + "\", image \"" + answers.image.GetStdString() +
           "\" (" + std::to_string(answers.imageOffset.x) + ", " + std::to_string(answers.imageOffset.y) +
           "), " + (answers.visible ? "visible" : "hidden");
}

Json AnswersJson(const Standin::HandleAnswers& answers) {
    return {{"type", answers.type},
            {"cueText", answers.cueText.GetStdString()},
            {"cursor", answers.cursor.GetStdString()},
            {"image", answers.image.GetStdString()},
            {"imageOffset", {answers.imageOffset.x, answers.imageOffset.y}},
            {"visible", answers.visible}};
}

// The object's path in drawing coordinates.
std::vector<WorldPt3> DrawnPath(const HostObject* object) {
    std::vector<WorldPt3> vertices;
    bool closed = false;
    // An object without a path leaves the list empty, and DescribeHandles then prints no path.
    if (const HostObject* path = Standin::Document::PathOf(object))
        Standin::Document::Outline(path, vertices, closed);
    const TransformMatrix placement = Standin::Document::PlacementInLayer(object);
    for (WorldPt3& vertex : vertices)
        vertex = Standin::Apply(placement, vertex);
    return vertices;
}

} // namespace

// Plays the whole drag in one call, then prints and reports its recorded result. The changed
// objects are described before the runs are drawn, so "changed" and "undoEvent" show the effect of
// the drag without that of the runs.
Json ScenarioPlayer::CursorHandle(const Json& step) {
    HostObject* object = NamedObject(step, "object");
    const int32_t index = Integer<int32_t>(step, "handle");
    const std::vector<WorldPt3> moves =
        Has(step, "moves") ? PointsOf(step["moves"], "moves") : std::vector<WorldPt3>{};
    const bool cancel = BooleanOr(step, "cancel", false);
    Standin::Document& document = fApp.Doc();

    // Asked before the drag, so the answers describe the handle as it stands before the press.
    // Without answers the step ends here, with nothing pressed yet.
    const std::optional<Standin::HandleAnswers> answers = Standin::AskCursorHandle(fApp, object, index);
    if (!answers)
        throw ScenarioError("object: " + ShownName(object) + " has no cursor handles");
    fConsole << "cursor handle " << index << " of " << ShownName(object) << ": " << AnswersText(*answers)
             << "\n";

    // The event count and the tool name must be taken before the drag, as its effects are told by
    // comparing with them afterwards. An empty name stands for no active tool.
    const size_t eventsBefore = document.Journal().Events().size();
    const TXString toolBefore = fApp.Tools().IsActive() ? fApp.Tools().ToolName() : TXString();
    const Standin::HandleDragResult drag = *Standin::DragCursorHandle(fApp, object, index, moves, !cancel);
    fConsole << "  press: " << (drag.mouseDown ? "true" : "false") << ", " << BarText(drag.dataBarAfterPress)
             << "\n";
    if (drag.referencePoint)
        fConsole << "  reference point " << PointText(*drag.referencePoint) << "\n";
    Json movesJson = Json::array();
    for (const Standin::HandleMove& move : drag.moves) {
        fConsole << "  move to " << PointText(move.cursor) << ": " << (move.answer ? "true" : "false") << ", "
                 << BarText(move.dataBar) << "\n";
        Json feedback = Json::array();
        for (const Standin::ScreenFeedbackItem& item : move.feedback) {
            // The console shows z for a Line3D item and just x and y for other kinds, while the
            // report keeps all three.
            const bool line3D = item.kind == Standin::FeedbackKind::Line3D;
            fConsole << "    " << Standin::FeedbackKindName(item.kind) << " " << PointText(item.start, line3D)
                     << " " << PointText(item.end, line3D) << ", pen " << PenText(item.pen) << "\n";
            feedback.push_back({{"kind", Standin::FeedbackKindName(item.kind)},
                                {"start", PointJson(item.start)},
                                {"end", PointJson(item.end)},
                                {"pen", PenText(item.pen)}});
        }
        movesJson.push_back({{"cursor", PointJson(move.cursor)},
                             {"answer", move.answer},
                             {"feedback", feedback},
                             {"dataBar", BarJson(move.dataBar)}});
    }
    // The optional tells whether the handle was released, and its value what the release answered,
    // so an answer of false still prints here. With neither a release nor a cancel, no line is
    // printed.
    if (drag.complete)
        fConsole << "  release: " << (*drag.complete ? "true" : "false") << ", "
                 << BarText(fApp.Screen().InstalledBar()) << "\n";
    else if (drag.cancelled)
        fConsole << "  cancelled, " << BarText(fApp.Screen().InstalledBar()) << "\n";

    Json changed = Json::array();
    Json undo = nullptr;
    const std::vector<Standin::UndoEvent>& events = document.Journal().Events();
    if (events.size() > eventsBefore) {
        const Standin::UndoEvent& event = events.back();
        // The opening bracket comes with the first name and the closing one when printing: names A
        // and B build " (A, B", then ")" follows. Without nested names neither bracket appears.
        std::string nested;
        for (const TXString& name : event.nestedNames)
            nested += (nested.empty() ? " (" : ", ") + name.GetStdString();
        fConsole << "  undo event \"" << event.name.GetStdString() << "\""
                 << (nested.empty() ? "" : nested + ")") << "\n";
        undo = {{"name", event.name.GetStdString()}, {"nested", Json::array()}};
        for (const TXString& name : event.nestedNames)
            undo["nested"].push_back(name.GetStdString());
        // An event can hold several records of one object; the set lets each object be described
        // once, at its first record.
        std::set<const HostObject*> seen;
        for (const Standin::UndoRecord& record : event.records) {
            // Contains is tested first, so that the kind is read just from objects the document
            // holds. The insertion comes last, so that it marks only objects that passed the other
            // tests.
            if (!document.Contains(record.object) || record.object->kind != ObjectKinds::Parametric ||
                !seen.insert(record.object).second)
                continue;
            changed.push_back(DescribeHandles(record.object));
        }
    }
    // A press that chose a tool: the step's runs are drawn with it, and it is released unless the step says
    // otherwise.
    Json tool = nullptr;
    Json runs = Json::array();
    // A tool already active under the same name before the press does not count as chosen, so it
    // is neither given the runs nor released.
    const bool toolChosen = fApp.Tools().IsActive() && fApp.Tools().ToolName() != toolBefore;
    if (toolChosen) {
        const std::string name = fApp.Tools().ToolName().GetStdString();
        tool = name;
        fConsole << "  tool " << name << " chosen\n";
        ForEachEntry(step, "runs",
                     [&](const Json& run, size_t number) { runs.push_back(Run(run, name, number + 1)); });
        // Must follow the runs, since they are drawn with the tool. With "release" false the tool
        // stays active after the step.
        if (BooleanOr(step, "release", true))
            fApp.ReleaseTool();
    } else if (Has(step, "runs")) {
        // Runs that no tool can draw fail the step rather than being dropped silently. The drag
        // has already been played by this point.
        throw ScenarioError("runs: the press on handle " + std::to_string(index) + " of " +
                            ShownName(object) + " chose no tool to draw them with");
    }
    // In "release", null means that the handle was not released and false that the release
    // answered false. "dataBarAfter" is read here, after any runs and tool release, so it can
    // differ from the bar printed after the drag.
    return {{"object", ShownName(object)},
            {"handle", index},
            {"referencePoint", drag.referencePoint ? PointJson(*drag.referencePoint) : Json(nullptr)},
            {"tool", tool},
            {"runs", runs},
            {"answers", AnswersJson(*answers)},
            {"press", drag.mouseDown},
            {"dataBarAfterPress", BarJson(drag.dataBarAfterPress)},
            {"moves", movesJson},
            {"release", drag.complete ? Json(*drag.complete) : Json(nullptr)},
            {"cancelled", drag.cancelled},
            {"dataBarAfter", BarJson(fApp.Screen().InstalledBar())},
            {"undoEvent", undo},
            {"changed", changed}};
}

// Prints the object as it is now, with each handle's place, cue text and whether it shows.
Json ScenarioPlayer::DescribeHandles(HostObject* object) {
    std::string path;
    Json pathJson = Json::array();
    for (const WorldPt3& vertex : DrawnPath(object)) {
        // Each vertex brings its own leading space, so two vertices print as ", path (0, 0, 0)
        // (500, 0, 0)".
        path += " " + PointText(vertex);
        pathJson.push_back(PointJson(vertex));
    }
    // A component shows its kind and path; other objects (a circuit, a connector) just their name.
    const std::string kind = ShownParameter(object, "ComponentType");
    fConsole << "  " << ShownName(object) << (kind.empty() ? "" : ": " + kind)
             << (path.empty() ? "" : ", path" + path) << "\n";
    Json handles = Json::array();
    for (int32_t index = 0; index < fApp.SDK().GetCustomControlPointCount(object); ++index) {
        const WorldPt3 point = Standin::HandlePosition(fApp, object, index);
        // Starts as true, so a call that leaves the variable untouched counts as visible.
        bool shown = true;
        fApp.SDK().GetCustomControlPointVisible(object, index, shown);
        const std::optional<Standin::HandleAnswers> answers = Standin::AskCursorHandle(fApp, object, index);
        // A handle shows when both the control point's visibility and the handle's own answers say
        // so. One without answers counts as hidden with an empty cue, but is still printed and
        // reported.
        shown = shown && answers && answers->visible;
        const std::string cue = answers ? answers->cueText.GetStdString() : std::string();
        fConsole << "    handle " << index << " " << PointText(point)
                 << (cue.empty() ? "" : " \"" + cue + "\"") << (shown ? "" : " hidden") << "\n";
        handles.push_back(
            {{"index", index}, {"position", PointJson(point)}, {"cueText", cue}, {"shown", shown}});
    }
    return {{"object", ShownName(object)}, {"kind", kind}, {"path", pathJson}, {"handles", handles}};
}

} // namespace VzHost
