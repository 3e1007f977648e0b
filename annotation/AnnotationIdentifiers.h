#pragma once
// Identifiers of the registered classes of labels, legends and reports. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_CMenu_WorksheetManager = MakeVWIID("D71A0CA2-8124-4D5E-BACB-AD38E114DC23");
inline constexpr VWIID IID_IObjUpdateSupport_Labels = MakeVWIID("1D2C2396-EEF0-41CB-872C-62268BEDFAA5");
inline constexpr VWIID IID_CClassLegendObj_DefTool = MakeVWIID("7EFC1787-4343-4CED-B92A-0DD738C85235");
inline constexpr VWIID IID_CClassLegendObj = MakeVWIID("0A68164D-970B-4060-BA2D-28291A257245");
inline constexpr VWIID IID_CMEPLabelToolDef = MakeVWIID("4B70C9FF-E795-41D2-B00D-25CA89E83970");
inline constexpr VWIID IID_MEPSegmentLabel = MakeVWIID("825BBA02-DE64-4B80-85D5-414EF37D83DA");

} // namespace Zeruzid
