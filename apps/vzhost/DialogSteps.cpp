// Steps that play the user in front of dialogs and run menu commands, and the report of the dialogs shown.
//
// "answer-dialog" queues the actions for the next dialog whose title or saved-settings tag is "dialog"
// (the next dialog of any name when "dialog" is left out). Each action is an object naming what to "do":
//   {"do": "set", "control": 3, "value": "12.5"}          type, switch ("on"/"off"), choose an item by text
//   {"do": "choose", "control": 4, "index": 1}             an item of a pull-down or list box, a tab pane
//   {"do": "press", "control": 5}                          a button (1 OK, 2 Cancel), check box or radio
//   {"do": "ok"}, {"do": "cancel"}
//   {"do": "select-rows", "control": 7, "rows": [0, 2]}
//   {"do": "click-cell" | "double-click-cell", "control": 7, "row": 0, "column": 2}
//   {"do": "edit-cell", "control": 7, "row": 0, "column": 4, "value": "Out"}
//   {"do": "choose-cell-menu", "control": 7, "row": 0, "column": 3, "item": "Relative"}
//   {"do": "drag-rows", "control": 7, "rows": [2], "before": 0}  or  "onto": 0 (the row dropped onto)
//   {"do": "sort", "control": 7, "column": 0, "ascending": true}
//   {"do": "expand-row", "control": 7, "row": 0, "expand": false}
//   a "row" may also be named: {"do": "click-cell", "control": 27, "row": "Panel-B1-T22-P1", "column": 0}
//   (a cell's text; in a tree by names the text a row was added with, a container's path, "Panel-B1")
//   {"do": "move-window", "left": 10, "top": 10, "width": 500, "height": 400}
//   {"do": "choose-folder", "path": "/projects/alpha"}     folder choosers
//   {"do": "choose-file", "path": "/projects/alpha/Pipes.xlsx"}                     file choosers
//   {"do": "choose-files", "paths": ["/projects/a.xlsx", "/projects/b.xlsx"]}       in the open form
//   {"do": "mouse-move", "control": 77, "x": 10, "y": 20}   the mouse over a custom-drawn control
//   {"do": "wheel", "control": 77, "delta": 30}            its wheel turned (positive upwards; "horizontal")
//   {"do": "read", "control": 8}                           prints what the control shows now
//   {"do": "set", "control": 10, "value": "L-3", "expect": "refused"}  the host must refuse it
// An action the dialog cannot take is refused by the host and printed; unless the action expects that, the
// user stops there and the run fails (ActionRefusals.h), as it does when the scenario ends with an answer
// whose dialog never opened. An action after which the module highlights objects or clears the highlighting
// prints what is highlighted then ("highlighted Void-3 in #008012", "highlighting cleared"), which the
// dialog's notes keep.

#include "ScenarioPlayer.h"
#include "StepValues.h"
#include "Suggestions.h"
#include "UserReport.h"

#include "standin/dialogs/DialogUser.h"

#include <optional>
#include <set>
#include <span>

