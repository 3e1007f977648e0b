#pragma once
// Number helpers.

namespace Utility {

// Cuts the number down (towards minus infinity) to the given number of decimals; 0 decimals gives a whole
// number.
void SetPrecision(double& value, unsigned decimals);

} // namespace Utility
