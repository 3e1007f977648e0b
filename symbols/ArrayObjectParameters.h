#pragma once
// The parameter names of the array object "VW_Array", and the values of its configuration and boundary,
// shared by its parameter table, its wrapper, its limits and its Object-Info pane.

#include <cstdint>

namespace Zeruzid::ArrayObjectParameters {

inline constexpr const char* kClass = "Class";
inline constexpr const char* kReferenceLevel = "ReferenceLevel";
inline constexpr const char* kBoundary = "Boundary";
inline constexpr const char* kConfiguration = "Configuration";
inline constexpr const char* kControlObjectElevation = "ControlObjectElevation";
inline constexpr const char* kLength = "Length";
inline constexpr const char* kWidth = "Width";
inline constexpr const char* kHeight = "Height";
inline constexpr const char* kIterationDistanceX = "IterationDistance_X";
inline constexpr const char* kIterationDistanceY = "IterationDistance_Y";
inline constexpr const char* kIterationDistanceZ = "IterationDistance_Z";
inline constexpr const char* kIterationsX = "Iterations_X";
inline constexpr const char* kIterationsY = "Iterations_Y";
inline constexpr const char* kIterationsZ = "Iterations_Z";
inline constexpr const char* kResetObjectSettings = "__ResetObjectSettings";
inline constexpr const char* kVerifyObjectTypes = "__VerifyObjectTypes";
inline constexpr const char* kVersion = "__Version";

// Values of "Configuration": the distances fitted into the frame, or the frame derived from the distances.
inline constexpr int32_t kByDistribution = 0;
inline constexpr int32_t kByDistance = 1;
// Values of "Boundary": the copies inside the frame with one distance of clearance at each end, or the
// first copy on the frame's origin and the last on its far face.
inline constexpr int32_t kInnerBoundary = 0;
inline constexpr int32_t kOuterBoundary = 1;

} // namespace Zeruzid::ArrayObjectParameters