namespace VzHost {

namespace {

using Action = std::function<bool(Standin::DialogUser&)>;

// A text, or a number or boolean written as text ("12.5", "true").
TXString Typed(const nlohmann::json& action, const char* key) {
    const nlohmann::json& value = Required(action, key);
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    return ValueText(value, key);
}

int32_t Number(const nlohmann::json& action, const char* key) {
    return Integer<int32_t>(action, key);
}

// The row of an action on a list browser: a number, or the row's name looked up when the action runs
// (none, the action rejected, when no row has the name).
using RowOf = std::function<std::optional<int32_t>(Standin::DialogUser&)>;

RowOf RowOfAction(const nlohmann::json& action, TControlID control) {
    if (Required(action, "row").is_string())
        return [control, name = Typed(action, "row")](Standin::DialogUser& user) -> std::optional<int32_t> {
            const int32_t row = user.RowNamed(control, name);
            return row >= 0 ? std::optional<int32_t>(row) : std::nullopt;
        };
    return [row = Number(action, "row")](Standin::DialogUser&) -> std::optional<int32_t> { return row; };
}

// The texts of an array field the action must have.
std::vector<TXString> TextList(const nlohmann::json& action, const char* key) {
    std::vector<TXString> texts;
    size_t index = 0;
    for (const nlohmann::json& text : Array(action, key))
        texts.emplace_back(TextOf(text, std::string(key) + "[" + std::to_string(index++) + "]"));
    return texts;
}

std::vector<int32_t> Numbers(const nlohmann::json& action, const char* key) {
    Array(action, key);
    return IntegersOr<int32_t>(action, key);
}

// Prints what the user reads in the control: a list browser's column titles and rows under a line naming
// it, what a custom-drawn control painted last (one line per item) likewise, any other control's value on
// the line naming it.
bool PrintRead(Standin::DialogUser& user, TControlID control, std::ostream& console) {
    const std::optional<std::vector<std::string>> lines = user.Read(control);
    if (!lines)
        return false;
    console << "  control " << control << " of \"" << user.Title().GetStdString() << "\"";
    if (user.Control(control)->custom) {
        console << ", " << lines->size() << (lines->size() == 1 ? " item" : " items") << " painted:\n";
        for (const std::string& line : *lines)
            console << "    " << line << "\n";
        return true;
    }
    Standin::ListBrowser* browser = user.Browser(control);
    if (!browser) {
        console << ": " << lines->at(0) << "\n";
        return true;
    }
    console << ", " << lines->size() << (lines->size() == 1 ? " row" : " rows") << ":\n    [";
    for (int32_t column = 0; column < browser->GetColumnCount(); ++column)
        console << (column ? " | " : "") << browser->GetColumnTitle(column).GetStdString();
    console << "]\n";
    for (const std::string& line : *lines)
        console << "    " << line << "\n";
    return true;
}

// The path a chooser action names, taken inside the run's output folder when relative.
TXString ChosenPath(const nlohmann::json& action, const char* field, const ScenarioPlayer& player) {
    return TXString(player.RunPath(Typed(action, field).GetStdString()));
}

// The action as a call on the user; throws ScenarioError for an action that is not well formed.
Action MakeAction(const nlohmann::json& action, std::ostream& console, const ScenarioPlayer& player) {
    using User = Standin::DialogUser;
    const std::string what = Text(action, "do");
    static const std::set<std::string> kKnown = {
        "ok",         "cancel",     "choose-folder", "move-window",       "set",
        "choose",     "press",      "sort",          "drag-rows",         "select-rows",
        "expand-row", "edit-cell",  "click-cell",    "double-click-cell", "choose-cell-menu",
        "read",       "mouse-move", "wheel",         "choose-file",       "choose-files"};
    if (!kKnown.count(what))
        throw ScenarioError("unknown dialog action " + Quoted(what));
    if (what == "ok")
        return [](User& user) { return user.OK(); };
    if (what == "cancel")
        return [](User& user) { return user.Cancel(); };
    if (what == "choose-folder")
        return [path = ChosenPath(action, "path", player)](User& user) { return user.ChooseFolder(path); };
    if (what == "choose-file")
        return [path = ChosenPath(action, "path", player)](User& user) { return user.ChooseFile(path); };
    if (what == "choose-files") {
        std::vector<TXString> paths = TextList(action, "paths");
        for (TXString& path : paths)
            path = TXString(player.RunPath(path.GetStdString()));
        return [paths](User& user) { return user.ChooseFiles(paths); };
    }
    if (what == "move-window") {
        const Standin::WindowPlacement window{Number(action, "left"), Number(action, "top"),
                                              Number(action, "width"), Number(action, "height")};
        return [window](User& user) { return user.MoveWindow(window); };
    }
    const TControlID control = Number(action, "control");
    if (what == "set")
        return
            [control, value = Typed(action, "value")](User& user) { return user.SetValue(control, value); };
    if (what == "choose")
        return [control, index = Number(action, "index")](User& user) { return user.Choose(control, index); };
    if (what == "press")
        return [control](User& user) { return user.Press(control); };
    if (what == "read")
        return [control, &console](User& user) { return PrintRead(user, control, console); };
    if (what == "mouse-move")
        return [control, x = Number(action, "x"), y = Number(action, "y")](User& user) {
            return user.MoveMouse(control, x, y);
        };
    if (what == "wheel")
        return [control, vertical = Integer<int16_t>(action, "delta"),
                horizontal = IntegerOr<int16_t>(action, "horizontal", 0)](User& user) {
            return user.TurnWheel(control, horizontal, vertical);
        };
    if (what == "select-rows")
        return
            [control, rows = Numbers(action, "rows")](User& user) { return user.SelectRows(control, rows); };
    if (what == "drag-rows" && Has(action, "onto"))
        return [control, rows = Numbers(action, "rows"), onto = Number(action, "onto")](User& user) {
            return user.DragRowsOnto(control, rows, onto);
        };
    if (what == "drag-rows")
        return [control, rows = Numbers(action, "rows"), before = Number(action, "before")](User& user) {
            return user.DragRows(control, rows, before);
        };
    if (what == "sort")
        return [control, column = Number(action, "column"), ascending = BooleanOr(action, "ascending", true)](
                   User& user) { return user.SortByColumn(control, column, ascending); };
    const RowOf row = RowOfAction(action, control);
    if (what == "expand-row")
        return [control, row, expand = BooleanOr(action, "expand", true)](User& user) {
            const std::optional<int32_t> at = row(user);
            return at && user.ExpandRow(control, *at, expand);
        };
    const int32_t column = Number(action, "column");
    if (what == "click-cell")
        return [control, row, column](User& user) {
            const std::optional<int32_t> at = row(user);
            return at && user.ClickCell(control, *at, column);
        };
    if (what == "double-click-cell")
        return [control, row, column](User& user) {
            const std::optional<int32_t> at = row(user);
            return at && user.DoubleClickCell(control, *at, column);
        };
    if (what == "edit-cell")
        return [control, row, column, value = Typed(action, "value")](User& user) {
            const std::optional<int32_t> at = row(user);
            return at && user.EditCell(control, *at, column, value);
        };
    return [control, row, column, item = Typed(action, "item")](User& user) {
        const std::optional<int32_t> at = row(user);
        return at && user.ChooseCellMenu(control, *at, column, item);
    };
}

nlohmann::json ControlReport(const Standin::DialogControlRecord& control) {
    nlohmann::json report = {{"id", control.id}, {"kind", control.kind}, {"value", control.value}};
    if (!control.label.empty())
        report["label"] = control.label;
    if (!control.enabled)
        report["enabled"] = false;
    if (!control.visible)
        report["visible"] = false;
    if (!control.help.empty())
        report["help"] = control.help;
    if (!control.placement.empty())
        report["placement"] = control.placement;
    if (!control.aligned.empty())
        report["aligned"] = control.aligned;
    if (!control.rect.empty())
        report["rect"] = control.rect;
    if (control.classOption)
        report["classOption"] = *control.classOption;
    if (!control.details.empty())
        report["details"] = control.details;
    return report;
}

} // namespace

std::string ScenarioPlayer::RunPath(const std::string& path) const {
    if (path.empty() || std::filesystem::path(path).is_absolute())
        return path;
    return (fOutputFolder.empty() ? std::filesystem::current_path() / path : fOutputFolder / path)
        .lexically_normal()
        .string();
}

nlohmann::json ScenarioPlayer::AnswerDialog(const nlohmann::json& step) {
    std::vector<std::pair<Action, QueuedAction>> actions;
    Array(step, "actions");
    ForEachEntry(step, "actions", [this, &actions](const nlohmann::json& action, size_t index) {
        actions.emplace_back(MakeAction(action, fConsole, *this),
                             QueuedAction{fStepNumber, index, Text(action, "do"), RefusalExpected(action)});
    });
    const std::string dialog = Has(step, "dialog") ? Text(step, "dialog") : std::string();
    fRefusals.Queue(fStepNumber, dialog);
    auto respond = [this, actions, queuedBy = fStepNumber](Standin::DialogUser& user) {
        fRefusals.Opened(queuedBy);
        const std::vector<std::string>& refusals = user.Refusals();
        for (const auto& [action, queued] : actions) {
            const size_t highlightings = fApp.Highlights().Events().size();
            const size_t refusedBefore = refusals.size();
            action(user);
            if (fApp.Highlights().Events().size() != highlightings)
                ReportDialogHighlight(user);
            if (!fRefusals.Played(queued, std::span(refusals).subspan(refusedBefore), fPlaying))
                return;
        }
    };
    if (Has(step, "dialog"))
        fApp.Dialogs().RespondTo(TXString(dialog.c_str()), respond);
    else
        fApp.Dialogs().Respond(respond);
    return {{"queued", actions.size()}};
}

void ScenarioPlayer::ReportDialogHighlight(Standin::DialogUser& user) {
    const Standin::Highlighting& highlights = fApp.Highlights();
    const std::string text =
        highlights.Current().empty() ? "highlighting cleared" : HighlightText(highlights);
    fConsole << "  " << text << "\n";
    user.Note(text);
}

nlohmann::json ScenarioPlayer::RunMenuCommand(const nlohmann::json& step) {
    const std::string name = Text(step, "name");
    const int32_t item = IntegerOr<int32_t>(step, "item", 0);
    const size_t shownBefore = fApp.Dialogs().Shown().size();
    const Standin::Document::MadeLog made(fApp.Doc());
    if (!fApp.RunExtensionMenu(TXString(name.c_str()), item))
        throw ScenarioError("no menu command " + Quoted(name) + " is registered" +
                            DidYouMean(name, fApp.ExtensionMenuNames()));
    const nlohmann::json created = NameCreated(made, ArrayOr(step, "names"), "the command");
    fConsole << "menu command " << name << " item " << item << ": "
             << fApp.Dialogs().Shown().size() - shownBefore << " dialogs shown, " << created.size()
             << " objects created\n";
    PrintCreated(created);
    return {{"name", name},
            {"item", item},
            {"dialogsShown", fApp.Dialogs().Shown().size() - shownBefore},
            {"created", created}};
}

nlohmann::json DialogsReport(const Standin::DialogEngine& dialogs) {
    nlohmann::json shown = nlohmann::json::array();
    for (const Standin::DialogRecord& record : dialogs.Shown()) {
        nlohmann::json controls = nlohmann::json::array();
        for (const auto& control : record.controls)
            controls.push_back(ControlReport(control));
        shown.push_back(
            {{"kind", Standin::DialogRecordKindName(record.kind)},
             {"title", record.title.GetStdString()},
             {"savedSettings", record.savedCategory.GetStdString() + "/" + record.savedTag.GetStdString()},
             {"depth", record.depth},
             {"window", record.window},
             {"controls", controls},
             {"result", record.result},
             {"closedBy", record.closedBy},
             {"rejectedActions", record.rejected},
             {"notes", record.notes}});
    }
    return {
        {"shown", shown}, {"rejectedActions", dialogs.Rejections()}, {"unanswered", dialogs.Unanswered()}};
}

} // namespace VzHost
