#pragma once
// Identifiers of the registered classes of equipment and radiators. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_CRadiatorObj_DefTool = MakeVWIID("DF1E2E8D-ABC2-46B5-B910-A246D25B301C");
inline constexpr VWIID IID_CRadiatorObj = MakeVWIID("4244278F-4F89-49AF-BB8D-0B53307138B9");
inline constexpr VWIID IID_DuctAccessoryDefTool = MakeVWIID("7FD69A2F-5BC2-4154-9C90-DBB07FF24249");
inline constexpr VWIID IID_DuctAccessory = MakeVWIID("E04C67EE-F60B-4C64-A1A3-EF63D3BBE781");
inline constexpr VWIID IID_PipeAccessoryDefTool = MakeVWIID("8626D6A9-6519-4B11-ADB0-250F64322177");
inline constexpr VWIID IID_PipeAccessory = MakeVWIID("02F55CC0-29A7-4FB3-8AE9-B370D539B396");
inline constexpr VWIID IID_PlumbingFixtureDefTool = MakeVWIID("31F646F3-00DE-4126-BF8B-6A067B9170D7");
inline constexpr VWIID IID_PlumbingFixture = MakeVWIID("72C3741F-9B98-477C-97B8-0FB5B036BD32");
inline constexpr VWIID IID_MechanicalEquipmentDefTool = MakeVWIID("A40E08A2-D077-4155-985D-E132AD10B076");
inline constexpr VWIID IID_MechanicalEquipment = MakeVWIID("1259CD14-DB63-4AB9-9C81-E85137C2D51A");
inline constexpr VWIID IID_DuctAirTerminalDefTool = MakeVWIID("CE6C10DA-5C94-435B-BF4E-05AA008F9AF4");
inline constexpr VWIID IID_DuctAirTerminal = MakeVWIID("40A26DBB-C063-4589-AC1D-C34D15575DCD");

// Classes that the module defines but does not register: the floor heating with its tool, and the
// reinforcement tool.
inline constexpr VWIID IID_FloorHeating = MakeVWIID("8B3D5C71-2E94-4A6F-9D08-C5E1F7A3B920");
inline constexpr VWIID IID_FloorHeating_DefTool = MakeVWIID("8B3D5C71-2E94-4A6F-9D08-C5E1F7A3B921");
inline constexpr VWIID IID_CWapeningToolDef = MakeVWIID("8B3D5C71-2E94-4A6F-9D08-C5E1F7A3B923");

} // namespace Zeruzid
