#pragma once
// The shape every batch of a command shares: a batch object opened round a piece of work, batches of one
// kind nesting, and what they keep living from the first opened to the last closed. When the outermost
// batch closes, what was kept is taken out and the batch is closed before Batch::Finish gets it, so that
// whatever Finish does (a write, a redraw, a calculation) runs as it would without a batch. One command runs
// at a time, so each kind keeps one state for the process.
//
//   class PanelLoadsBatch : public NestedBatch<PanelLoadsBatch, bool> {
//       friend NestedBatch;
//       static void Finish(bool due); // at the outermost close
//   };

#include <utility>

namespace VWFC::PluginSupport {

template <class Batch, class Kept> class NestedBatch {
public:
    NestedBatch(const NestedBatch&) = delete;
    NestedBatch& operator=(const NestedBatch&) = delete;

protected:
    NestedBatch() { ++Shared().depth; }
    ~NestedBatch() {
        State& state = Shared();
        if (--state.depth > 0)
            return;
        Batch::Finish(std::exchange(state.kept, Kept{}));
    }

    // What the open batches keep; null while none is open.
    static Kept* Open() {
        State& state = Shared();
        return state.depth > 0 ? &state.kept : nullptr;
    }

private:
    struct State {
        int depth = 0;
        Kept kept{};
    };
    static State& Shared() {
        static State state;
        return state;
    }
};

} // namespace VWFC::PluginSupport
