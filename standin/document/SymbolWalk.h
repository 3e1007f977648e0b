#pragma once
// A walk that looks into symbol instances (the plan picture, bounds, boxes in space, hit tests) sees a
// definition's contents once for every instance placing it. A drawing read from a file holds no definition
// that places itself, nor does the document make one, but definitions that place one another twice a level
// multiply: twenty levels are a million placements. One SymbolWalk bounds one walk, a walk over one object
// of a layer and all it places: it looks into instances nested at most kMaxDepth deep, and into the first
// kMaxPlacements instances only; any other instance is walked as if its definition were empty. Groups need no
// bound of their own, as the document nests them at most Document::kMaxNestingDepth deep.

#include <cstddef>
#include <utility>

namespace Standin {

class SymbolWalk {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxPlacements = 10'000;

    // Inside one more instance while held, when true.
    class Inside {
    public:
        explicit operator bool() const { return fWalk != nullptr; }
        Inside(Inside&& other) noexcept : fWalk(std::exchange(other.fWalk, nullptr)) {}
        Inside& operator=(Inside&&) = delete;
        ~Inside() {
            if (fWalk)
                --fWalk->fDepth;
        }

    private:
        friend class SymbolWalk;
        explicit Inside(SymbolWalk* walk) : fWalk(walk) {}
        SymbolWalk* fWalk;
    };

    // Enters an instance: false (and nothing entered) beyond the depth or the placements of the walk.
    [[nodiscard]] Inside Enter() {
        if (fDepth >= kMaxDepth || fPlacements >= kMaxPlacements)
            return Inside(nullptr);
        ++fDepth;
        ++fPlacements;
        return Inside(this);
    }

private:
    int fDepth = 0;
    size_t fPlacements = 0;
};

} // namespace Standin
