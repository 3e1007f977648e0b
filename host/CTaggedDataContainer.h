#pragma once
// The tagged data of one object or record format under one tag: its entries by id and value type.

#include "host/CTaggedDataTag.h"

namespace VWFC::Tools {

class CTaggedDataContainer {
public:
    CTaggedDataContainer(MCObjectHandle object, OSType tag) : fObject(object), fTag(tag) {}

    MCObjectHandle GetObject() const { return fObject; }
    OSType GetTag() const { return fTag; }

    // The entry of that id and type, whether stored or not (its GetCount answers).
    CTaggedDataTag GetTaggedData(int32_t id, int16_t valueType) const;
    // Makes the entry anew with `count` unwritten values; false when the host refuses.
    bool CreateTaggedData(int32_t id, int16_t valueType, int32_t count);
    // Removes every entry and value under the tag.
    void RemoveAll();

private:
    MCObjectHandle fObject;
    OSType fTag;
};

} // namespace VWFC::Tools
