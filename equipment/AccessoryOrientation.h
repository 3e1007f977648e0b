#pragma once
// The turn that lays an accessory's connector axis along the placeholder it is dropped on, and the matrix
// the accessory gets when the drop ends.

#include "host/VWTransformMatrix.h"

namespace Zeruzid {

// The rotation (no offset) that takes the direction `from` onto the direction `to`, both of any non-zero
// length: about their common normal by the angle between them; a half turn about an axis normal to `from`
// when they are opposite; none when they agree.
VWFC::Math::VWTransformMatrix RotationTurning(const VWFC::Math::VWPoint3D& from,
                                              const VWFC::Math::VWPoint3D& to);

// The matrix of an accessory turned by `orientation` where it lies: its own turn followed by the
// orientation, its offset (where it was dropped) kept.
TransformMatrix OrientedMatrix(const TransformMatrix& current,
                               const VWFC::Math::VWTransformMatrix& orientation);

} // namespace Zeruzid
