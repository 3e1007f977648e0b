#pragma once
// Tagged data: typed values stored on an object or record format under a four-character tag, addressed
// by group and index inside the tag.

#include "host/HostTypes.h"

class ISDKTaggedData {
public:
    virtual bool GetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                                TVariableBlock& value) = 0;
    virtual bool SetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                                const TVariableBlock& value) = 0;
    // Number of consecutive indexes from 0 stored in one group of the tag.
    virtual int32_t GetTaggedValueCount(MCObjectHandle object, OSType tag, int32_t group) = 0;
    // Removes every value stored under the tag.
    virtual void RemoveTaggedData(MCObjectHandle object, OSType tag) = 0;

protected:
    ~ISDKTaggedData() = default;
};
