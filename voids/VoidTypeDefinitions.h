#pragma once
// The object types that void-type providers answer for, collected from every provider registered in the
// void-type-definition group, this module's and those of other modules alike. The list is made when it is
// needed and never stored.

#include "host/HostTypes.h"
#include "host/VWIID.h"

#include <vector>

namespace VWFC::Definitions {

struct sVoidTypeDefinition {
    TXString objectName; // universal name of a plug-in object type
    VWIID provider;      // the provider that answers for it
};

class CVoidTypeDefinitions {
public:
    // Appends one entry a name of every provider that can be queried, in the host's order of the providers
    // and each provider's order of names; names that are empty and providers of the null identifier are
    // left out. True when the list is not empty afterwards.
    static bool Get(std::vector<sVoidTypeDefinition>& list);
    // The provider of the first entry named as the plug-in object's type. False, with the null identifier,
    // for any object that is not a plug-in object and when no entry names its type.
    static bool GetIID(const std::vector<sVoidTypeDefinition>& list, const MCObjectHandle& object,
                       VWIID& provider);
};

} // namespace VWFC::Definitions
