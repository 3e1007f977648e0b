#pragma once
// Identifiers of the registered classes of organisation and data mapping. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_CMenu_OrganisationRecords = MakeVWIID("6E8F3621-8882-40D7-8C0E-952FC524324B");
inline constexpr VWIID IID_IRecordAttachSupport = MakeVWIID("27810565-418C-4390-9474-60A92BE7016E");
inline constexpr VWIID IID_CRecordUpdateSupport = MakeVWIID("0BB79FDC-72EA-44AA-B2A9-23F32F23B11F");
inline constexpr VWIID IID_CMenu_AOE = MakeVWIID("9C2DB7BC-11A9-421C-985E-79373F174039");
inline constexpr VWIID IID_CMenu_ManageOA = MakeVWIID("B808D014-532D-4CE8-A157-722904B7BD92");
// Registered by no entry of the module; kept for a module that would.
inline constexpr VWIID IID_CMenu_ShowAllOA = MakeVWIID("3F1C6A2E-8D47-4B95-A0E3-6C2B9D71F548");

// A command that the module defines but does not register: the drawing-border manager.
inline constexpr VWIID IID_CMenu_RV = MakeVWIID("3D5A9E27-6C41-4B8F-9E02-71C4A8D3F615");

} // namespace Zeruzid
