#pragma once
// Identifiers of the registered classes of the shared services. They never change: drawings, other
// modules and the host name classes by them.

#include "host/VWIID.h"

namespace Zeruzid {

inline constexpr VWIID IID_CMenu_PathManager = MakeVWIID("78D1C9D9-FB49-4069-AFAD-DB7825CDA8F0");
inline constexpr VWIID IID_CMenu_Defaults = MakeVWIID("DF477239-5B73-4C85-9B1F-B36D0EDE2991");
inline constexpr VWIID IID_CMenu_CreateWorkspace_Korvix = MakeVWIID("3E2292C0-12B9-419F-B481-7619776DACFC");

} // namespace Zeruzid
