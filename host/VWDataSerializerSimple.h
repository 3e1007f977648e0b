#pragma once
// Typed values stored on an object or record format under a four-character tag, addressed by a 32-bit group
// id and an index. Reads see the values written through this serializer since it was made or last loaded,
// then the values stored on the object; writes and Clear take effect on the object only with Save.

#include "host/HostTypes.h"

#include <map>
#include <utility>
#include <vector>

namespace VWFC::Tools {

// A group id: the group number in the low 16 bits and a sub-group in the high 16 bits; a group without
// sub-group has sub-group -1, so group 1 is 0xFFFF0001.
struct GroupID {
    GroupID(uint32_t id) : value(id) {}
    GroupID(int16_t group, int16_t subGroup) : value(uint32_t(uint16_t(subGroup)) << 16 | uint16_t(group)) {}

    uint32_t value;
};

class VWDataSerializerSimple {
public:
    VWDataSerializerSimple(MCObjectHandle object, OSType tag) : fObject(object), fTag(tag) {}

    // Forgets the writes and the clearing not saved yet; false without an object.
    bool Load();
    // Writes the changes to the object: removes what was stored when cleared, then the values written.
    // With the undo flag the object is recorded before and after the change in the open undo event.
    bool Save(bool recordUndo = false);
    // Empties the store (on the object at the next Save).
    void Clear();

    bool HasValue(GroupID group, uint32_t index) const;
    // The indexes at which any group holds a value, written or stored (unless cleared), ascending and each
    // once: the rows of a store whose rows may have gaps.
    std::vector<uint32_t> GetIndexes() const;

    // Each answers true and fills the value only when a value of that type is stored there.
    bool GetValueOutBool(GroupID group, uint32_t index, bool& value) const;
    bool GetValueOutSint16(GroupID group, uint32_t index, int16_t& value) const;
    bool GetValueOutSint32(GroupID group, uint32_t index, int32_t& value) const;
    bool GetValueOutDouble(GroupID group, uint32_t index, double& value) const;
    bool GetValueOutUint64(GroupID group, uint32_t index, uint64_t& value) const;
    bool GetValueOutTXString(GroupID group, uint32_t index, TXString& value) const;

    void SetValueBool(GroupID group, uint32_t index, bool value);
    void SetValueSint16(GroupID group, uint32_t index, int16_t value);
    void SetValueSint32(GroupID group, uint32_t index, int32_t value);
    void SetValueDouble(GroupID group, uint32_t index, double value);
    void SetValueUint64(GroupID group, uint32_t index, uint64_t value);
    void SetValueTXString(GroupID group, uint32_t index, const TXString& value);

private:
    using Key = std::pair<uint32_t, uint32_t>;

    bool Read(GroupID group, uint32_t index, TVariableBlock& value) const;

    MCObjectHandle fObject;
    OSType fTag;
    bool fCleared = false;
    std::map<Key, TVariableBlock> fWritten;
};

} // namespace VWFC::Tools
