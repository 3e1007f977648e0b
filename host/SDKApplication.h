#pragma once
// The host application itself: which version of it runs, its current workspace, its drawing window, its
// serial number and its clock.

#include "host/HostTypes.h"

#include <cstdint>

// A rectangle of the screen in pixels, y growing downward.
struct ViewRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class ISDKApplication {
public:
    // The running host: its platform (1 macOS, 2 Windows), then its major version, minor version and
    // maintenance release.
    virtual void GetVersion(int16_t& platform, int16_t& majorVersion, int16_t& minorVersion,
                            int16_t& maintenance) = 0;

    // The current workspace's name, without ".vww".
    virtual TXString GetCurrentWorkspaceName() = 0;
    // Makes the workspace of that name (with or without ".vww") in the host's workspace folder current;
    // false, changing nothing, when its file is not there.
    virtual bool SetCurrentWorkspace(const TXString& name) = 0;
    // Where the drawing window shows the drawing on the screen.
    virtual ViewRect GetViewRect() = 0;
    // The serial number of this installation of the host; empty when it has none.
    virtual TXString GetSerialNumber() = 0;
    // Now, in seconds since the epoch (UTC). The host's clock is the system's, unless it was fixed (by a test
    // or a scenario run) to a moment: then each read answers that moment plus one second for every read
    // before it, so that two runs see the same times and no two reads the same second.
    virtual int64_t GetCurrentSeconds() = 0;

protected:
    ~ISDKApplication() = default;
};
