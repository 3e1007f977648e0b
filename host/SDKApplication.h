#pragma once
// The host application itself: which version of it runs.

#include <cstdint>

class ISDKApplication {
public:
    // The running host: its platform (1 macOS, 2 Windows), then its major version, minor version and
    // maintenance release.
    virtual void GetVersion(int16_t& platform, int16_t& majorVersion, int16_t& minorVersion,
                            int16_t& maintenance) = 0;

protected:
    ~ISDKApplication() = default;
};
