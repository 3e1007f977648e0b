#pragma once
// One tagged entry of an object or record format: the values of one type stored under a tag and an id
// (see ISDKTaggedData). A short-lived view: it holds no values of its own and reads and writes the host's.

#include "host/HostTypes.h"

namespace VWFC::Tools {

class CTaggedDataTag {
public:
    CTaggedDataTag(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType)
        : fObject(object), fTag(tag), fID(id), fValueType(valueType) {}

    int32_t GetID() const { return fID; }
    // False when the object has no entry of this id and value type.
    bool GetCount(int32_t& count) const;
    // False outside the entry and for a value that is not a 32-bit integer.
    bool GetInt32(int32_t index, int32_t& value) const;
    bool SetInt32(int32_t index, int32_t value);
    // The same for reals, signed 8-bit and unsigned 32-bit values.
    bool GetReal(int32_t index, double& value) const;
    bool SetReal(int32_t index, double value);
    bool GetInt8(int32_t index, int8_t& value) const;
    bool SetInt8(int32_t index, int8_t value);
    bool GetUInt32(int32_t index, uint32_t& value) const;
    bool SetUInt32(int32_t index, uint32_t value);

private:
    bool Get(int32_t index, TVariableBlock& block) const;
    bool Set(int32_t index, const TVariableBlock& block);

    MCObjectHandle fObject;
    OSType fTag;
    int32_t fID;
    int16_t fValueType;
};

} // namespace VWFC::Tools
