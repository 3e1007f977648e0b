#include "host/UUID.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWIID.h"

namespace VWFC::Tools {

UUID::UUID() {
    gSDK->MakeUUIDBytes(fBytes.data());
}

TXString UUID::ToString(bool withBraces) const {
    // The text of a VWIID lists its bytes in this order.
    VWIID iid;
    iid.data1 = uint32_t(fBytes[0]) << 24 | uint32_t(fBytes[1]) << 16 | uint32_t(fBytes[2]) << 8 | fBytes[3];
    iid.data2 = uint16_t(fBytes[4] << 8 | fBytes[5]);
    iid.data3 = uint16_t(fBytes[6] << 8 | fBytes[7]);
    for (int i = 0; i < 8; ++i)
        iid.data4[i] = fBytes[8 + i];
    return TXString(VWIIDToText(iid, withBraces));
}

} // namespace VWFC::Tools
