#pragma once
// Identifiers of the registered classes of connectors and systems. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_CMenu_CreateSystem = MakeVWIID("51EDBD57-4DA1-4C92-8DFC-616824AC49A7");
inline constexpr VWIID IID_CMenu_InsertConnector = MakeVWIID("E489E339-1C82-4EDB-AEF3-5DBC85603928");
inline constexpr VWIID IID_CPipeSystemToolDef = MakeVWIID("1F6ED8C6-9593-4F3F-8DFC-B0E0D4457C67");
inline constexpr VWIID IID_CDuctSystemToolDef = MakeVWIID("C3F11CE4-0CFB-4125-A5FB-BEDC0B87F74B");
inline constexpr VWIID IID_CElectricalSystemToolDef = MakeVWIID("525925E7-4CC8-49D7-9D2F-E0E04ADCE728");
inline constexpr VWIID IID_IObjUpdateSupport_MEPConnector = MakeVWIID("354D4B56-9B5F-4678-8021-4E5DB203C894");
inline constexpr VWIID IID_IMEPSystemSupport = MakeVWIID("3BFFA789-8951-4E29-A654-0E39199F0087");
inline constexpr VWIID IID_DuctConnector_ToolDef = MakeVWIID("121E1D6F-3D14-438C-9329-BBAF74C9AF90");
inline constexpr VWIID IID_DuctConnector = MakeVWIID("1E1F3F7C-32C6-481C-9513-E26DC096D556");
inline constexpr VWIID IID_PipeConnector_ToolDef = MakeVWIID("2056DE8D-DB8A-404A-9DAB-9DC5356AD787");
inline constexpr VWIID IID_PipeConnector = MakeVWIID("84450685-4679-46E3-AF33-42FC42CD7507");
inline constexpr VWIID IID_ElectricalConnector_ToolDef = MakeVWIID("EED16B5C-E770-43FD-93E4-A2CA9544726F");
inline constexpr VWIID IID_ElectricalConnector = MakeVWIID("D6683C72-3EDF-4FD2-98B4-CC8E50552B49");
inline constexpr VWIID IID_CableCarrierConnector_ToolDef = MakeVWIID("082E24F6-48EF-41BA-B1C1-17C3F3CCC12F");
inline constexpr VWIID IID_CableCarrierConnector = MakeVWIID("629A9FD9-88AC-43F8-AB92-6FB805DF9D53");

// Classes that the module defines but does not register: the connection line and connection spot with
// their tools, the network and connection update supports, and the show-disconnects and
// connector-association commands.
inline constexpr VWIID IID_CConnectionObj = MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708101");
inline constexpr VWIID IID_CConnectionObj_DefTool = MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708102");
inline constexpr VWIID IID_CConnectionSpotObj = MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708103");
inline constexpr VWIID IID_CConnectionSpotObj_DefTool = MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708104");
inline constexpr VWIID IID_IObjUpdateSupport_MEPNetwork = MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708105");
inline constexpr VWIID IID_IObjUpdateSupport_Connection = MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708106");
inline constexpr VWIID IID_CMenu_ShowDisconnects = MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708107");
inline constexpr VWIID IID_CMenu_ManageConnectorAssociations =
    MakeVWIID("5E7C2A94-1B3D-4F60-8A2C-9D4E6F708108");

} // namespace Zeruzid
