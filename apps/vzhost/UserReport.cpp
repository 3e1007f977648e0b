/*
 * Turns what a run's user met and what the module asked of the host into JSON, and prints alerts
 * and dialogs as console lines. UserReport gathers the finished lists from the application through
 * the small converters above it, but leaves the journal's closed-off event list to WriteReport.
 * WriteReport then streams that report key by key and slips the events in at their sorted place,
 * so it needs the value UserReport returned and the same document's journal. The converters keep
 * no state and copy host strings out as standard strings, so the JSON does not depend on the
 * application's later changes.
 */
#include "UserReport.h"

namespace VzHost {

namespace {

// Gives the word used both in the report's "kind" and in the console line of PrintAlert, so a
// change here changes both outputs.
std::string AlertKindName(Standin::AlertRecord::Kind kind) {
    switch (kind) {
    case Standin::AlertRecord::Kind::Critical:
        return "critical";
    case Standin::AlertRecord::Kind::Inform:
        return "inform";
    case Standin::AlertRecord::Kind::Question:
        return "question";
    }
    // Reached when the value matches none of the cases above; the alert is then still reported,
    // under this word, instead of stopping the run.
    return "unknown";
}

// Serves the records inside an event as well as the loose ones outside events, so both have the
// same shape in the report. The list starts as an explicit array because a default JSON value is
// null: with no records the result is [] and not null.
nlohmann::json Records(const std::vector<Standin::UndoRecord>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : records)
        list.push_back({{"record", Standin::UndoRecordKindName(record.kind)},
                        {"object", record.objectName.GetStdString()},
                        {"kind", record.objectKind}});
    return list;
}

// Used for the open events in UserReport and for the journal's events in WriteReport, which keeps
// the two lists alike. Nested events appear by name alone, while the event's own records are
// written out in full.
nlohmann::json Event(const Standin::UndoEvent& event) {
    nlohmann::json nested = nlohmann::json::array();
    for (const TXString& name : event.nestedNames)
        nested.push_back(name.GetStdString());
    return {{"name", event.name.GetStdString()},
            {"method", event.method},
            {"records", Records(event.records)},
            {"nested", nested}};
}

// Braces around plain numbers make a JSON array, so a point at 1, 2, 3 becomes [1.0,2.0,3.0] when
// the coordinates are floating-point; braces around pairs that start with a string would make an
// object instead.
nlohmann::json Point(const WorldPt3& point) {
    return {point.x, point.y, point.z};
}

// What the module asked of the host beyond the drawing: commands, script calls, drawing and view requests.
nlohmann::json HostRequests(const Standin::HostRequestLog& log) {
    // Each list below starts as an empty array, so a kind of request that did not occur still
    // shows as [] under its key and a reader of the report need not test for null.
    nlohmann::json commands = nlohmann::json::array();
    for (const auto& command : log.menuCommands)
        commands.push_back({{"name", command.name.GetStdString()},
                            {"selection", command.selection},
                            {"done", command.done}});
    nlohmann::json calls = nlohmann::json::array();
    for (const auto& call : log.scriptCalls) {
        // Built anew for each call, so the arguments of one script call do not run into the next.
        nlohmann::json arguments = nlohmann::json::array();
        for (const TXString& argument : call.arguments)
            arguments.push_back(argument.GetStdString());
        calls.push_back(
            {{"function", call.function.GetStdString()}, {"arguments", arguments}, {"result", call.result}});
    }
    nlohmann::json dashed = nlohmann::json::array();
    for (const auto& segment : log.dashedSegments)
        dashed.push_back({{"start", Point(segment.start)},
                          {"end", Point(segment.end)},
                          {"dash", segment.dashLength},
                          {"gap", segment.gapLength}});
    nlohmann::json notifications = nlohmann::json::array();
    for (const auto& notification : log.notifications) {
        // The code is a 32-bit number that holds four characters, the first in the highest byte.
        // Shifting by 24, 16, 8 and 0 and masking with 0xFF takes them in reading order:
        // 0x41424344 becomes "ABCD". The shift binds tighter than the mask, so no parentheses are
        // needed. A byte above 0x7F may not be valid UTF-8; WriteIndented replaces such bytes when
        // it dumps the value.
        std::string code;
        for (int shift = 24; shift >= 0; shift -= 8)
            code.push_back(char(notification.code >> shift & 0xFF));
        notifications.push_back({{"code", code}, {"data", notification.data}});
    }
    nlohmann::json redraws = nlohmann::json::array();
    for (const WorldRect& rect : log.redrawnRects)
        redraws.push_back(
            {{"left", rect.left}, {"top", rect.top}, {"right", rect.right}, {"bottom", rect.bottom}});
    // A view center has two coordinates, so it is written as a pair here and does not go through
    // Point, which takes three.
    nlohmann::json viewCenters = nlohmann::json::array();
    for (const WorldPt& center : log.viewCenters)
        viewCenters.push_back({center.x, center.y});
    nlohmann::json mappingCalls = nlohmann::json::array();
    for (const auto& call : log.ifcMappingCalls)
        mappingCalls.push_back({{"call", call.call},
                                {"arguments", call.arguments},
                                {"answers", call.answers},
                                {"result", call.result}});
    return {{"menuCommands", commands},           {"scriptCalls", calls},
            {"dashedSegments", dashed},           {"notifications", notifications},
            {"enteredGroups", log.enteredGroups}, {"redraws", redraws},
            {"viewCenters", viewCenters},         {"ifcMappingCalls", mappingCalls}};
}

// Each progress dialog shown: its title, count, the items reported done, what each update showed and whether
// it was closed.
nlohmann::json ProgressReport(const std::vector<Standin::ProgressRecord>& records) {
    // An update list belongs to its own dialog and is made inside the loop. A dialog that was
    // never updated still appears, with an empty "updates" array.
    nlohmann::json shown = nlohmann::json::array();
    for (const Standin::ProgressRecord& record : records) {
        nlohmann::json updates = nlohmann::json::array();
        for (const Standin::ProgressUpdate& update : record.updates)
            updates.push_back({{"counter", update.counter.GetStdString()},
                               {"message", update.message.GetStdString()},
                               {"detail", update.detail.GetStdString()},
                               {"position", update.position},
                               {"steps", update.steps}});
        shown.push_back({{"title", record.title.GetStdString()},
                         {"count", record.count},
                         {"advances", record.advances},
                         {"updates", updates},
                         {"closed", record.closed}});
    }
    return shown;
}

} // namespace

