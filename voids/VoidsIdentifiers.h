#pragma once
// Identifiers of the registered classes of provision for voids. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

// Registration groups that this module defines; other modules join them under the same identifiers.
inline constexpr VWIID GROUPID_VoidTypeDefinitions =
    MakeVWIID("1E814703-8167-4810-B92F-6FE191B9F57C"); // void-type definitions

inline constexpr VWIID IID_IHvan_VoidTypeDefinition_Placeholders =
    MakeVWIID("4C8E6729-B4E2-4DBF-B2FA-9A33DFB7046A");
inline constexpr VWIID IID_CMenu_ProvisionForVoids = MakeVWIID("E54EA5A4-E787-485E-BA24-7456BFD8316D");
inline constexpr VWIID IID_Void = MakeVWIID("1424A3B1-1065-445D-AA2B-94319216F701");

} // namespace Zeruzid
