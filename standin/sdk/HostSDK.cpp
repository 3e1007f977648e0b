#include "standin/sdk/HostSDK.h"

#include "standin/application/Application.h"

namespace Standin {

Document& HostSDK::Doc() const {
    return fApp.Doc();
}

void HostSDK::Log(std::string call) const {
    fApp.LogCall(std::move(call));
}

} // namespace Standin
