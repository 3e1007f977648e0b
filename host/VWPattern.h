#pragma once
// A fill or pen pattern as the host numbers them: 0 draws nothing, 1 draws solid.

#include <cstdint>

namespace VWFC::VWObjects {

class VWPattern {
public:
    explicit VWPattern(bool solid) : fIndex(solid ? 1 : 0) {}

    int16_t GetPatternIndex() const { return fIndex; }

private:
    int16_t fIndex;
};

} // namespace VWFC::VWObjects
