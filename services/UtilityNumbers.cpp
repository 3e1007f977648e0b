#include "services/UtilityNumbers.h"

#include <cmath>

namespace Utility {

void SetPrecision(double& value, unsigned decimals) {
    const double factor = std::pow(10.0, double(decimals));
    value = std::floor(value * factor) / factor;
}

} // namespace Utility
