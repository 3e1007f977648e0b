// The one guard around the host's calls into a module's commands and routines. No exception may cross the
// interface between a host and a module: one that ends a call ends it with the host's critical alert
// naming what ran and the fault, and the host goes on.

#include "standin/application/Application.h"

namespace Standin {

bool Application::RunGuarded(const std::string& what, const TXString& advice,
                             const std::function<void()>& call) {
    std::string fault;
    try {
        call();
        return true;
    } catch (const std::exception& thrown) {
        fault = thrown.what();
    } catch (...) {
        fault = "an unknown fault";
    }
    RecordAlert({AlertRecord::Kind::Critical, TXString((what + " stopped: " + fault).c_str()), advice, 1});
    return false;
}

} // namespace Standin
