#pragma once
// Identifiers of the registered classes of symbol objects and arrays. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_IObjUpdateSupport_ArrayObject = MakeVWIID("92E8091D-F8DD-48D3-8C0E-A9889273CF96");
inline constexpr VWIID IID_Guideline_DefTool = MakeVWIID("B4811ACB-5218-4D33-808A-488E3AB639A7");
inline constexpr VWIID IID_Guideline = MakeVWIID("3DD16586-494B-44CC-98EC-A5D4EB0E0787");
inline constexpr VWIID IID_SymbolObjectDefTool = MakeVWIID("8D717006-DACD-47BE-B343-A370B35429CF");
inline constexpr VWIID IID_SymbolObject = MakeVWIID("EBC8D4E1-53BD-46B3-9041-0F53E31E5D32");
inline constexpr VWIID IID_CMenu_ConvertToSymbolObject = MakeVWIID("93F85402-5AA1-4404-9A97-A8B6A700FF67");
inline constexpr VWIID IID_ArrayObject = MakeVWIID("739B2A68-BF19-4539-BB7A-7871D17EA6AB");
inline constexpr VWIID IID_CMenu_ConvertToArrayObject = MakeVWIID("7A8BD41E-DAD3-4AA8-BCE7-7C81C3733DB4");
inline constexpr VWIID IID_CMenu_ReplaceSymbol = MakeVWIID("A1F51A0F-9EBD-48F5-9A7E-2E548A194844");

} // namespace Zeruzid
