#pragma once
// The universal names of the plug-in's four connector types.

inline constexpr const char* kDuct = "QV_DuctConnector";
inline constexpr const char* kPipe = "QV_PipeConnector";
inline constexpr const char* kElectrical = "QV_ElectricalConnector";
inline constexpr const char* kCableCarrier = "QV_CableCarrierConnector";
