/*
 * Keeps one replaceable routine in a function-local static, built on first use, so it can be
 * installed even during static initialization.
 */
#include "settings_dialogs/SegmentLabelReset.h"

#include <utility>

namespace VWFC::VWUI {

namespace {
std::function<void()>& InstalledReset() {
    static std::function<void()> reset;
    return reset;
}
} // namespace

void SetSegmentLabelReset(std::function<void()> reset) {
    InstalledReset() = std::move(reset);
}

void ResetSegmentLabels() {
    if (const auto& reset = InstalledReset())
        reset();
}

} // namespace VWFC::VWUI
