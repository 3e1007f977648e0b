#pragma once
// A counted interface object for the velocity of gas in a pipe. Nothing registers it with the host, and its
// velocity answers 0 for every flow and diameter: gas pipes are sized by LeidingDimensionering::Gasleiding.

#include "host/VCOMImpl.h"

namespace VazavaZerev::Objects {

class GasDimensionSupport : public VCOMImpl<IVWUnknown> {
public:
    virtual double Velocity(double flow, double diameter);
};

} // namespace VazavaZerev::Objects
