/*
 * Records the latest state change as a flag at its kind's position in kKinds, which Has looks up
 * the same way. Each call clears the earlier flags, so at most one is set.
 */
#include "components/ObjectEvents.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace VWFC::VWObjects {

void ObjectEvents::SetStateInfo(const ParametricObjectState& state) {
    std::fill(std::begin(fFlags), std::end(fFlags), false);
    const auto found = std::find(std::begin(kKinds), std::end(kKinds), state.type);
    if (found == std::end(kKinds))
        return;
    // Kind 4 stands third in kKinds, so it sets fFlags[2].
    fFlags[found - std::begin(kKinds)] = true;
    if (state.type == 1) {
        static_assert(sizeof(state.matrix) == sizeof(Block));
        std::memcpy(fMoved.matrix.data(), &state.matrix, sizeof(Block));
    }
}

bool ObjectEvents::Has(int32_t kind) const {
    const auto found = std::find(std::begin(kKinds), std::end(kKinds), kind);
    return found != std::end(kKinds) && fFlags[found - std::begin(kKinds)];
}

} // namespace VWFC::VWObjects
