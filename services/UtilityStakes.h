#pragma once
// Stakes: host "Stake Object" markers kept at the points of a path, named after the object they serve.

#include "host/VWPoint3D.h"

#include <vector>

namespace Utility {

// Which points of the path get a stake.
enum class StakeMode : int16_t { None = 0, First = 1, AllButFirst = 2, All = 3 };

// Brings the stakes of the base name in line with the points: the stake of point i (from 0) is the
// "Stake Object" named base name + "_STAKE" + i. A stake of a point the mode does not want, or of a point
// past the last one (up to the first name that nobody holds), is deleted. A wanted stake that is missing is
// created at its point, deselected, named and put into the container when there is one; every wanted stake is
// then placed at its point and reset. An object of another kind holding a stake's name is left alone and
// takes that stake's place.
void ManageStakeObjects(const TXString& baseName, MCObjectHandle container,
                        const std::vector<VWFC::Math::VWPoint3D>& points, StakeMode mode);

} // namespace Utility
