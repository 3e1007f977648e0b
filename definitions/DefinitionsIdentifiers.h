#pragma once
// Identifiers of the registered classes of the MEP definitions and calculation methods. They never change:
// drawings, other modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

// Registration groups that this module defines; other modules join them under the same identifiers.
inline constexpr VWIID GROUPID_TransferSupport =
    MakeVWIID("89C9D617-E3B5-41E0-8465-C4DDD9D5B9F6"); // flow-transfer supports
inline constexpr VWIID GROUPID_CalculationMethods =
    MakeVWIID("AEE5BECB-12C0-4320-9F8A-94A24FAA779D"); // friction-factor calculation methods
inline constexpr VWIID GROUPID_SizingMethods =
    MakeVWIID("DB72D9EF-5387-4C7B-954C-9C8544B76157"); // sizing methods

inline constexpr VWIID IID_CMenu_DuctSizing = MakeVWIID("34ED8105-73D8-4D92-B095-CAFCC175EB53");
inline constexpr VWIID IID_IMEPTransferSupport = MakeVWIID("88222812-A5FB-4285-9C3E-9DC30FC74340");
inline constexpr VWIID IID_IObjUpdateSupport_Units = MakeVWIID("7D49DAA8-8AD0-4FC9-BFA5-9AECF0BB7DFB");
inline constexpr VWIID IID_IMEPMaterialSupport = MakeVWIID("02D7AFF1-952E-4D6E-B892-C5FA46E3543B");
inline constexpr VWIID IID_IDuctSizingSupport_AltshulTsal = MakeVWIID("DB175FCE-6187-40F5-B901-783AC340013B");
inline constexpr VWIID IID_IPipeSizingSupport_Zigrang = MakeVWIID("0B848A62-AC08-4BBC-B51E-A44E6300F847");
inline constexpr VWIID IID_IPipeSizingSupport = MakeVWIID("C291D135-A89C-43B2-B03C-E60D7C5EB253");
inline constexpr VWIID IID_IPipeSizingSupport_Haaland = MakeVWIID("D7782366-DD9C-4801-ADD5-C8FAE17BA8EF");
inline constexpr VWIID IID_IPipeSizingSupport_Serghide = MakeVWIID("33EA9624-A45E-45BE-B9C0-6E8FD368821D");
inline constexpr VWIID IID_IHvan_Dimensioning_Velocity = MakeVWIID("63E1B361-1B38-4597-9F55-8825ADC2D6C7");
inline constexpr VWIID IID_IHvan_Dimensioning_Friction = MakeVWIID("D71DD3FC-4B02-4903-B7A0-B2B83A2226BE");
inline constexpr VWIID IID_ICustomUnitsSupport = MakeVWIID("47F1F069-F3B5-44CB-B256-E365C25A40DF");
inline constexpr VWIID IID_IMEPCalculationSupport = MakeVWIID("A035C004-D645-4925-87F2-92C729785A03");

} // namespace Zeruzid
