#pragma once
// Tagged data: typed values stored on an object or record format under a four-character tag, addressed
// by group and index inside the tag.
//
// An entry is a list of values of one value type, created with its number of values, under an id of the
// tag, and reached through the entry requests only (apart from the groups of single values). A value never
// written reads as the type's zero. A real, matrix or point that is not finite is never stored: its setter
// answers false.

#include "host/HostTypes.h"

#include <vector>

// The value types of tagged entries, with the value blocks they hold.
enum ETaggedValueType : int16_t {
    kTaggedValueType_SInt8 = 1,          // signed 8-bit integers
    kTaggedValueType_Int32 = 3,          // 32-bit integers
    kTaggedValueType_Real = 4,           // reals
    kTaggedValueType_UInt32 = 6,         // unsigned 32-bit integers
    kTaggedValueType_InternalIndex = 15, // reference numbers of objects (32-bit integers)
};

class ISDKTaggedData {
public:
    virtual bool GetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                                TVariableBlock& value) = 0;
    virtual bool SetTaggedValue(MCObjectHandle object, OSType tag, int32_t group, int32_t index,
                                const TVariableBlock& value) = 0;
    // Number of consecutive indexes from 0 stored in one group of the tag.
    virtual int32_t GetTaggedValueCount(MCObjectHandle object, OSType tag, int32_t group) = 0;
    // The indexes at which any group of the tag holds a value, ascending and each once (the entries apart);
    // empty for a null object or a tag without values.
    virtual std::vector<int32_t> GetTaggedIndexes(MCObjectHandle object, OSType tag) = 0;
    // Removes every value and entry stored under the tag.
    virtual void RemoveTaggedData(MCObjectHandle object, OSType tag) = 0;
    // A number that changes with every change of the object's tagged data under any tag (a value or entry
    // written or removed, the object restored by an undo or redo, its data read from a file) and that no
    // other object, nor this object at another time, has had: two equal answers for one handle find its
    // tagged data as it was, so that what was read of it may be kept. 0 for a null object.
    virtual uint64_t GetTaggedDataVersion(MCObjectHandle object) = 0;

    // Makes the entry anew with `count` unwritten values (the values of an entry of that id go). False for a
    // null object, an unknown value type, and a count below 0 or above the host's limit (2^20).
    virtual bool CreateTaggedEntry(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                   int32_t count) = 0;
    // False when the object has no entry of that id and value type.
    virtual bool GetTaggedEntryCount(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                     int32_t& count) = 0;
    // False outside the entry, and for a stored value that is not of the entry's type.
    virtual bool GetTaggedEntryValue(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                     int32_t index, TVariableBlock& value) = 0;
    // False outside the entry, and for a value that is not of the entry's type.
    virtual bool SetTaggedEntryValue(MCObjectHandle object, OSType tag, int32_t id, int16_t valueType,
                                     int32_t index, const TVariableBlock& value) = 0;

protected:
    ~ISDKTaggedData() = default;
};
