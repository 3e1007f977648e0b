#pragma once
// The last host state change of a path object: which kind it was and the data the host sent with it.

#include "host/ExtensionParametric.h"

#include <array>
#include <cstdint>

namespace VWFC::VWObjects {

class ObjectEvents {
public:
    // The 96 bytes of a matrix as the host sends it.
    using Block = std::array<uint8_t, 96>;

    struct SMoved { // kind 1
        bool flag = false;
        Block matrix{};
    };
    struct SReshaped { // kind 3
        int32_t first = -1;
        int32_t second = -1;
        Block data{};
        TXString name;
        int32_t value = 7;
        bool flag = false;
    };
    struct SVertices { // kind 4
        int32_t first = -1;
        int32_t second = -1;
    };
    struct SBox { // kind 5
        bool flag = false;
        double values[6] = {0, 0, 0, 0, 0, 0};
    };

    // Clears the six flags, then for kinds 1, 3, 4, 5 and 6 sets that kind's flag and keeps its data, for
    // kind 7 sets its flag only; kind 2 and unknown kinds set nothing. The stand-in host sends data with
    // kind 1 only (its matrix); the other kinds keep their initial data.
    void SetStateInfo(const ParametricObjectState& state);

    bool Has(int32_t kind) const;

    const SMoved& Moved() const { return fMoved; }
    const SReshaped& Reshaped() const { return fReshaped; }
    const SVertices& Vertices() const { return fVertices; }
    const SBox& Box() const { return fBox; }
    uint8_t Byte() const { return fByte; }

private:
    // The flags of kinds 1, 3, 4, 5, 6 and 7, in this order.
    static constexpr int32_t kKinds[6] = {1, 3, 4, 5, 6, 7};
    bool fFlags[6] = {false, false, false, false, false, false};

    SMoved fMoved;
    SReshaped fReshaped;
    SVertices fVertices;
    SBox fBox;
    uint8_t fByte = 0;
};

} // namespace VWFC::VWObjects
