// The step that stores a system (a circuit in the electrical discipline) as the discipline's settings
// dialog stores a new one: appended to the tagged list "QVSD" of the hidden format "Systems_<Discipline>"
// (entry i of group 1 the id, 2 the name, 3 the number, 4 the family, 5 the family type; a circuit's groups
// 6 to 12 with the values of a new circuit), with the id after the largest stored and the smallest free
// number from 1. A run of systems added one after another reads the stored list once.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <algorithm>
#include <set>

namespace VzHost {

namespace {

using Json = nlohmann::json;

const std::pair<const char*, const char*> kSystemFormats[] = {
    {"pipe", "Systems_Piping"}, {"duct", "Systems_Ducting"}, {"electrical", "Systems_Electrical"}};

std::vector<int32_t> StoredInts(Standin::HostSDK& sdk, HostObject* format, OSType tag, int field) {
    std::vector<int32_t> values;
    const int32_t count = sdk.GetTaggedValueCount(format, tag, TaggedListGroup(field));
    for (int32_t index = 0; index < count; ++index) {
        TVariableBlock value;
        int32_t number = 0;
        if (sdk.GetTaggedValue(format, tag, TaggedListGroup(field), index, value) && value.GetInt32(number))
            values.push_back(number);
    }
    return values;
}

} // namespace

Json ScenarioPlayer::AddSystem(const Json& step) {
    const std::string key = Text(step, "discipline");
    const auto known = std::ranges::find(kSystemFormats, key, &std::pair<const char*, const char*>::first);
    if (known == std::end(kSystemFormats))
        throw ScenarioError("discipline: " + Quoted(key) + " is none of pipe, duct, electrical");
    const std::string name = Text(step, "name");
    if (name.empty())
        throw ScenarioError("name: a system needs a name");
    const auto family = Integer<int32_t>(step, "family");
    const auto familyType = Integer<int32_t>(step, "familyType");

    Standin::HostSDK& sdk = fApp.SDK();
    HostObject* format = HiddenFormat(fApp.Doc(), known->second);
    const OSType tag = MakeOSType("QVSD");
    // The list as the add-system step right before left it, else read afresh.
    const bool kept =
        fSystemsAdded && fSystemsAdded->format == format && fSystemsAdded->step + 1 == fStepNumber;
    if (!kept) {
        const std::vector<int32_t> ids = StoredInts(sdk, format, tag, 1);
        const std::vector<int32_t> numbers = StoredInts(sdk, format, tag, 3);
        fSystemsAdded = SystemsAdded{.format = format,
                                     .count = int32_t(ids.size()),
                                     .nextId = ids.empty() ? 0 : *std::ranges::max_element(ids) + 1,
                                     .numbers = {numbers.begin(), numbers.end()}};
    }
    SystemsAdded& stored = *fSystemsAdded;
    while (stored.numbers.count(stored.freeNumber))
        ++stored.freeNumber;
    const int32_t id = stored.nextId;
    const int32_t number = stored.freeNumber;
    const int32_t at = stored.count;
    const auto set = [&](int field, const TVariableBlock& value) {
        sdk.SetTaggedValue(format, tag, TaggedListGroup(field), at, value);
    };
    set(1, TVariableBlock(id));
    set(2, TVariableBlock(TXString(name)));
    set(3, TVariableBlock(number));
    set(4, TVariableBlock(family));
    set(5, TVariableBlock(familyType));
    if (key == "electrical") {
        set(6, TVariableBlock(int32_t(-1)));
        set(7, TVariableBlock(int32_t(-1)));
        set(8, TVariableBlock(0.0));
        set(9, TVariableBlock(uint64_t(1)));
        set(10, TVariableBlock(int32_t(-1)));
        set(11, TVariableBlock(true));
        set(12, TVariableBlock(true));
    }
    stored.step = fStepNumber;
    ++stored.count;
    ++stored.nextId;
    stored.numbers.insert(number);
    fConsole << "system " << id << " " << Quoted(name) << " number " << number << " of "
             << format->name.GetStdString() << "\n";
    return {{"id", id}, {"name", name}, {"number", number}, {"format", format->name.GetStdString()}};
}

} // namespace VzHost
