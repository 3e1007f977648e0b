#pragma once
// The wrapper of a heating manifold (collector) drawn by a parametric object that carries the parameters
// "Width", "Height", "NumTappingPoints", "PointDistance", "Category" and "SubCategory": a body as long as
// its row of tapping points plus one spacing, extruded to its width, and the row of tapping points along
// the x axis from the origin. A wrapper lives for one call.

#include "host/VWParametricObj.h"

#include <cstdint>

namespace VWFC::VWObjects {

struct Collector {
    int32_t number = -1; // changed only by SetDevice
    TXString identifier; // the object's name, or a new UUID text for an object without one
    double width = 0;
    double height = 0;
    double length = 0; // (tapping points + 1) × point distance
    uint64_t numTappingPoints = 0;
    double pointDistance = 0;
    TXString category;
    TXString subCategory;
};

class VWCollectorObj : public VWParametricObj {
public:
    // Reads the record from a parametric object; any other object leaves the default record.
    explicit VWCollectorObj(MCObjectHandle object);

    // Names the object by its identifier when its name differs, then draws the body and the tapping points
    // in the object's own coordinates.
    void DrawObject();

    Collector GetDevice() const { return fDevice; }
    void SetDevice(const Collector& device) { fDevice = device; }

    // The ends of the tapping row lie this close together when it has no length.
    static constexpr double kPointTolerance = 0.1;

private:
    void DrawBody(double length);
    void DrawTappingPoints(double length);
    void Add(MCObjectHandle member);

    Collector fDevice;
};

} // namespace VWFC::VWObjects
