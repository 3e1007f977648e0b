#pragma once
// The wrappers of a connection spot object ("QV_ConnectionSpot"): a point object kept in a connection
// line's profile group and placed on one end of the line's path. Its identity is its "PathIndex": 0 the
// first vertex, -2 the last, -1 none. Made for one event.

#include "host/VWParametricObj.h"
#include "host/VWPoint3D.h"
#include "host/VWTransformMatrix.h"

#include <vector>

namespace VWFC::VWObjects {

class VWConnectionBaseSpotObj : public VWParametricObj {
public:
    explicit VWConnectionBaseSpotObj(MCObjectHandle spot) : VWParametricObj(spot) {}
    virtual ~VWConnectionBaseSpotObj() = default;

    // A spot holds no connections: the list is empty and connecting changes nothing.
    std::vector<MCObjectHandle> GetConnections(int32_t) const { return {}; }
    void ConnectInto(int32_t, MCObjectHandle) {}
    void DisconnectFrom(int32_t, MCObjectHandle) {}
    // The spot's own offset placed by the given matrix.
    VWFC::Math::VWPoint3D GetAbsolutePosition(const VWFC::Math::VWTransformMatrix& matrix) const;
};

class VWConnectionSpotObj : public VWConnectionBaseSpotObj {
public:
    static constexpr int32_t kFirstVertex = 0;
    static constexpr int32_t kLastVertex = -2;
    static constexpr int32_t kNoVertex = -1;

    explicit VWConnectionSpotObj(MCObjectHandle spot) : VWConnectionBaseSpotObj(spot) {}

    // "MinDistance" read as a whole number.
    virtual double GetMinimumDistance() const;
    virtual int32_t GetPathIndex() const;
    virtual void SetPathIndex(int32_t index);
    // Draws anew a vertical line of 50 mm up from the spot and a locus on it. Always 0.
    virtual int32_t Recalculate();
};

} // namespace VWFC::VWObjects
