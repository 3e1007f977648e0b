#pragma once
// The drawing's world unit.

// Drawing units per millimetre: the world unit is the millimetre.
inline constexpr double kWorldCoordsPerMM = 1;
