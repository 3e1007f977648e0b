/*
 * Drives a scenario through a table of steps: each step's name is looked up, its fields are
 * checked, its handler is called through a member pointer, and the returned report is appended to
 * one shared list. Whatever a handler throws leaves as a StepFailed carrying a step number, and a
 * dialog refusal noted meanwhile takes precedence over it. Handlers share the names the scenario
 * gave to objects, which the lookups near the end turn back into objects still in the drawing.
 * Those names hold object pointers, so the player listens for objects the document frees and
 * forgets them in time.
 */
#include "ScenarioPlayer.h"

#include "StepTable.h"
#include "StepValues.h"
#include "Suggestions.h"
#include "UnknownFields.h"

#include "frame/RegistrationPlaces.h"
#include "host/HostIdentifiers.h"

#include <string_view>
#include <utility>

namespace VzHost {

namespace {

// Read in both directions, by GroupFromText and GroupName, so a group text that list output shows
// from here is also accepted as a step's "group".
const std::pair<VWIID, const char*> kKnownGroups[] = {
    {GROUPID_ExtensionMenu, "menu commands"},
    {GROUPID_ExtensionTool, "tools"},
    {GROUPID_ExtensionParametric, "parametric objects"},
    {GROUPID_ExtensionVSFunctions, "script-function libraries"},
    {GROUPID_ObjUpdateSupport, "object-update supports"},
    {GROUPID_SystemTest, "system tests"},
};

std::optional<VWIID> GroupFromText(const std::string& text) {
    for (const auto& [iid, name] : kKnownGroups)
        if (text == name)
            return iid;
    return VWIIDFromText(text);
}

} // namespace

std::string GroupName(const VWIID& group) {
    for (const auto& [iid, name] : kKnownGroups)
        if (iid == group)
            return name;
    return VWIIDToText(group, true);
}

ScenarioPlayer::ScenarioPlayer(Standin::Application& app, std::ostream& console)
    : fApp(app), fConsole(console), fRefusals(console), fWatchesFrees(true) {
    // The callback captures this, so it must not outlive the player; the destructor replaces it
    // with an empty one.
    fApp.UserDoc().OnFree([this](const HostObject* object) { fGivenNames.Forget(object); });
}

// fWatchesFrees keeps its default of false here, which marks the copy as a snapshot and keeps its
// destructor away from the document's callback.
ScenarioPlayer::ScenarioPlayer(const ScenarioPlayer& other)
    : fApp(other.fApp), fConsole(other.fConsole), fRefusals(other.fRefusals) {
    *this = other;
}

// Forwarding the same object repeatedly is sound because each line moves out only the one member
// it names. fWatchesFrees is left alone on purpose: copying it would make a live player lose its
// duty to unhook, or a snapshot gain it.
template <class Other> void ScenarioPlayer::TakeSnapshot(Other&& other) {
    fOutputFolder = std::forward<Other>(other).fOutputFolder;
    fRefusals = std::forward<Other>(other).fRefusals;
    fPlaying = std::forward<Other>(other).fPlaying;
    fStepNumber = other.fStepNumber;
    fReports = std::forward<Other>(other).fReports;
    fGivenNames = std::forward<Other>(other).fGivenNames;
    // The cached list belongs to the state before the assignment, so it is dropped and the next
    // add-system reads the stored one.
    fSystemsAdded.reset();
}

ScenarioPlayer& ScenarioPlayer::operator=(const ScenarioPlayer& other) {
    TakeSnapshot(other);
    return *this;
}

ScenarioPlayer& ScenarioPlayer::operator=(ScenarioPlayer&& other) {
    TakeSnapshot(std::move(other));
    return *this;
}

ScenarioPlayer::~ScenarioPlayer() {
    // Without this test, destroying a snapshot would remove the live player's callback, and its
    // names would then keep pointers to freed objects.
    if (fWatchesFrees)
        fApp.UserDoc().OnFree({});
}

// The base class is built before the members, so the message is composed while name and reason are
// still whole; only then are they moved. Number 3 with an empty name gives "step 3: reason".
StepFailed::StepFailed(size_t number, std::string name, std::string reason)
    : ScenarioError("step " + std::to_string(number) + (name.empty() ? "" : " (" + name + ")") + ": " +
                    reason),
      fNumber(number), fName(std::move(name)), fReason(std::move(reason)) {}

nlohmann::json StepFailed::Report() const {
    return {{"number", fNumber}, {"step", fName}, {"message", fReason}};
}

nlohmann::json ScenarioPlayer::Play(const nlohmann::json& scenario) {
    if (!scenario.is_object() || !scenario.contains("steps") || !scenario["steps"].is_array())
        throw ScenarioError("the scenario must be an object with an array \"steps\"");
    size_t number = 0;
    // Numbers start at 1 through the pre-increment. Reports are appended to those already kept,
    // since nothing here clears fReports.
    for (const auto& step : scenario["steps"])
        PlayNumbered(++number, step);
    Finish();
    return fReports;
}

nlohmann::json ScenarioPlayer::PlayNumbered(size_t number, const nlohmann::json& step) {
    if (!step.is_object() || !step.contains("step") || !step["step"].is_string())
        throw StepFailed(number, "", "a step is an object with a text \"step\", not " + Excerpt(step));
    const std::string name = step["step"];
    const StepEntry* known = FindStep(name);
    // The name is left empty because the reason already quotes it. Up to this point neither
    // fStepNumber, fPlaying nor the reports have changed.
    if (!known)
        throw StepFailed(number, "", "unknown step " + Quoted(name) + DidYouMean(name, StepNames()));
    fStepNumber = number;
    fPlaying = "step " + std::to_string(number) + " " + Quoted(name);
    try {
        fReports.push_back(PlayStep(*known, step));
    } catch (const nlohmann::json::exception&) {
        // When a refusal is pending this throws in place of the caught error. The JSON clause must
        // stand before the general one, as the library's exceptions derive from std::exception.
        FailForRefusal();
        // Every field is read through the step readers; this is a value of a kind no reader checked.
        throw StepFailed(number, name, "a field holds a value of another kind than the step takes");
    } catch (const std::exception& error) {
        FailForRefusal();
        throw StepFailed(number, name, error.what());
    }
    // The report is already appended by now, so a step that succeeded but met a refusal stays in
    // Reports() although this throws.
    FailForRefusal();
    return fReports.back();
}

void ScenarioPlayer::Finish() {
    if (const std::optional<RefusalFailure> unplayed = fRefusals.NeverPlayed())
        throw StepFailed(unplayed->step, "answer-dialog", unplayed->reason);
}

void ScenarioPlayer::FailForRefusal() {
    // The failure carries the number of the step that queued the action: queued in step 3 and
    // refused during step 5, it is told as step 3.
    if (const std::optional<RefusalFailure> failure = fRefusals.TakeFailure())
        throw StepFailed(failure->step, "answer-dialog", failure->reason);
}

nlohmann::json ScenarioPlayer::PlayStep(const StepEntry& entry, const nlohmann::json& step) {
    RefuseUnknownFields(entry, step);
    // Must exist before the handler runs, as its list of fields read is compared with the table
    // entry afterwards. A mismatch is a fault of the table, not of the scenario, hence the
    // logic_error, which PlayNumbered still turns into a StepFailed.
    const FieldsRead read;
    nlohmann::json report = (this->*entry.handler)(step);
    for (const std::string& field : read.Names())
        if (!entry.FieldNamed(field))
            throw std::logic_error("the step read the field " + Quoted(field) +
                                   ", which vzhost's step table does not list for it");
    // Set last, so the table's name replaces a "step" value the handler may have put in its
    // report.
    report["step"] = entry.name;
    return report;
}

nlohmann::json ScenarioPlayer::ListRegistered(const nlohmann::json& step) {
    std::optional<VWIID> wantedGroup;
    bool aloneOnly = false;
    if (Has(step, "group")) {
        const std::string text = Text(step, "group");
        if (text == "alone")
            aloneOnly = true;
        else if (!(wantedGroup = GroupFromText(text)))
            throw ScenarioError("unknown group " + Quoted(text));
    }

    const bool countOnly = BooleanOr(step, "count", false);
    nlohmann::json list = nlohmann::json::array();
    size_t position = 0;
    size_t listed = 0;
    for (const auto& registration : fApp.Registrations()) {
        // Counted before the filters, so a position refers to the whole registration list: if only
        // the second and fifth entries match, they show positions 2 and 5 while listed ends at 2.
        ++position;
        if (aloneOnly && registration.group)
            continue;
        // A registration without a group compares unequal to a wanted one and is skipped too.
        if (wantedGroup && registration.group != wantedGroup)
            continue;
        ++listed;
        if (countOnly)
            continue;
        const std::string group = registration.group ? GroupName(*registration.group) : "alone";
        const std::string iid = VWIIDToText(registration.iid, true);
        fConsole << "  " << position << "\t" << iid << "\t" << group << "\t" << registration.module->name
                 << "\n";
        list.push_back({{"position", position},
                        {"identifier", iid},
                        {"group", group},
                        {"module", registration.module->name}});
    }
    if (countOnly) {
        fConsole << "registered " << listed << " extensions"
                 << (Has(step, "group") ? " in " + Text(step, "group") : "") << "\n";
        return {{"count", listed}};
    }
    if (aloneOnly || wantedGroup)
        fConsole << "listed: " << listed << "\n";
    fConsole << "registered: " << fApp.Registrations().size() << " of "
             << Zeruzid::Registration::kRegistrationPlaces << "\n";
    return {{"registered", list}};
}

nlohmann::json ScenarioPlayer::AnswerQuestions(const nlohmann::json& step) {
    // The result is unused; the call stands for its check of the field before the integers are
    // read.
    Array(step, "answers");
    const auto answers = IntegersOr<int16_t>(step, "answers");
    for (const int16_t answer : answers)
        fApp.PushQuestionAnswer(answer);
    return {{"queued", answers}};
}

HostObject* ScenarioPlayer::NamedObject(const nlohmann::json& step, const char* key) {
    return ObjectNamed(Text(step, key), key);
}

nlohmann::json ScenarioPlayer::NameCreated(const Standin::Document::MadeLog& log, const nlohmann::json& names,
                                           const std::string& maker) {
    return NameObjects(TopObjectsMade(fApp.Doc(), log), names, maker);
}

nlohmann::json ScenarioPlayer::NameObjects(const std::vector<HostObject*>& made, const nlohmann::json& names,
                                           const std::string& maker) {
    // Checked before the loop, so a surplus of names gives none of them. Fewer names are fine: two
    // names for three objects leave the third without "as".
    if (names.size() > made.size())
        throw ScenarioError("names: " + std::to_string(names.size()) + " names for the " +
                            std::to_string(made.size()) + " objects " + maker + " created");
    nlohmann::json created = nlohmann::json::array();
    for (size_t k = 0; k < made.size(); ++k) {
        // The reference points into the array and holds only until the next emplace_back, so it
        // must not be kept beyond this pass.
        nlohmann::json& report = created.emplace_back(
            nlohmann::json{{"name", Standin::Document::Label(made[k])}, {"kind", made[k]->kind}});
        if (made[k]->kind == ObjectKinds::Parametric)
            report["type"] = made[k]->universalName.GetStdString();
        if (k < names.size()) {
            const std::string name = TextOf(names[k], "names[" + std::to_string(k) + "]");
            GiveName(name, made[k]);
            report["as"] = name;
        }
    }
    return created;
}

void ScenarioPlayer::PrintCreated(const nlohmann::json& created) {
    for (const nlohmann::json& object : created)
        fConsole << "  " << object["name"].get<std::string>() << " "
                 << object.value("type", "kind " + std::to_string(object["kind"].get<int>()))
                 << (object.contains("as") ? " as " + object["as"].get<std::string>() : "") << "\n";
}

void ScenarioPlayer::GiveName(const std::string& name, HostObject* object) {
    const HostObject* holder = fGivenNames.ObjectOf(name);
    // A holder that has left the drawing does not block the name, and giving an object the same
    // name again is allowed. A name the drawing itself knows is refused even if it belongs to this
    // very object.
    if ((holder && holder != object && fApp.Doc().Contains(holder)) || fApp.Doc().Find(TXString(name)))
        throw ScenarioError(Quoted(name) + " names another object already");
    fGivenNames.Give(name, object);
}

std::string ScenarioPlayer::ShownName(const HostObject* object) const {
    const std::string* given = fGivenNames.NameOf(object);
    return given ? *given : Standin::Document::Label(object);
}

std::string ScenarioPlayer::ReadableName(const HostObject* object) const {
    if (fGivenNames.NameOf(object) || !object->name.IsEmpty())
        return ShownName(object);
    if (object->kind != ObjectKinds::Parametric)
        return "unnamed " + HostKindName(object->kind);
    const HostObject* format = Standin::Document::FormatOf(Standin::Document::ParametricRecord(object));
    // The type's localized name is preferred; without a format, or with an empty localized name,
    // the universal name serves.
    const TXString& shown = format && !format->format.localizedName.IsEmpty() ? format->format.localizedName
                                                                              : object->universalName;
    return "unnamed " + shown.GetStdString();
}

std::string ScenarioPlayer::DimensionText(double length) {
    return fApp.SDK().MeasureToText(length, EMeasureKind::Dimension).GetStdString();
}

std::unordered_map<const HostObject*, std::string>
ScenarioPlayer::GivenNamesOf(const Standin::UndoEvent& event) const {
    std::unordered_map<const HostObject*, std::string> given;
    for (const Standin::UndoRecord& record : event.records)
        if (const std::string* name = fGivenNames.NameOf(record.object))
            given.try_emplace(record.object, *name);
    return given;
}

std::string ScenarioPlayer::GoneName(const Standin::UndoRecord& record,
                                     const std::unordered_map<const HostObject*, std::string>& given) {
    // The object may be freed by now, so its pointer serves only as a key and is not followed; the
    // fallback name and kind come from the record.
    if (const auto found = given.find(record.object); found != given.end())
        return found->second;
    return record.objectName.IsEmpty() ? "kind " + std::to_string(record.objectKind)
                                       : record.objectName.GetStdString();
}

std::string ScenarioPlayer::ReferencedName(int32_t number) const {
    const HostObject* object = fApp.Doc().FindByReferenceNumber(number);
    return object ? ShownName(object) : "(deleted)";
}

HostObject* ScenarioPlayer::ObjectNamed(const std::string& name, const char* field) {
    if (HostObject* object = FindNamed(name))
        return object;
    // A name that was given but whose object is gone gets its own message, since suggesting
    // similar names would mislead.
    if (fGivenNames.Given(name))
        throw ScenarioError(std::string(field) + ": the object named " + Quoted(name) +
                            " is no longer in the drawing");
    throw ScenarioError(std::string(field) + ": no object named " + Quoted(name) + KnownNames(name, field));
}

HostObject* ScenarioPlayer::FindNamed(const std::string& name) const {
    // A given name settles the search: if its object is gone the answer is null, even when the
    // drawing has another object of that name.
    if (fGivenNames.Given(name)) {
        HostObject* object = fGivenNames.ObjectOf(name);
        return fApp.Doc().Contains(object) ? object : nullptr;
    }
    if (HostObject* object = fApp.Doc().Find(TXString(name)))
        return object;
    // An equipment object's first connector, named as connector-table names one without a name of its own.
    constexpr std::string_view kConnector = " connector";
    // Tried only after the whole name has matched nothing. "Pump connector" loses its last ten
    // characters, "Pump" is looked up by the same rules, and its held connector is answered. Each
    // recursion shortens the name, so it ends.
    if (name.ends_with(kConnector))
        if (const HostObject* holder = FindNamed(name.substr(0, name.size() - kConnector.size())))
            return HeldConnector(holder);
    return nullptr;
}

} // namespace VzHost
