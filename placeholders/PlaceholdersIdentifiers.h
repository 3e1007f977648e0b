#pragma once
// Identifiers of the registered classes of the routing placeholders. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_CDuctPlaceholderToolDef = MakeVWIID("52C18CA1-A9C9-4979-8A06-D0CD619E498A");
inline constexpr VWIID IID_CPipePlaceholderToolDef = MakeVWIID("62E5D7CA-ACAF-4B07-A9F9-31ACC0FC91EF");
inline constexpr VWIID IID_CCableCarrierPlaceholderToolDef =
    MakeVWIID("4E0C6AB4-340D-4C7B-BBA8-683F51726594");
inline constexpr VWIID IID_DuctPlaceholder = MakeVWIID("953C9C7C-7426-421E-B5B9-ADB75BB673CF");
inline constexpr VWIID IID_PipePlaceholder = MakeVWIID("AA365AE0-1957-4597-9CA7-F5A5E7394FF4");
inline constexpr VWIID IID_CableCarrierPlaceholder = MakeVWIID("8FA4E914-26C3-4F0D-93DE-10DBA506A18D");
inline constexpr VWIID IID_IObjUpdateSupport_MEPPlaceholder =
    MakeVWIID("E16BC6D7-2A1B-437F-970B-0DF9033E8C37");
inline constexpr VWIID IID_IMEPPlaceholderSupport = MakeVWIID("B19CFCA8-4B25-4224-857E-47646C72DF72");

} // namespace Zeruzid
