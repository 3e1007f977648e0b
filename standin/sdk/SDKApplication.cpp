// The host application's version, its current workspace and its drawing window.

#include "standin/sdk/HostSDK.h"

namespace Standin {

void HostSDK::GetVersion(int16_t& platform, int16_t& majorVersion, int16_t& minorVersion,
                         int16_t& maintenance) {
    platform = 1;
    // The major version is the one part read from a field; the other three are constants.
    majorVersion = fMajorVersion;
    minorVersion = 0;
    maintenance = 0;
}

TXString HostSDK::GetCurrentWorkspaceName() {
    return TXString(fApp.Workspaces().CurrentName());
}

bool HostSDK::SetCurrentWorkspace(const TXString& name) {
    // Logged before the switch is tried, so a name that MakeCurrent turns down still leaves its
    // entry.
    Log("SetCurrentWorkspace(" + name.GetStdString() + ")");
    return fApp.Workspaces().MakeCurrent(name.GetStdString());
}

ViewRect HostSDK::GetViewRect() {
    return fViewRect;
}

} // namespace Standin
