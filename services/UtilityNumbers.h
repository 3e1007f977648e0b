#pragma once
// Number helpers.

namespace Utility {

// Cuts the number down (towards minus infinity) to the given number of decimals; 0 decimals gives a whole
// number. A number that has no more decimals than that stays as it is, though its binary value lies a trifle
// below the decimal one (4.35 to 2 decimals stays 4.35).
void SetPrecision(double& value, unsigned decimals);

} // namespace Utility
