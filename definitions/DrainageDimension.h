#pragma once
// The size of a gravity drain: the first size of a material whose part-filled section carries the flow.

#include "definitions/MEPMaterial.h"

class DrainageDimension {
public:
    // What a drain of that inner diameter (mm) carries when filled to the fraction of its height, laid at
    // the slope (percent) with the wall roughness (mm): the velocity (m/s, from the Colebrook-White
    // relation for a part-filled circle) and the capacity (l/s). Both 0 when the values allow no flow: no
    // filling or one above 1, no slope, no diameter.
    struct sCapacity {
        double velocity = 0;
        double capacity = 0;
    };
    static sCapacity PartFilled(double innerDiameter, double filling, double slope, double roughness);

    // The first of the material's diameters (the sizes that may be chosen as a width, IsSizeFor) whose
    // capacity reaches the flow (l/s) and whose outer size reaches the minimum size's, else the largest
    // diameter (LargestSizeFor), with its velocity in the display units of the piping settings and its
    // capacity (l/s). False, with an empty size and both 0, for a material without diameters.
    static bool GetDimension(const sMEPMaterial& material, double flow, double filling, double slope,
                             double roughness, double& velocity, double& capacity, const sMEPSize& minimum,
                             sMEPSize& size);
};
