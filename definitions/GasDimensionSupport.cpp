/*
 * Implements the velocity as a constant; neither argument is read.
 */
#include "definitions/GasDimensionSupport.h"

namespace VazavaZerev::Objects {

double GasDimensionSupport::Velocity(double, double) {
    return 0;
}

} // namespace VazavaZerev::Objects
