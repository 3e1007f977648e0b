/*
 * Forwards document access and call logging to the application it belongs to.
 */
#include "standin/HostSDK.h"

#include "standin/Application.h"

namespace Standin {

Document& HostSDK::Doc() const {
    return fApp.Doc();
}

void HostSDK::Log(std::string call) const {
    fApp.LogCall(std::move(call));
}

} // namespace Standin
