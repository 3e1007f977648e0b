#include "UserReport.h"

namespace VzHost {

namespace {

std::string AlertKindName(Standin::AlertRecord::Kind kind) {
    switch (kind) {
    case Standin::AlertRecord::Kind::Critical:
        return "critical";
    case Standin::AlertRecord::Kind::Inform:
        return "inform";
    case Standin::AlertRecord::Kind::Question:
        return "question";
    }
    return "unknown";
}

nlohmann::json Records(const std::vector<Standin::UndoRecord>& records) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : records)
        list.push_back({{"record", Standin::UndoRecordKindName(record.kind)},
                        {"object", record.objectName.GetStdString()},
                        {"kind", record.objectKind}});
    return list;
}

nlohmann::json Event(const Standin::UndoEvent& event) {
    nlohmann::json nested = nlohmann::json::array();
    for (const TXString& name : event.nestedNames)
        nested.push_back(name.GetStdString());
    return {{"name", event.name.GetStdString()},
            {"method", event.method},
            {"records", Records(event.records)},
            {"nested", nested}};
}

} // namespace

nlohmann::json UserReport(Standin::Application& app) {
    nlohmann::json alerts = nlohmann::json::array();
    for (const auto& alert : app.Alerts())
        alerts.push_back({{"kind", AlertKindName(alert.kind)},
                          {"text", alert.text.GetStdString()},
                          {"advice", alert.advice.GetStdString()},
                          {"answer", alert.answer}});
    const Standin::UndoJournal& journal = app.Doc().Journal();
    nlohmann::json events = nlohmann::json::array();
    for (const auto& event : journal.Events())
        events.push_back(Event(event));
    nlohmann::json open = nlohmann::json::array();
    for (const auto& event : journal.OpenEvents())
        open.push_back(Event(event));
    return {{"alerts", alerts},
            {"undoEvents", events},
            {"openUndoEvents", open},
            {"undoRecordsOutsideEvents", Records(journal.LooseRecords())},
            {"missingStrings", app.MissingStrings()}};
}

} // namespace VzHost
