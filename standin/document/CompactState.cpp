/*
 * Packs the fields of a state that differ from a new one into a single raw block, and reads them
 * back. The constructor goes over the fields twice: first to set the bits of fKept and add up the
 * block's size, then to copy the fields in. No offsets are stored: Offset works them out from
 * fKept and the tables of sizes and alignments, so it must follow the same layout rule as the
 * first pass.
 */
#include "standin/document/CompactState.h"

#include <bit>
#include <new>

namespace Standin {

namespace {

template <size_t... I> constexpr std::array<size_t, kStateFieldCount> SizesOf(std::index_sequence<I...>) {
    return {sizeof(StateField<I>)...};
}

template <size_t... I>
constexpr std::array<size_t, kStateFieldCount> AlignmentsOf(std::index_sequence<I...>) {
    return {alignof(StateField<I>)...};
}

constexpr std::array<size_t, kStateFieldCount> kSizes = SizesOf(std::make_index_sequence<kStateFieldCount>());
constexpr std::array<size_t, kStateFieldCount> kAlignments =
    AlignmentsOf(std::make_index_sequence<kStateFieldCount>());

// The block comes from new, aligned for any field.
static_assert(*std::ranges::max_element(kAlignments) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

// Rounds up to a multiple of the alignment: offset 5 with alignment 4 gives 8 / 4 * 4 = 8.
constexpr size_t Aligned(size_t offset, size_t alignment) {
    return (offset + alignment - 1) / alignment * alignment;
}

} // namespace

CompactState::CompactState(const ObjectState& state) {
    const ObjectState& fresh = New();
    ForEachField([&](auto index) {
        constexpr size_t I = decltype(index)::value;
        constexpr auto member = std::get<I>(kStateFields);
        if (!(state.*member == fresh.*member)) {
            fKept |= uint64_t{1} << I;
            fBlockBytes = Aligned(fBlockBytes, kAlignments[I]) + kSizes[I];
        }
    });
    // Nothing differs, so fKept is 0 and Kept returns null without touching the absent block.
    if (fBlockBytes == 0)
        return;
    fBlock = std::make_unique_for_overwrite<std::byte[]>(fBlockBytes);
    // Counts the finished copies. If one throws, the destructor does not run for the half-built
    // object, so the handler destroys exactly these.
    size_t made = 0;
    try {
        ForEachField([&](auto index) {
            constexpr size_t I = decltype(index)::value;
            if (fKept >> I & 1) {
                new (fBlock.get() + Offset(I)) StateField<I>(state.*std::get<I>(kStateFields));
                ++made;
            }
        });
    } catch (...) {
        Destroy(made);
        throw;
    }
}

CompactState::~CompactState() {
    // The count is just an upper limit here, as fields without a bit are skipped.
    Destroy(kStateFieldCount);
}

void CompactState::Destroy(size_t count) {
    ForEachField([&](auto index) {
        constexpr size_t I = decltype(index)::value;
        if (count == 0 || !(fKept >> I & 1))
            return;
        --count;
        // The block is plain bytes to its owner, which frees it without running the destructors of
        // the fields inside.
        std::destroy_at(Kept<I>());
    });
}

void CompactState::AssignTo(ObjectState& state) const {
    ForEachField([&](auto index) {
        constexpr size_t I = decltype(index)::value;
        constexpr auto member = std::get<I>(kStateFields);
        const StateField<I>* kept = Kept<I>();
        state.*member = kept ? *kept : New().*member;
    });
}

bool CompactState::operator==(const ObjectState& state) const {
    bool equal = true;
    ForEachField([&](auto index) {
        constexpr size_t I = decltype(index)::value;
        constexpr auto member = std::get<I>(kStateFields);
        const StateField<I>* kept = Kept<I>();
        equal = equal && (kept ? *kept : New().*member) == state.*member;
    });
    return equal;
}

size_t CompactState::Offset(size_t index) const {
    // Walks only the fields kept before it, a few of the state's, however far down the list it lies (the
    // reference number, which every numbered node keeps, is among the last).
    size_t offset = 0;
    // The mask leaves the bits below index, and each round clears the lowest one: with fKept
    // 0b10110 and index 4 the loop visits fields 1 and 2.
    for (uint64_t before = fKept & ((uint64_t{1} << index) - 1); before != 0; before &= before - 1) {
        const auto field = static_cast<size_t>(std::countr_zero(before));
        offset = Aligned(offset, kAlignments[field]) + kSizes[field];
    }
    return Aligned(offset, kAlignments[index]);
}

const ObjectState& CompactState::New() {
    // Built on first use and shared by all snapshots, both to tell which fields differ and to
    // supply those not kept.
    static const ObjectState state;
    return state;
}

} // namespace Standin
