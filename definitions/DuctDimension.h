#pragma once
// The size of a duct for a flow at a velocity, picked from a material's sizes. Flow and velocity are given
// and the resulting velocity answered in the display units of the ducting settings.

#include "definitions/MEPMaterial.h"
#include "host/TXString.h"

#include <vector>

class DuctDimension {
public:
    // A round duct (any shape but 1) takes the first width size whose inner size reaches the diameter of
    // the area flow ÷ velocity, else the last width size; width and height are then both that size.
    //
    // A rectangular duct (shape 1) with neither side named takes, as both sides, the first size of the
    // whole list whose inner size reaches the side of a square of that area, else the last size. A side
    // named by the nominal of one of its sizes (width sizes for the width, height sizes for the height)
    // keeps that size; the other side is the first of its sizes whose inner size reaches both the rest of
    // the area (area ÷ named side) and, with a maximum dimension ratio above 0 in the settings, the named
    // side ÷ that ratio; else the last of its sizes. With both sides named both are kept. A rectangular
    // result whose sides differ by more than the maximum ratio shows an informational alert.
    //
    // The velocity answered is that of the flow in the chosen inner sizes, 0 when they enclose no area.
    // False, with empty sizes and velocity 0, when the list holds no size to pick.
    static bool GetDimension(const std::vector<sMEPSize>& sizes, int32_t shape, double flow,
                             const TXString& widthName, const TXString& heightName, double velocity,
                             sMEPSize& width, sMEPSize& height, double& resultVelocity);
};
