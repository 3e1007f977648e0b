// The host application's version.

#include "standin/sdk/HostSDK.h"

namespace Standin {

void HostSDK::GetVersion(int16_t& platform, int16_t& majorVersion, int16_t& minorVersion,
                         int16_t& maintenance) {
    platform = 1;
    majorVersion = fMajorVersion;
    minorVersion = 0;
    maintenance = 0;
}

} // namespace Standin
