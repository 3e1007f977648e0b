// The steps in which the user edits objects in the drawing: dragging an object with the selection tool and
// choosing an item of an object's context menu, both printing what changed (every plug-in object of the
// drawing whose path moved, with its placed ends before and after); turning and mirroring the selection,
// printing where each object stands.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/dialogs/ColorText.h"
#include "standin/document/Placement.h"
#include "standin/tools/ObjectContextMenu.h"
#include "standin/tools/SelectionEdits.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <numbers>
#include <sstream>

namespace VzHost {

namespace {

using Json = nlohmann::json;

// The first and last point of a plug-in object's path, placed by its matrix.
using PathEnds = std::pair<WorldPt3, WorldPt3>;

// Gives nothing for an object that is not parametric, has no path, or whose path has no points, so
// callers can treat all three alike.
std::optional<PathEnds> PlacedEnds(const HostObject* object) {
    const HostObject* path =
        object->kind == ObjectKinds::Parametric ? Standin::Document::PathOf(object) : nullptr;
    if (!path)
        return std::nullopt;
    std::vector<WorldPt3> points = path->points;
    // A NURBS path is made of pieces: its ends are the first point of the first piece and the last
    // point of the last, taken in place of the path's own point list.
    if (path->kind == ObjectKinds::NurbsCurve && !path->nurbs.empty())
        points = {path->nurbs.front().points.front(), path->nurbs.back().points.back()};
    if (points.empty())
        return std::nullopt;
    // The path is stored in the object's own coordinates. Applying the matrix means that moving
    // the whole object counts as a change even when its path points stay the same.
    return PathEnds{Standin::Apply(object->matrix, points.front()),
                    Standin::Apply(object->matrix, points.back())};
}

// The snapshot an edit is compared with: take it before the edit and hand it to ChangedPaths
// afterwards. Objects without placed ends get no entry.
std::map<HostObject*, PathEnds> AllPathEnds(const Standin::Document& document) {
    std::map<HostObject*, PathEnds> ends;
    for (HostObject* object : TopObjects(document))
        if (const std::optional<PathEnds> placed = PlacedEnds(object))
            ends.emplace(object, *placed);
    return ends;
}

// A coordinate to the hundredth of a millimetre, without trailing zeros.
std::string Number(double value) {
    // 12.346 becomes 1234.6, rounds to 1235 and gives 12.35. A small negative such as -0.004
    // rounds to minus zero, which compares equal to 0 and is replaced below.
    double rounded = std::round(value * 100) / 100;
    if (rounded == 0)
        rounded = 0; // no "-0"
    std::ostringstream text;
    // Twelve significant digits keep large coordinates whole: 1234567.89 prints as it is, where
    // the stream's default of six would give 1.23457e+06.
    text << std::setprecision(12) << rounded;
    return text.str();
}

std::string PointText(const WorldPt3& point) {
    return "(" + Number(point.x) + ", " + Number(point.y) + ", " + Number(point.z) + ")";
}

// "1 drag message", "2 drag messages".
std::string Counted(size_t count, const std::string& what) {
    return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

Json PointJson(const WorldPt3& point) {
    return Json::array({point.x, point.y, point.z});
}

} // namespace

// Walks the objects in the drawing now and looks each up in the snapshot by its pointer. An object
// the edit created has no earlier entry and one it removed is not visited, so neither is reported.
// The moved paths are printed as well as returned, which makes the place of the call decide where
// the lines appear.
Json ScenarioPlayer::ChangedPaths(const std::map<HostObject*, std::pair<WorldPt3, WorldPt3>>& before) {
    Json changed = Json::array();
    for (HostObject* object : TopObjects(fApp.Doc())) {
        const std::optional<PathEnds> after = PlacedEnds(object);
        const auto was = before.find(object);
        // The order of the tests matters: was may be dereferenced only after it is known not to be
        // the end of the map.
        if (!after || was == before.end() || was->second == *after)
            continue;
        const std::string name = ShownName(object);
        fConsole << "  " << name << ": " << PointText(was->second.first) << " - "
                 << PointText(was->second.second) << " -> " << PointText(after->first) << " - "
                 << PointText(after->second) << "\n";
        // The report carries the coordinates unrounded, while the printed line shows them to the
        // hundredth.
        changed.push_back({{"object", name},
                           {"before", {PointJson(was->second.first), PointJson(was->second.second)}},
                           {"after", {PointJson(after->first), PointJson(after->second)}}});
    }
    return changed;
}

// Reads the whole step first, then takes the snapshot, runs the drag, and reports from what the
// drag object recorded.
Json ScenarioPlayer::DragObject(const Json& step) {
    HostObject* object = NamedObject(step, "object");
    const WorldPt3 from = PointOf(Required(step, "from"), "from");
    std::vector<WorldPt3> path = PointsOf(ArrayOr(step, "via"), "via");
    // The destination goes in after the "via" points, so the path is never empty and path.back()
    // below is where the drag ended. Two via points make a path of three.
    path.push_back(PointOf(Required(step, "to"), "to"));
    const bool drop = BooleanOr(step, "drop", true);
    // Must be taken before the drag runs; afterwards the earlier ends could no longer be read from
    // the drawing.
    const std::map<HostObject*, PathEnds> before = AllPathEnds(fApp.Doc());

    Standin::ObjectDrag& drag = fApp.Drag();
    drag.Run(object, from, path, drop);
    // Checked ahead of the report, so a drag past the limits is refused before any line describing
    // it is printed.
    if (drag.PastLimits())
        RefusePastLimits("to", "drop", ReadableName(drag.PastLimits()));
    Json feedback = Json::array();
    // The last message's lines by the colours they were drawn in, in the order each colour came first.
    std::vector<std::pair<std::string, size_t>> colours;
    for (const Standin::DragFeedbackLine& line : drag.Feedback()) {
        // Highlight and pen together form the key: two lines with the same highlight but different
        // pens are counted apart.
        const std::string colour =
            Standin::ColorText(line.highlight) + ", pen colour " + std::to_string(line.penColor);
        feedback.push_back({{"line", {PointJson(line.start), PointJson(line.end)}},
                            {"highlight", Standin::ColorText(line.highlight)},
                            {"penColor", line.penColor}});
        // The projection compares only the text half of each pair. Lines coloured A, B, A leave A
        // with 2 and B with 1, in that order; a map would sort them instead.
        const auto same = std::ranges::find(colours, colour, &std::pair<std::string, size_t>::first);
        if (same == colours.end())
            colours.emplace_back(colour, 1);
        else
            ++same->second;
    }
    fConsole << "drag " << ShownName(object) << " from " << PointText(from) << " to "
             << PointText(path.back()) << ": " << Counted(drag.Messages(), "drag message") << ", "
             << Counted(feedback.size(), "feedback line") << ", " << (drop ? "dropped" : "cancelled") << "\n";
    for (const auto& [colour, count] : colours)
        fConsole << "  " << Counted(count, "feedback line") << " in " << colour << "\n";
    // What the last message drew on the screen, and the objects the host reported when the module tracked
    // the tool.
    Json screen = Json::array();
    for (const Standin::ScreenFeedbackItem& item : drag.ScreenFeedback()) {
        fConsole << "  " << Standin::FeedbackKindName(item.kind) << " " << PointText(item.start) << " - "
                 << PointText(item.end) << ", pen colour " << item.pen.foreground << "\n";
        screen.push_back({{"kind", Standin::FeedbackKindName(item.kind)},
                          {"corners", {PointJson(item.start), PointJson(item.end)}},
                          {"penColor", item.pen.foreground}});
    }
    Json tracked = Json::array();
    for (const HostObject* under : drag.Tracked()) {
        // A null entry means no object was under the tool; it is reported as JSON null and printed
        // as "nothing".
        tracked.push_back(under ? Json(ShownName(under)) : Json());
        fConsole << "  tracked the tool over " << (under ? ShownName(under) : std::string("nothing")) << "\n";
    }
    // What the module highlighted (null: the highlighting cleared) and the drag points it handed.
    Json highlighting = Json::array();
    for (const HostObject* highlighted : drag.Highlights().Events()) {
        highlighting.push_back(highlighted ? Json(ShownName(highlighted)) : Json());
        fConsole << "  " << (highlighted ? "highlighted " + ShownName(highlighted) : "highlighting cleared")
                 << "\n";
    }
    Json dragPoints = Json::array();
    for (const WorldPt3& point : drag.DragPoints()) {
        dragPoints.push_back(PointJson(point));
        fConsole << "  drag point " << PointText(point) << "\n";
    }
    // ChangedPaths prints while this result is being built, so the moved paths come after all the
    // other lines of the drag.
    return {{"object", ShownName(object)},
            {"from", PointJson(from)},
            {"to", PointJson(path.back())},
            {"messages", drag.Messages()},
            {"feedback", feedback},
            {"dropped", drop},
            {"changed", ChangedPaths(before)},
            {"highlighting", highlighting},
            {"dragPoints", dragPoints},
            {"screen", screen},
            {"tracked", tracked}};
}

Json ScenarioPlayer::UseContextMenu(const Json& step) {
    HostObject* object = NamedObject(step, "object");
    // Kept as raw JSON because the item may be given by its text or by its number, which is
    // settled once the menu is open.
    const Json& item = Required(step, "item");
    const std::map<HostObject*, PathEnds> before = AllPathEnds(fApp.Doc());

    const std::vector<Standin::ContextMenuItem> items = Standin::OpenContextMenu(fApp, object);
    std::string shown;
    Json menu = Json::array();
    for (const Standin::ContextMenuItem& entry : items) {
        // Entries read like "1 Edit, -, 2 Delete", a dash standing for a separator.
        const std::string text =
            entry.separator ? "-" : std::to_string(entry.id) + " " + entry.text.GetStdString();
        // An empty menu array marks the first entry, which gets no comma, so this must run before
        // the push below.
        shown += (menu.empty() ? "" : ", ") + text;
        menu.push_back(entry.separator ? Json("-")
                                       : Json{{"id", entry.id}, {"text", entry.text.GetStdString()}});
    }
    fConsole << "context menu of " << ShownName(object) << ": " << (items.empty() ? "no items" : shown)
             << "\n";

    int32_t id = 0;
    std::string chosen;
    // A text must match an entry exactly; separators are passed over and the first of several
    // equal texts wins. A number is taken as the id without being looked up in the list here.
    if (item.is_string()) {
        const std::string wanted = item.get<std::string>();
        const auto found = std::ranges::find_if(items, [&wanted](const Standin::ContextMenuItem& entry) {
            return !entry.separator && entry.text.GetStdString() == wanted;
        });
        if (found == items.end())
            throw ScenarioError("item: the menu has no item " + Quoted(wanted));
        id = found->id;
        chosen = wanted;
    } else {
        id = IntegerOf<int32_t>(item, "item");
    }
    // An empty result means that no module answered. An answer of 0 is still an answer, and is
    // printed and reported as 0.
    const std::optional<EventResult> result = Standin::ChooseContextMenuItem(fApp, object, id, items);
    // The chosen text is empty when the item was given by number, and then only the id is printed.
    fConsole << "  chose " << id << (chosen.empty() ? "" : " " + chosen) << ": "
             << (result ? "the module answered " + std::to_string(*result)
                        : std::string("no module answered"))
             << "\n";
    // Called after the choice, so it compares the snapshot with what the command left behind.
    Json changed = ChangedPaths(before);
    std::string line;
    Json selected = Json::array();
    // Read after the choice as well, so the list shows the selection as the command left it.
    for (const HostObject* picked : fApp.Doc().Traverse(TraversalOptions::AllSelected)) {
        line += (selected.empty() ? "" : ", ") + ShownName(picked);
        selected.push_back(ShownName(picked));
    }
    fConsole << "  selected (" << selected.size() << "): " << line << "\n";
    return {{"object", ShownName(object)},
            {"menu", menu},
            {"chosen", id},
            {"answer", result ? Json(*result) : Json()},
            {"changed", changed},
            {"selected", selected}};
}

namespace {

// Where an object stands after a turn or mirror: its place in plan, the direction of its x axis
// counter-clockwise in degrees, and whether its placement mirrors (its plan axes in the other order).
struct PlanPlacement {
    WorldPt at;
    // Comes from atan2, so it lies between -180 and 180: three quarters of a turn
    // counter-clockwise reads -90, not 270.
    double turn = 0;
    bool mirrored = false;
};

// Reads the placement through the SDK each time, so it shows where the object stands at the moment
// of the call.
PlanPlacement PlacementOf(Standin::Application& app, HostObject* object) {
    TransformMatrix matrix;
    app.SDK().GetEntityMatrix(object, matrix);
    // Rows 0 and 1 of the matrix are the object's x and y axes. Turned by 90 degrees they are (0,
    // 1) and (-1, 0): atan2(1, 0) gives 90 and the determinant is 1, not mirrored. With axes (-1,
    // 0) and (0, 1) the turn reads 180 and the determinant is -1, mirrored.
    return {{matrix.offset.x, matrix.offset.y},
            std::atan2(matrix.v[0][1], matrix.v[0][0]) * 180 / std::numbers::pi,
            matrix.v[0][0] * matrix.v[1][1] - matrix.v[0][1] * matrix.v[1][0] < 0};
}

} // namespace

// Prints and reports where each edited object still in the drawing stands: "VERB LABEL EDIT: now at ...".
Json ScenarioPlayer::ReportPlacements(const std::vector<HostObject*>& objects, const std::string& verb,
                                      const std::string& edit) {
    Json placed = Json::array();
    for (HostObject* object : objects) {
        // Asked before the object is named or its matrix read, as the list was gathered before the
        // edit and may hold a pointer to an object no longer in the drawing.
        if (!fApp.Doc().Contains(object))
            continue;
        const std::string label = ShownName(object);
        const PlanPlacement placement = PlacementOf(fApp, object);
        // The place at the drawing's precision, as the host writes numbers: a turn's rounding (6.12323e-14)
        // reads 0.
        fConsole << "  " << verb << " " << label << edit << ": now at ("
                 << fApp.SDK().NumberToText(placement.at.x).GetStdString() << ", "
                 << fApp.SDK().NumberToText(placement.at.y).GetStdString() << "), turned " << placement.turn
                 << " degrees" << (placement.mirrored ? ", mirrored" : "") << "\n";
        // The offset goes in unformatted, so a tiny rounding remainder that prints as 0 can still
        // appear here.
        placed.push_back({{"object", label},
                          {"offset", {placement.at.x, placement.at.y}},
                          {"rotation", placement.turn},
                          {"mirrored", placement.mirrored}});
    }
    return placed;
}

Json ScenarioPlayer::Rotate(const Json& step) {
    const double degrees = NumberOf(Required(step, "angle"), "angle");
    // Only x and y of the centre are used, since the turn is in plan; a z given in the step has no
    // effect.
    const WorldPt3 centre = Has(step, "centre") ? PointOf(step["centre"], "centre") : WorldPt3{};
    const std::vector<HostObject*> objects = NamedOrSelected(step);
    // An empty selection is not an error: the step ends with an empty list, and nothing is turned.
    if (objects.empty()) {
        fConsole << "rotate: nothing is selected\n";
        return {{"rotated", Json::array()}};
    }
    // A returned object is the one that would not fit within the limits; null means the turn went
    // through.
    if (const HostObject* outside =
            Standin::RotateObjects(fApp, objects, degrees, {centre.x, centre.y}, "Rotate"))
        RefusePastLimits("centre", "turn", ReadableName(outside));
    std::ostringstream what;
    // Becomes the middle of each printed line, as in "rotated LABEL by 90 degrees about (0, 0):
    // now at ...".
    what << " by " << degrees << " degrees about (" << centre.x << ", " << centre.y << ")";
    return {{"rotated", ReportPlacements(objects, "rotated", what.str())}};
}

Json ScenarioPlayer::Mirror(const Json& step) {
    const WorldPt3 from = PointOf(Required(step, "from"), "from");
    const WorldPt3 to = PointOf(Required(step, "to"), "to");
    // Heights are left out of the test: (0, 0, 0) and (0, 0, 5) are the same point in plan and
    // give the axis no direction. Thrown before any object is looked up or edited.
    if (from.x == to.x && from.y == to.y)
        throw ScenarioError("to: the axis needs two different points in plan");
    const std::vector<HostObject*> objects = NamedOrSelected(step);
    // As in Rotate, nothing to mirror gives an empty list rather than a failure.
    if (objects.empty()) {
        fConsole << "mirror: nothing is selected\n";
        return {{"mirrored", Json::array()}};
    }
    if (const HostObject* outside =
            Standin::MirrorObjects(fApp, objects, {from.x, from.y}, {to.x, to.y}, "Mirror"))
        RefusePastLimits("to", "mirror", ReadableName(outside));
    std::ostringstream what;
    // The two points of the axis follow each other, as in "mirrored LABEL across (0, 0) (0, 10):
    // now at ...".
    what << " across (" << from.x << ", " << from.y << ") (" << to.x << ", " << to.y << ")";
    return {{"mirrored", ReportPlacements(objects, "mirrored", what.str())}};
}

} // namespace VzHost
