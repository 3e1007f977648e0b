#pragma once
// The parameter names of the array object "VW_Array", shared by its parameter table, its wrapper and its
// Object-Info pane.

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

} // namespace Zeruzid::ArrayObjectParameters
