#pragma once
// The size of the module's registration order: every class the module registers, now or once built, has
// its place in it (frame/RegistrationTable.cpp gives each entry's place). The classes built so far take
// some of the places; tests and the command-line host count them against this number.

#include <cstddef>

namespace Zeruzid::Registration {

inline constexpr std::size_t kRegistrationPlaces = 139;

} // namespace Zeruzid::Registration
