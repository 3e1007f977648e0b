// Moving (or deleting) every duct segment of a drawing of N regenerated segments with the host's move (or
// delete) command, in one undo event: each segment recorded before it changes (its state, records and
// contents kept for the undo); and the user's undo of the move. The memory the level keeps per segment is
// counted beside the time (`bytes` a segment, as the journal estimates it for its bound); it and the cost per
// segment must stay flat from 1,000 to 10,000 segments. A deleted segment's nodes, out of the drawing as they
// were, keep no second copy; a moved segment's keep the fields that differ from a new object's, and share
// their record's values with the segment.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "standin/tools/SelectionEdits.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

// What an iteration times: the command, or the user's undo of it.
enum class Timed { Command, Undo };

// Runs `command(app, segments)` on the regenerated segments (rectangular, or round 250 across) and undoes it
// after each iteration, timing one of the two.
template <typename Command>
void TimeOneLevel(benchmark::State& state, Command command, Timed timed = Timed::Command,
                  bool round = false) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments =
        DrawSegments(host.app, int(state.range(0)), SideBySide, round);
    for (MCObjectHandle segment : segments)
        host.app.SDK().ResetObject(segment);
    const std::vector<HostObject*> changed(segments.begin(), segments.end());
    size_t bytes = 0;
    for (auto _ : state) {
        if (timed == Timed::Undo)
            state.PauseTiming();
        command(host.app, changed);
        bytes = host.app.Doc().Journal().UndoableBytes();
        if (timed == Timed::Undo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        host.app.Doc().UndoLastEvent();
        if (timed == Timed::Command)
            state.ResumeTiming();
    }
    state.counters["bytes"] = double(bytes) / double(segments.size());
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}

void MoveSegments(Standin::Application& app, const std::vector<HostObject*>& segments) {
    Standin::MoveObjects(app, segments, {0, 0, 100}, "Move");
}

void MoveSegmentsInOneLevel(benchmark::State& state) {
    TimeOneLevel(state, MoveSegments);
}
BENCHMARK(MoveSegmentsInOneLevel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same of round segments, whose bodies' profiles hold 64 corners round a hole of as many.
void MoveRoundSegmentsInOneLevel(benchmark::State& state) {
    TimeOneLevel(state, MoveSegments, Timed::Command, true);
}
BENCHMARK(MoveRoundSegmentsInOneLevel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The user's undo of the move: each segment given back its state from the level.
void UndoMovedSegmentsInOneLevel(benchmark::State& state) {
    TimeOneLevel(state, MoveSegments, Timed::Undo);
}
BENCHMARK(UndoMovedSegmentsInOneLevel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void DeleteSegmentsInOneLevel(benchmark::State& state) {
    TimeOneLevel(state, [](Standin::Application& app, const std::vector<HostObject*>& segments) {
        Standin::DeleteObjects(app, segments, "Delete");
    });
}
BENCHMARK(DeleteSegmentsInOneLevel)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The process's resident memory in bytes, as the system counts it (0 where it cannot be read).
size_t ResidentBytes() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * size_t(sysconf(_SC_PAGESIZE));
}

// The host's 20 undo levels filled: 20 moves of every segment, each its own level, then undone (untimed).
// Beside the journal's estimate of its bytes, against which it checks its bound, the growth of the process's
// resident memory over the 20 levels is counted (`resident` a segment and level), so that an estimate that
// falls short of what the levels really hold shows; both must stay flat from 1,000 to 10,000 segments.
void MoveSegmentsInTwentyLevels(benchmark::State& state) {
    constexpr int kLevels = 20;
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)), SideBySide);
    for (MCObjectHandle segment : segments)
        host.app.SDK().ResetObject(segment);
    const std::vector<HostObject*> changed(segments.begin(), segments.end());
    size_t estimated = 0, resident = 0;
    for (auto _ : state) {
        const size_t before = ResidentBytes();
        for (int level = 0; level < kLevels; ++level)
            MoveSegments(host.app, changed);
        state.PauseTiming();
        estimated = host.app.Doc().Journal().UndoableBytes();
        resident = ResidentBytes() - std::min(before, ResidentBytes());
        for (int level = 0; level < kLevels; ++level)
            host.app.Doc().UndoLastEvent();
        state.ResumeTiming();
    }
    const double perSegmentLevel = double(segments.size()) * kLevels;
    state.counters["bytes"] = double(estimated) / perSegmentLevel;
    state.counters["resident"] = double(resident) / perSegmentLevel;
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()) * kLevels);
}
BENCHMARK(MoveSegmentsInTwentyLevels)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
