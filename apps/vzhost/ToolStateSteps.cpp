// What the user sees of the chosen tool: the cursor moved over objects of the drawing, and the tool's state
// as it shows on the screen.
//
// A "hover" list (of a tool step or of one of its runs) names objects the cursor is moved over, one after
// the other, without clicking: the cursor goes to each object's insertion point with the object under it.
// Each move prints what is highlighted then, in which highlight colour, and the cursor the tool shows:
//
//   over Terminal-2: highlighted Terminal-2 in #fe0000, cursor Vazavazerev/Cursors/HandIndicating.png
//
// A step with "show": true prints, after its runs, the mode bar (each group by the number the host gives
// it, with its kind, chosen item, label, text and whether it is enabled), the help line, what is
// highlighted, the cursor, what the tool drew in the last redraw (rectangles and lines with the pen's colour
// indexes) and where the view was centred during the step.

#include "ScenarioPlayer.h"
#include "StepFields.h"
#include "standin/dialogs/ColorText.h"

#include <cstdio>

namespace VzHost {

namespace {

using Json = nlohmann::json;

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string PointText(const WorldPt3& point) {
    return "(" + Number(point.x) + ", " + Number(point.y) + ", " + Number(point.z) + ")";
}

// The last part of an image's resource path.
std::string ImageName(const TXString& image) {
    const std::string path = image.GetStdString();
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Json GroupReport(const Standin::ModeGroup& group, size_t number) {
    using Kind = Standin::ModeGroupKind;
    Json report = {{"group", number}, {"enabled", group.enabled}};
    switch (group.kind) {
    case Kind::Radio:
        report["kind"] = "radio";
        report["item"] = group.item;
        report["items"] = group.images.size();
        break;
    case Kind::PullDown:
        report["kind"] = "pull-down";
        report["label"] = group.label.GetStdString();
        report["item"] = group.item;
        report["choices"] = ChoicesJson(group);
        break;
    case Kind::EditText:
        report["kind"] = "text";
        report["label"] = group.label.GetStdString();
        report["text"] = group.text.GetStdString();
        break;
    case Kind::Button:
        report["kind"] = "button";
        report["image"] = group.images.empty() ? "" : ImageName(group.images[0]);
        break;
    }
    return report;
}

std::string GroupText(const Json& group) {
    std::string text =
        "[" + std::to_string(group["group"].get<size_t>()) + "] " + group["kind"].get<std::string>();
    if (group.contains("label"))
        text += " \"" + group["label"].get<std::string>() + "\"";
    if (group.contains("image"))
        text += " " + group["image"].get<std::string>();
    if (group["kind"] == "radio")
        text += " item " + std::to_string(group["item"].get<size_t>()) + " of " +
                std::to_string(group["items"].get<size_t>());
    if (group["kind"] == "pull-down") {
        text +=
            " item " + std::to_string(group["item"].get<size_t>()) + " of " + ChoicesText(group["choices"]);
    }
    if (group.contains("text"))
        text += " \"" + group["text"].get<std::string>() + "\"";
    if (!group["enabled"].get<bool>())
        text += " (disabled)";
    return text;
}

std::string PenText(const Standin::FeedbackPen& pen) {
    return "pen " + std::to_string(pen.value250) + "/" + std::to_string(pen.value251) + "/" +
           std::to_string(pen.value260) + " colours " + std::to_string(pen.foreground) + "/" +
           std::to_string(pen.background);
}

} // namespace

Json ChoicesJson(const Standin::ModeGroup& group) {
    Json choices = Json::array();
    for (const TXString& choice : group.choices)
        choices.push_back(choice.GetStdString());
    return choices;
}

std::string ChoicesText(const Json& choices) {
    std::string text = "[";
    for (size_t k = 0; k < choices.size(); ++k)
        text += (k ? ", " : "") + choices[k].get<std::string>();
    return text + "]";
}

Json ScenarioPlayer::HighlightReport(const Standin::Highlighting& highlights) {
    Json report = Json::array();
    for (const HostObject* object : highlights.Current())
        report.push_back({{"object", ShownName(object)},
                          {"color", Standin::ColorText(highlights.ColorOf(object).value())}});
    return report;
}

std::string ScenarioPlayer::HighlightText(const Standin::Highlighting& highlights) {
    const Json highlighted = HighlightReport(highlights);
    if (highlighted.empty())
        return "nothing highlighted";
    std::string text = "highlighted";
    for (size_t k = 0; k < highlighted.size(); ++k)
        text += std::string(k ? "," : "") + " " + highlighted[k]["object"].get<std::string>() + " in " +
                highlighted[k]["color"].get<std::string>();
    return text;
}

Json ScenarioPlayer::Hover(const Json& holder) {
    Json hovers = Json::array();
    ForEachEntry(holder, "hover", [&](const Json& entry, size_t index) {
        HostObject* object = ObjectNamed(TextOf(entry, "hover[" + std::to_string(index) + "]"), "hover");
        const WorldPt3& at = object->matrix.offset;
        fApp.Tools().SetObjectUnderCursor(object);
        fApp.ToolMoveCursor({at.x, at.y, 0});
        const std::string cursor = fApp.Tools().CursorImage().GetStdString();
        fConsole << "  over " << ShownName(object) << ": " << HighlightText(fApp.Tools().Highlights())
                 << ", cursor " << (cursor.empty() ? "the host's default" : cursor) << "\n";
        hovers.push_back({{"over", ShownName(object)},
                          {"highlighted", HighlightReport(fApp.Tools().Highlights())},
                          {"cursor", cursor}});
    });
    return hovers;
}

Json ScenarioPlayer::ShowToolState(size_t viewCentersBefore) {
    Standin::ToolSession& session = fApp.Tools();
    Json groups = Json::array();
    std::string bar;
    for (size_t k = 0; k < session.ModeBar().size(); ++k) {
        groups.push_back(GroupReport(session.ModeBar()[k], k + 1));
        bar += (k ? " | " : "") + GroupText(groups.back());
    }
    fConsole << "  mode bar: " << bar << "\n";
    fConsole << "  help line: " << session.HelpLine().GetStdString() << "\n";
    fConsole << "  " << HighlightText(session.Highlights()) << ", cursor "
             << (session.CursorImage().IsEmpty() ? "the host's default"
                                                 : session.CursorImage().GetStdString())
             << "\n";

    Json drawn = Json::array();
    for (const Standin::DrawnRect& drawnRect : session.DrawnRects()) {
        const WorldRect& r = drawnRect.rect;
        fConsole << "  drew rectangle left " << Number(r.left) << " top " << Number(r.top) << " right "
                 << Number(r.right) << " bottom " << Number(r.bottom) << ", " << PenText(drawnRect.pen)
                 << "\n";
        drawn.push_back({{"rectangle", {r.left, r.top, r.right, r.bottom}},
                         {"colors", {drawnRect.pen.foreground, drawnRect.pen.background}}});
    }
    for (const Standin::DrawnLine& line : session.Drawn()) {
        fConsole << "  drew line " << PointText(line.start) << " to " << PointText(line.end) << ", "
                 << PenText(line.pen) << "\n";
        drawn.push_back(
            {{"line", {{line.start.x, line.start.y, line.start.z}, {line.end.x, line.end.y, line.end.z}}},
             {"colors", {line.pen.foreground, line.pen.background}}});
    }
    Json centers = Json::array();
    const std::vector<WorldPt>& allCenters = fApp.Requests().viewCenters;
    for (size_t k = viewCentersBefore; k < allCenters.size(); ++k) {
        fConsole << "  view centred on (" << Number(allCenters[k].x) << ", " << Number(allCenters[k].y)
                 << ")\n";
        centers.push_back({allCenters[k].x, allCenters[k].y});
    }
    return {{"modeBar", groups},
            {"helpLine", session.HelpLine().GetStdString()},
            {"highlighted", HighlightReport(session.Highlights())},
            {"cursor", session.CursorImage().GetStdString()},
            {"drawn", drawn},
            {"viewCenters", centers}};
}

} // namespace VzHost
