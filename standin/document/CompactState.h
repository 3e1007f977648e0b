#pragma once
// An object's state as an undo snapshot keeps it: only the fields that differ from a new object's state,
// copied one after another into one block. A node of a drawing (a member of a plug-in object, a record) sets
// few of the state's fields, so a snapshot of it takes a hundred bytes or so where the whole state takes one
// and a half kilobytes; a value the node holds by reference (CopyOnWrite.h) is kept by reference.

#include "standin/document/HostObject.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Standin {

// Every field of ObjectState.
inline constexpr auto kStateFields = std::make_tuple(
    &ObjectState::kind, &ObjectState::name, &ObjectState::classIndex, &ObjectState::selected,
    &ObjectState::locked, &ObjectState::matrix, &ObjectState::points, &ObjectState::variables,
    &ObjectState::tagged, &ObjectState::taggedEntries, &ObjectState::text, &ObjectState::fieldLink,
    &ObjectState::textJustification, &ObjectState::textVerticalAlignment, &ObjectState::beginMarker,
    &ObjectState::endMarker, &ObjectState::layer, &ObjectState::format, &ObjectState::recordFormat,
    &ObjectState::recordValues, &ObjectState::symbolDefinition, &ObjectState::universalName,
    &ObjectState::closed, &ObjectState::arc, &ObjectState::nurbs, &ObjectState::grownDegree,
    &ObjectState::grownIn3D, &ObjectState::cornerDiameters, &ObjectState::holes, &ObjectState::arcRadii,
    &ObjectState::vertexTypes, &ObjectState::loft, &ObjectState::extrusion, &ObjectState::wall,
    &ObjectState::mesh, &ObjectState::roofFaces, &ObjectState::wallBreak, &ObjectState::role,
    &ObjectState::associations, &ObjectState::referenceNumber, &ObjectState::pluginStyle,
    &ObjectState::layerReferenceOf, &ObjectState::styleSettings, &ObjectState::symbolType,
    &ObjectState::pageBased, &ObjectState::fillPattern, &ObjectState::penPattern, &ObjectState::worksheet,
    &ObjectState::byClass, &ObjectState::ifc, &ObjectState::creationUntold);

inline constexpr size_t kStateFieldCount = std::tuple_size_v<decltype(kStateFields)>;

// The type of the I-th field.
template <size_t I>
using StateField = std::remove_cvref_t<decltype(std::declval<ObjectState&>().*std::get<I>(kStateFields))>;

namespace StateFieldCount {
// Converts to any type, so that an aggregate initialised with N of it has at least N fields.
struct AnyField {
    template <typename T> operator T() const;
};
template <typename T, size_t... I> constexpr bool TakesFields(std::index_sequence<I...>) {
    return requires {
        T{(void(I), AnyField{})...};
    };
}
template <typename T, size_t N = 0> constexpr size_t Of() {
    if constexpr (TakesFields<T>(std::make_index_sequence<N + 1>()))
        return Of<T, N + 1>();
    else
        return N;
}
} // namespace StateFieldCount

static_assert(StateFieldCount::Of<ObjectState>() == kStateFieldCount,
              "a field of ObjectState is missing from kStateFields: undo would not give it back");
static_assert(kStateFieldCount <= 64);

class CompactState {
public:
    explicit CompactState(const ObjectState& state);
    ~CompactState();
    CompactState(const CompactState&) = delete;
    CompactState& operator=(const CompactState&) = delete;

    // Gives the state the fields kept, and a new object's in the others.
    void AssignTo(ObjectState& state) const;
    bool operator==(const ObjectState& state) const;

    // The field (a pointer to a member listed in kStateFields) as kept, or as a new object has it.
    template <auto Member> const auto& Get() const {
        constexpr size_t index = IndexOf<Member>();
        static_assert(index < kStateFieldCount, "not a field of ObjectState");
        const auto* kept = Kept<index>();
        return kept ? *kept : New().*Member;
    }

    // Calls visit(member, value) for each field kept, member pointing to the field in ObjectState.
    template <typename Visit> void ForEachKept(Visit&& visit) const {
        ForEachField([&](auto index) {
            if (const auto* kept = Kept<decltype(index)::value>())
                visit(std::get<decltype(index)::value>(kStateFields), *kept);
        });
    }

    // The size of the block the fields kept are copied into.
    size_t BlockBytes() const { return fBlockBytes; }

private:
    // Calls step(std::integral_constant<size_t, I>) for each field I, in order.
    template <typename Step> static void ForEachField(Step&& step) {
        [&]<size_t... I>(std::index_sequence<I...>) {
            (step(std::integral_constant<size_t, I>()), ...);
        }
        (std::make_index_sequence<kStateFieldCount>());
    }

    template <auto Member> static constexpr size_t IndexOf() {
        size_t found = kStateFieldCount;
        [&]<size_t... I>(std::index_sequence<I...>) {
            (
                [&] {
                    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(std::get<I>(kStateFields))>,
                                                 decltype(Member)>)
                        if (std::get<I>(kStateFields) == Member)
                            found = I;
                }(),
                ...);
        }
        (std::make_index_sequence<kStateFieldCount>());
        return found;
    }

    // Where the I-th field lies in the block, if kept.
    template <size_t I> const StateField<I>* Kept() const {
        if (!(fKept >> I & 1))
            return nullptr;
        return std::launder(reinterpret_cast<const StateField<I>*>(fBlock.get() + Offset(I)));
    }

    size_t Offset(size_t index) const;
    // Destroys the first `count` fields kept.
    void Destroy(size_t count);
    static const ObjectState& New();

    uint64_t fKept = 0; // bit I set for the I-th field kept
    size_t fBlockBytes = 0;
    std::unique_ptr<std::byte[]> fBlock;
};

} // namespace Standin
