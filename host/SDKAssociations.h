#pragma once
// Associations between objects, as the host keeps them: what an association request made (host request
// 3463, host/HostRequests.h) can be read back from either object.

#include "host/HostTypes.h"

class ISDKAssociations {
public:
    // Each object lists the associations it takes part in, numbered from 0: the first object of an
    // association lists its kind and the second object; the second object of a reset association lists
    // kind 6 (reset by) and the first object. Objects no longer in the drawing are not listed.
    virtual int32_t GetNumAssociations(MCObjectHandle object) = 0;
    virtual bool GetAssociation(MCObjectHandle object, int32_t index, int16_t& kind,
                                MCObjectHandle& other) = 0;

protected:
    ~ISDKAssociations() = default;
};
