/*
 * Gives each registered class of the components a compile-time constant for its identifier, which
 * the tool classes return from `_GetIID`. The constants are inline, so any number of sources can
 * include them and still share one definition.
 */
#pragma once
// Identifiers of the registered classes of the MEP components. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

// Each text must differ from the others, since two classes with one identifier couldn't be told
// apart. A new class gets a new line; an existing text isn't reused.
inline constexpr VWIID IID_CMenu_ManageInsulation = MakeVWIID("93146A53-48B1-4476-9900-66E4EDA7D214");
inline constexpr VWIID IID_DuctFlexSegment_DefTool = MakeVWIID("22795420-3545-409E-8B00-4BB4890E5B3C");
inline constexpr VWIID IID_PipeFlexibleSegment_DefTool = MakeVWIID("AF2DD64E-E079-4C85-9CEB-DEA0685341EC");
// A tool and the object it draws are registered separately: this one is what CCableCarrierToolDef
// answers, while the component has its own identifier on the next line.
inline constexpr VWIID IID_CCableCarrierToolDef = MakeVWIID("D2F17077-7B9A-4321-A92F-00E312F28C7F");
inline constexpr VWIID IID_CableCarrierComponent = MakeVWIID("D254E47D-CB4A-4E41-B546-B1D77BB7B464");
inline constexpr VWIID IID_CMenu_ConvertToMEPComponent = MakeVWIID("8178E52A-7DA6-4165-9E7C-E61B2C23D478");
inline constexpr VWIID IID_CMenu_ConvertToMEPComponentGroup =
    MakeVWIID("1761140B-DEBA-4D4C-BB60-0A39DE1C7DDA");
inline constexpr VWIID IID_CPipeComponentToolDef = MakeVWIID("39AD02D6-EB1D-46D3-A7F9-9239D9982ED3");
inline constexpr VWIID IID_CDuctComponentToolDef = MakeVWIID("E80434DB-602B-4836-9FC5-0B09F28242E0");
inline constexpr VWIID IID_InsulationObject = MakeVWIID("2E94AF11-B637-4CDA-BCB1-72CA680A74F3");
inline constexpr VWIID IID_LiningObject = MakeVWIID("B6334ABF-7343-4C84-8879-776155C87DD7");
inline constexpr VWIID IID_DuctComponent = MakeVWIID("C19502E3-7063-4726-865B-BEA76D98AE51");
inline constexpr VWIID IID_PipeComponent = MakeVWIID("831D5DCD-A252-4AB7-9445-CB5F4B8BBDFB");

} // namespace Zeruzid
