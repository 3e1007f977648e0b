/*
 * Takes 16 bytes from the host at construction, so gSDK must be set before a UUID is made.
 */
#include "host/UUID.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWIID.h"

namespace VWFC::Tools {

UUID::UUID() {
    gSDK->MakeUUIDBytes(fBytes.data());
}

TXString UUID::ToString(bool withBraces) const {
    return TXString(VWIIDToText(VWIIDFromBytes(fBytes.data()), withBraces));
}

} // namespace VWFC::Tools
