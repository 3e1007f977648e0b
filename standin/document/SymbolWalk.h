#pragma once
// A walk that looks into symbol instances (the plan picture, bounds, boxes in space, hit tests) sees a
// definition's contents once for every instance placing it. A drawing read from a file holds no definition
// that places itself, nor does the document make one, but definitions that place one another twice a level
// multiply: twenty levels are a million placements. One SymbolWalk bounds one walk, a walk over one object
// of a layer and all it places: it looks into instances nested at most kMaxDepth deep, and into the first
// kMaxPlacements instances only; any other instance is walked as if its definition were empty. Groups need no
// bound of their own, as the document nests them at most Document::kMaxNestingDepth deep.
// A walk also knows where it is: the page scale there (SymbolScale.h), by which the texts it reaches measure
// their points and a page-based instance places its contents, and the innermost instance it is inside, whose
// record a linked text shows (LinkedText.h).

#include "standin/document/SymbolScale.h"

#include <cstddef>
#include <utility>

namespace Standin {

class SymbolWalk {
public:
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxPlacements = 10'000;

    // `pageScale`: the page scale where the walk starts, the scale of the layer of the object walked.
    explicit SymbolWalk(double pageScale = 1) : fPageScale(pageScale) {}

    double PageScale() const { return fPageScale; }
    // The innermost instance the walk is inside; null outside every one.
    const HostObject* Instance() const { return fInstance; }
    // The matrix with which the instance, reached here, places its definition's contents.
    TransformMatrix Placement(const HostObject& instance) const {
        return ContentsPlacement(instance, fPageScale);
    }

    // Inside one more instance while held, when true.
    class Inside {
    public:
        explicit operator bool() const { return fWalk != nullptr; }
        Inside(Inside&& other) noexcept
            : fWalk(std::exchange(other.fWalk, nullptr)), fOuterScale(other.fOuterScale),
              fOuterInstance(other.fOuterInstance) {}
        Inside& operator=(Inside&&) = delete;
        ~Inside() {
            if (!fWalk)
                return;
            --fWalk->fDepth;
            fWalk->fPageScale = fOuterScale;
            fWalk->fInstance = fOuterInstance;
        }

    private:
        friend class SymbolWalk;
        explicit Inside(SymbolWalk* walk)
            : fWalk(walk), fOuterScale(walk ? walk->fPageScale : 1),
              fOuterInstance(walk ? walk->fInstance : nullptr) {}
        SymbolWalk* fWalk;
        double fOuterScale;
        const HostObject* fOuterInstance;
    };

    // Enters the instance: false (and nothing entered) beyond the depth or the placements of the walk.
    // Inside a page-based instance the page scale is 1, its placement holding the scale of outside.
    [[nodiscard]] Inside Enter(const HostObject& instance) {
        if (fDepth >= kMaxDepth || fPlacements >= kMaxPlacements)
            return Inside(nullptr);
        Inside inside(this);
        ++fDepth;
        ++fPlacements;
        fInstance = &instance;
        if (IsPageBasedInstance(instance))
            fPageScale = 1;
        return inside;
    }

private:
    int fDepth = 0;
    size_t fPlacements = 0;
    double fPageScale;
    const HostObject* fInstance = nullptr;
};

} // namespace Standin
