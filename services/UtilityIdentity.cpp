#include "services/UtilityIdentity.h"

#include "host/ISDK.h"
#include "host/UUID.h"
#include "host/VCOMFunctions.h"
#include "host/VWObject.h"

namespace {

// The document refuses a name another object bears. A host hands out fresh identifiers, so a refusal is a
// clash by chance that a second identifier ends; should that be refused too, the object is left unnamed
// rather than answered with a name that belongs to another object.
constexpr int kNamingAttempts = 2;

} // namespace

namespace Utility {

TXString GetUID(MCObjectHandle object) {
    bool created = false;
    return GetUID(object, created);
}

TXString GetUID(MCObjectHandle object, bool& created) {
    VWFC::VWObjects::VWObject wrapper(object);
    if (!object)
        return {};
    if (TXString name = wrapper.GetObjectName(); !name.IsEmpty())
        return name;
    for (int attempt = 0; attempt < kNamingAttempts; ++attempt) {
        const TXString name = VWFC::Tools::UUID().ToString(true);
        if (wrapper.SetObjectName(name)) {
            created = true;
            return name;
        }
    }
    return {};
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
