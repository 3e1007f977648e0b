#pragma once
// Identifiers of the registered classes of the plug-in frame. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_SystemTest_Zeruzid = MakeVWIID("883EDFDB-AFEC-46C0-A970-D3B763E1466C");
inline constexpr VWIID IID_CMenu_SelectSimilar = MakeVWIID("D6E5C76F-2036-426F-8538-C905109D630D");
inline constexpr VWIID IID_CObjUpdateSupport = MakeVWIID("3C1E1B13-0AD8-459A-A1B2-C64389A1A67C");
inline constexpr VWIID IID_IObjUpdateSupport_Tools = MakeVWIID("3B708D91-2F8E-4A2B-A0C1-F47115B7B839");
inline constexpr VWIID IID_IObjUpdateSupport_UIDComponent = MakeVWIID("FC996970-9AB8-4C7E-90DE-150AA95C6E11");
inline constexpr VWIID IID_IHvan_Electrical_Base = MakeVWIID("F08F9ECC-2DFA-47D5-904F-B0CA17AA08FC");
inline constexpr VWIID IID_IHvan_Ducting_Base = MakeVWIID("96B173B1-4B56-44B4-BF06-8592CC8DBBBE");
inline constexpr VWIID IID_IHvan_Piping_Base = MakeVWIID("69C58641-B51C-4130-B408-269359CBB34E");
inline constexpr VWIID IID_VWExtensionVSFunctions_Zeruzid = MakeVWIID("4FB9499D-A2A1-45E1-9446-4F7C6CA9005B");

} // namespace Zeruzid
