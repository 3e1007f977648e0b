#pragma once
// The version every parametric object of the module keeps in its parameter "__Version": the default of that
// row in each object table, and what objects of older versions are brought up to.

namespace Zeruzid {

inline constexpr const char* kObjectVersion = "2023.04.01";

} // namespace Zeruzid
