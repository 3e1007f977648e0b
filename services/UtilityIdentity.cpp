#include "services/UtilityIdentity.h"

#include "host/ISDK.h"
#include "host/UUID.h"
#include "host/VCOMFunctions.h"
#include "host/VWObject.h"

namespace Utility {

TXString GetUID(MCObjectHandle object) {
    bool created = false;
    return GetUID(object, created);
}

TXString GetUID(MCObjectHandle object, bool& created) {
    VWFC::VWObjects::VWObject wrapper(object);
    if (!object)
        return {};
    TXString name = wrapper.GetObjectName();
    if (name.IsEmpty()) {
        name = VWFC::Tools::UUID().ToString(true);
        wrapper.SetObjectName(name);
        created = true;
    }
    return name;
}

bool MakeUniqueObjectName(TXString& name) {
    if (!gSDK->GetNamedObject(name))
        return true;
    const std::string base = name.GetStdString();
    for (int n = 1;; ++n) {
        TXString candidate = TXString::Format("%s-%d", base.c_str(), n);
        if (!gSDK->GetNamedObject(candidate)) {
            name = candidate;
            return false;
        }
    }
}

} // namespace Utility
