#pragma once
// Identifiers of the registered classes of the settings dialogs. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_CMenu_DuctSettings = MakeVWIID("D622E296-72E3-4E16-AB80-B3CDD7D63556");
inline constexpr VWIID IID_CMenu_PipingSettings = MakeVWIID("E66C02F0-D0A1-4D67-B1D7-87A030218FC0");
inline constexpr VWIID IID_CMenu_ElectricalSettings = MakeVWIID("78F7D9F0-F291-4439-A600-B76B216CEB93");

} // namespace Zeruzid
