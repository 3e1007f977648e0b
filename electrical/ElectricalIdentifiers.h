/*
 * Gives each identifier as one compile-time constant, converted from its hexadecimal text by
 * MakeVWIID. Because the constants are inline, all source files that include them share a single
 * definition. An object type placed with a tool takes two neighbouring entries, the tool
 * definition first and the object second; the remaining entries stand alone.
 */
#pragma once
// Identifiers of the registered classes of electrical design. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

// This entry and the next belong to no tool and object pair.
inline constexpr VWIID IID_IObjUpdateSupport_ElectricalDevice =
    MakeVWIID("2C6FFCCD-CF32-4958-A482-EF3F96B30B96");
inline constexpr VWIID IID_CMenu_OEP = MakeVWIID("00C4032A-7155-4A74-BA57-6B534B9499EB");
// The two values of a pair are unrelated, so neither can be worked out from the other, and a new
// type needs two new ones.
inline constexpr VWIID IID_ElectricalDevice_ToolDef = MakeVWIID("A3982C3C-B97E-43FF-8F33-66E60E65D237");
inline constexpr VWIID IID_ElectricalDevice = MakeVWIID("1AC3EF64-29FB-47AB-82B1-9A541BA6A69F");
inline constexpr VWIID IID_ElectricalFixture_ToolDef = MakeVWIID("D7FD8D15-3FDE-472B-9FF9-F630F4926EB8");
inline constexpr VWIID IID_ElectricalFixture = MakeVWIID("98DFF3B1-D6E6-43C2-9C9F-EB87AF6D931F");
// All constants have the same C++ type, so the compiler accepts a mix-up of similar names such as
// ElectricalSwitch, SwitchBoard and DataSwitch.
inline constexpr VWIID IID_ElectricalSwitch_ToolDef = MakeVWIID("520782EC-097E-44C5-90BE-36018CF7F8D9");
inline constexpr VWIID IID_ElectricalSwitch = MakeVWIID("FA97598A-4083-4834-8D0B-D25BABFDE453");
inline constexpr VWIID IID_LightingFixture_ToolDef = MakeVWIID("FF4D8D51-9F00-4C4E-BCD1-3BD69BDA4314");
inline constexpr VWIID IID_LightingFixture = MakeVWIID("5AE13F8B-85B6-4CFD-A3D6-F6939233B8FC");
inline constexpr VWIID IID_CommunicationDevice_ToolDef = MakeVWIID("79958E3F-9298-4F4A-BDB1-A17226241CD2");
inline constexpr VWIID IID_CommunicationDevice = MakeVWIID("742760E5-432F-4E6A-BA7E-E62F6F84254C");
inline constexpr VWIID IID_DataDevice_ToolDef = MakeVWIID("6D69A645-C9C1-46A5-A8FD-6BEFF4718F35");
inline constexpr VWIID IID_DataDevice = MakeVWIID("B0E31588-C6BF-4159-BD20-F09EAF2D3E39");
inline constexpr VWIID IID_FireAlarmDevice_ToolDef = MakeVWIID("08EA4058-2F20-4515-A9CF-9AC2C0DCA356");
inline constexpr VWIID IID_FireAlarmDevice = MakeVWIID("7FB9F347-0C01-4B85-B709-D742E403EEBD");
inline constexpr VWIID IID_NurseCallDevice_ToolDef = MakeVWIID("0E404742-DF02-4DCC-854A-ECBC0EFDECCC");
inline constexpr VWIID IID_NurseCallDevice = MakeVWIID("3337A00C-C752-4340-8BD5-B58C3E4D9C1E");
inline constexpr VWIID IID_SecurityDevice_ToolDef = MakeVWIID("341EE7FE-CD1B-4647-BCF1-B43F33A6D3EA");
inline constexpr VWIID IID_SecurityDevice = MakeVWIID("2410F827-6974-489B-9CC3-38C719E1B363");
inline constexpr VWIID IID_TelephoneDevice_ToolDef = MakeVWIID("219558FD-BBCC-40C7-8BF8-BD80FD2159BF");
inline constexpr VWIID IID_TelephoneDevice = MakeVWIID("FE235BBB-8CC8-4288-9618-0D7C2CF54670");
inline constexpr VWIID IID_OtherElectricalDevice_ToolDef = MakeVWIID("FC5DB4B1-B564-472C-9083-8D85CBAB204F");
inline constexpr VWIID IID_OtherElectricalDevice = MakeVWIID("7B7880FC-62CD-4160-8FD5-E58747133651");
// Branch panel and switchboard share one shape of parameter table, yet remain separate object
// types with a pair each.
inline constexpr VWIID IID_BranchPanel_ToolDef = MakeVWIID("1EE6347C-A0DE-4A02-9008-A367071EA737");
inline constexpr VWIID IID_BranchPanel = MakeVWIID("2AF3CD1D-C265-4F8A-A1A6-0D123453F304");
inline constexpr VWIID IID_SwitchBoard_ToolDef = MakeVWIID("1EF810AA-6E87-42B6-9A32-B5020CE769FE");
inline constexpr VWIID IID_SwitchBoard = MakeVWIID("D24720F9-01DC-4041-8C77-6A1AD0DD5071");
inline constexpr VWIID IID_DataPanel_ToolDef = MakeVWIID("3D687F36-3F3E-487F-A90D-FDCB23AEC755");
inline constexpr VWIID IID_DataPanel = MakeVWIID("093A2C58-A47A-447B-8A0C-A24674CC21F8");
inline constexpr VWIID IID_JunctionBox_ToolDef = MakeVWIID("07888A49-1079-4B49-B5C7-82CE49C03633");
inline constexpr VWIID IID_JunctionBox = MakeVWIID("4DF1193C-414E-4CAC-B5B4-C8B01A079092");
inline constexpr VWIID IID_DataSwitch_ToolDef = MakeVWIID("533CD39A-2F11-46DF-B153-223AD7F92333");
inline constexpr VWIID IID_DataSwitch = MakeVWIID("97E6F70C-B348-4394-A8FE-3FC36E19B58D");
// Both diagrams start their regeneration through one shared event sink base, but each has its own
// object and tool identifier.
inline constexpr VWIID IID_PanelDiagram_ToolDef = MakeVWIID("FDD3331A-EC52-4A2D-9505-4AB3F6B1A807");
inline constexpr VWIID IID_PanelDiagram = MakeVWIID("6EBA52DD-8D94-4955-94E6-5239FE13BB5B");
inline constexpr VWIID IID_CircuitDiagram_ToolDef = MakeVWIID("BF13AB12-3C59-467D-80E6-17CA6BC92DF9");
inline constexpr VWIID IID_CircuitDiagram = MakeVWIID("CE1AE763-FDC1-44DD-BF44-30AD0DB2FCB0");
// The circuit has an object identifier without a tool definition beside it.
inline constexpr VWIID IID_ElectricalCircuit = MakeVWIID("29771CA2-BAF4-4874-AB33-ECE7D3FB89C7");
// Callers reach the service through this value: BeginRegeneration passes it to Query and returns
// false if that fails, so a diagram stays empty when the identifier used to register the service
// and this one differ.
inline constexpr VWIID IID_IElectricalSystemSupport = MakeVWIID("089E9B10-1927-454E-9F4C-794AC244292E");

} // namespace Zeruzid
