#pragma once
// How a symbol instance scales its definition's contents, as object variable 101 chooses: 1 (or none set)
// not at all, 2 every axis by the x factor (102), 3 each axis by its own factor (102, 103, 104). A factor
// not set is 1. The scale applies in the instance's own coordinates, before its matrix turns and places
// them. An instance of a page-based definition (HostObject::pageBased) scales them besides by the page scale
// where it stands: how much a millimetre on paper measures there, the scale of its layer, as a text's points
// do; 1 inside another page-based instance, whose scale already holds it, and inside a definition seen on
// its own.

#include "standin/document/HostObject.h"

namespace Standin {

inline constexpr int16_t kObjectVariable_ScaleType = 101; // 16-bit integer
inline constexpr int16_t kObjectVariable_ScaleX = 102;    // reals
inline constexpr int16_t kObjectVariable_ScaleY = 103;
inline constexpr int16_t kObjectVariable_ScaleZ = 104;

// The matrix with which the object places what it holds: a symbol instance's matrix after its scale (and,
// page-based, `pageScale`, the page scale where it stands), the matrix of any other object.
TransformMatrix ContentsPlacement(const HostObject& object, double pageScale);
// Whether the object is an instance of a page-based definition.
bool IsPageBasedInstance(const HostObject& object);

} // namespace Standin
