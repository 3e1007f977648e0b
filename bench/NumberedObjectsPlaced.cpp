// One scenario tool step of N runs, each placing one radiator (or one symbol object) with a click of its
// tool: per run the tool's click and completion, the object made and regenerated, and the object numbered
// with the smallest number no other object of its type holds ("Number" of a radiator, "ID" of a symbol
// object). The host answers that number from its index of the types' values, so no object reads the others'
// numbers and the cost per object must stay flat from 200 to 2,000 objects placed by the one step.

#include "PlayedStep.h"
#include "host/VWParametricObj.h"

#include <set>

namespace {

struct NumberedType {
    const char* tool;
    const char* universalName;
    const char* parameter;
};

constexpr NumberedType kRadiators{"qf_Radiator Tool", "QV_Radiator", "Number"};
constexpr NumberedType kSymbolObjects{"qf_SymbolObject Tool", "QV_SymbolObject", "ID"};

nlohmann::json PlaceObjects(const NumberedType& type, int64_t count) {
    nlohmann::json runs = nlohmann::json::array();
    for (int64_t k = 0; k < count; ++k)
        runs.push_back({{"points", {{2000.0 * double(k % 100), 2000.0 * double(k / 100)}}}});
    return {{"step", "tool"}, {"tool", type.tool}, {"runs", runs}};
}

// Whether the objects of the type hold the numbers 1 to the count, each once.
bool NumberedOneToCount(Standin::Application& app, const NumberedType& type, int64_t count) {
    std::set<int32_t> numbers;
    for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
        if (object->universalName == type.universalName)
            numbers.insert(VWFC::VWObjects::VWParametricObj(object).GetParamLong(type.parameter));
    return int64_t(numbers.size()) == count && *numbers.begin() == 1 && *numbers.rbegin() == count;
}

void PlaceNumbered(benchmark::State& state, const NumberedType& type) {
    const nlohmann::json step = PlaceObjects(type, state.range(0));
    bool numbered = false;
    for (auto _ : state)
        PlayStepTimed(state, step, [&](Standin::Application& app, const nlohmann::json&) {
            numbered = NumberedOneToCount(app, type, state.range(0));
        });
    if (!numbered)
        state.SkipWithError("the objects were not numbered 1 to N, each once");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlaceRadiators(benchmark::State& state) {
    PlaceNumbered(state, kRadiators);
}
BENCHMARK(PlaceRadiators)
    ->Name("RadiatorsPlaced")
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void MakeSymbolObjects(benchmark::State& state) {
    PlaceNumbered(state, kSymbolObjects);
}
BENCHMARK(MakeSymbolObjects)
    ->Name("SymbolObjectsMade")
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