void PrintAlert(std::ostream& console, const Standin::AlertRecord& alert) {
    console << "alert " << AlertKindName(alert.kind) << ": \"" << alert.text.GetStdString() << "\"";
    // The parentheses are left out when there is no advice, so the line does not end up with an
    // empty pair of them.
    if (!alert.advice.IsEmpty())
        console << " (" << alert.advice.GetStdString() << ")";
    console << " closed with button " << alert.answer << "\n";
}

void PrintDialog(std::ostream& console, const Standin::DialogRecord& dialog) {
    console << Standin::DialogRecordKindName(dialog.kind) << " \"" << dialog.title.GetStdString()
            << "\" closed by " << dialog.closedBy << "\n";
}

nlohmann::json UserReport(Standin::Application& app) {
    nlohmann::json alerts = nlohmann::json::array();
    for (const auto& alert : app.Alerts())
        alerts.push_back({{"kind", AlertKindName(alert.kind)},
                          {"text", alert.text.GetStdString()},
                          {"advice", alert.advice.GetStdString()},
                          {"answer", alert.answer}});
    const Standin::UndoJournal& journal = app.Doc().Journal();
    // Events still open when the report is made are listed apart from the journal's other events,
    // which makes an event that was begun but not ended visible.
    nlohmann::json open = nlohmann::json::array();
    for (const auto& event : journal.OpenEvents())
        open.push_back(Event(event));
    return {{"alerts", alerts},
            {"openUndoEvents", open},
            {"undoRecordsOutsideEvents", Records(journal.LooseRecords())},
            {"missingStrings", app.MissingStrings()},
            {"missingImages", app.MissingImages()},
            {"hostRequests", HostRequests(app.Requests())},
            {"dialogs", DialogsReport(app.Dialogs())},
            {"progressDialogs", ProgressReport(app.Progress().Records())}};
}

namespace {

// The value as the JSON library writes it indented by two, each line after the first indented further. A
// JSON text holds line ends only between its tokens (a string's own are escaped), so every one starts a line.
void WriteIndented(std::ostream& out, const nlohmann::json& value, const std::string& indent) {
    // The replace handler puts the Unicode replacement character where a string holds invalid
    // UTF-8. With the library's default handler the dump would throw and leave the report half
    // written.
    const std::string text = value.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    size_t from = 0;
    // Each pass writes one line with its line end and then the indent for the next line. With an
    // indent of two spaces, "[\n  1\n]" goes out as "[\n    1\n  ]". The first line gets no indent
    // because the caller has already written the key or the separator before it.
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        out.write(text.data() + from, std::streamsize(end + 1 - from)) << indent;
        from = end + 1;
    }
    // Writes what follows the last line end. A value on a single line, such as a number or [],
    // never enters the loop and is written whole here.
    out.write(text.data() + from, std::streamsize(text.size() - from));
}

} // namespace

void WriteReport(std::ostream& out, const nlohmann::json& report, const Standin::UndoJournal& journal) {
    const std::string eventsKey = "undoEvents";
    bool first = true;
    // Opens the object before the first key and puts a comma before the later ones, so the events
    // and the report's keys can come in whichever order without a stray comma. The name is dumped
    // as JSON to get its quotes and escapes.
    const auto key = [&](const std::string& name) {
        out << (first ? "{\n  " : ",\n  ") << nlohmann::json(name).dump() << ": ";
        first = false;
    };
    const auto events = [&] {
        key(eventsKey);
        // Handled apart because the opening bracket is otherwise written together with the first
        // event; without this branch an empty journal would give a closing bracket with no opening
        // one.
        if (journal.Events().empty()) {
            out << "[]";
            return;
        }
        // Holds the text due before the next event: the opening bracket the first time, a comma
        // afterwards.
        const char* before = "[\n    ";
        for (const auto& event : journal.Events()) {
            out << before;
            WriteIndented(out, Event(event), "    ");
            before = ",\n    ";
        }
        out << "\n  ]";
    };
    // The library keeps an object's keys in order: the events go before the first key after theirs.
    bool eventsWritten = false;
    for (const auto& [name, value] : report.items()) {
        // The comparison is by bytes, as in the object's own key order: "progressDialogs" sorts
        // before "undoEvents" and "undoRecordsOutsideEvents" after it, since 'E' comes before 'R'.
        // The flag keeps the events from being written again at the later keys.
        if (!eventsWritten && name > eventsKey) {
            events();
            eventsWritten = true;
        }
        key(name);
        WriteIndented(out, value, "  ");
    }
    // Needed when no key sorts after "undoEvents", including an empty report; the events then come
    // last. It also ensures that the opening brace has been written before the closing one.
    if (!eventsWritten)
        events();
    out << "\n}\n";
}

} // namespace VzHost
