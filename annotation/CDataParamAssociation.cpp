/*
 * Loads and saves the parameter associations of one object through a tagged data serializer. The
 * constructor reads both groups into the two maps, callers change the maps in memory, and nothing
 * reaches the object until Save writes them out whole. Reading and writing share one layout: the
 * identifying values come first in an entry, followed by the eight values of the association.
 */
#include "annotation/CDataParamAssociation.h"

#include "host/VWDataSerializerSimple.h"

namespace Zerazuzuro::Data {

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;

namespace {

constexpr int16_t kGeneralGroup = 0x1000;
constexpr int16_t kKeyedGroup = 0x2000;

GroupID Entry(int16_t group, uint32_t index) {
    return GroupID(group, int16_t(index));
}

// Ids are stored as signed 32-bit values and cast back, so 4294967295 is stored as -1 and still
// returns unchanged.
uint32_t ReadId(const VWDataSerializerSimple& data, GroupID entry, uint32_t value) {
    int32_t id = 0;
    data.GetValueOutSint32(entry, value, id);
    return uint32_t(id);
}

// The association's values from value index `first` on; missing values keep their defaults.
SParamAssociationData ReadData(const VWDataSerializerSimple& data, GroupID entry, uint32_t first) {
    // The association takes eight values in a row: 1 to 8 in a general entry, after the id, and 3
    // to 10 in a keyed entry, after type, subtype and id.
    SParamAssociationData item;
    int16_t number = 0;
    if (data.GetValueOutSint16(entry, first, number))
        item.number = number;
    data.GetValueOutTXString(entry, first + 1, item.text1);
    data.GetValueOutTXString(entry, first + 2, item.text2);
    data.GetValueOutTXString(entry, first + 3, item.text3);
    data.GetValueOutBool(entry, first + 4, item.flag1);
    data.GetValueOutBool(entry, first + 5, item.flag2);
    data.GetValueOutTXString(entry, first + 6, item.text4);
    data.GetValueOutTXString(entry, first + 7, item.text5);
    return item;
}

// Must keep the order and the value types of ReadData; a change in one needs the same change in
// the other.
void WriteData(VWDataSerializerSimple& data, GroupID entry, uint32_t first,
               const SParamAssociationData& item) {
    data.SetValueSint16(entry, first, int16_t(item.number));
    data.SetValueTXString(entry, first + 1, item.text1);
    data.SetValueTXString(entry, first + 2, item.text2);
    data.SetValueTXString(entry, first + 3, item.text3);
    data.SetValueBool(entry, first + 4, item.flag1);
    data.SetValueBool(entry, first + 5, item.flag2);
    data.SetValueTXString(entry, first + 6, item.text4);
    data.SetValueTXString(entry, first + 7, item.text5);
}

} // namespace

// Type decides first, then the subtype. Keys of type 2 with subtypes "Pipe" and "PIPE" are equal
// here and share one map.
bool SProviderKeyLess::operator()(const SProviderKey& a, const SProviderKey& b) const {
    if (a.type != b.type)
        return a.type < b.type;
    return CompareNoCase(a.subType, b.subType) < 0;
}

CDataParamAssociation::CDataParamAssociation(MCObjectHandle object) : fObject(object) {
    if (!fObject)
        return;
    VWDataSerializerSimple data(fObject, kTag);
    if (!data.Load())
        return;
    for (uint32_t k = 0; data.HasValue(Entry(kGeneralGroup, k), 0); ++k) {
        const GroupID entry = Entry(kGeneralGroup, k);
        const uint32_t id = ReadId(data, entry, 0);
        // When an id occurs twice, the later entry replaces the earlier one.
        if (id != 0)
            fGeneral.insert_or_assign(id, ReadData(data, entry, 1));
    }
    for (uint32_t k = 0; data.HasValue(Entry(kKeyedGroup, k), 0); ++k) {
        const GroupID entry = Entry(kKeyedGroup, k);
        const int8_t type = int8_t(ReadId(data, entry, 0));
        if (type == 0)
            continue;
        SProviderKey key{type, {}};
        data.GetValueOutTXString(entry, 1, key.subType);
        const uint32_t id = ReadId(data, entry, 2);
        // The key's map is made only here, so a key whose entries all have id 0 gets none.
        if (id != 0)
            fKeyed[key].insert_or_assign(id, ReadData(data, entry, 3));
    }
}

void CDataParamAssociation::Save() {
    if (!fObject)
        return;
    VWDataSerializerSimple data(fObject, kTag);
    // Old entries must go first: if five were stored and three are written now, entries 3 and 4
    // would otherwise be read again at the next load.
    data.Clear();
    uint32_t k = 0;
    for (const auto& [id, item] : fGeneral) {
        const GroupID entry = Entry(kGeneralGroup, k++);
        data.SetValueSint32(entry, 0, int32_t(id));
        WriteData(data, entry, 1, item);
    }
    k = 0;
    for (const auto& [key, items] : fKeyed) {
        // Skipped before k advances, so the numbering keeps no gap, at which the reading loop
        // would stop.
        if (key.type <= 0)
            continue;
        for (const auto& [id, item] : items) {
            const GroupID entry = Entry(kKeyedGroup, k++);
            data.SetValueSint32(entry, 0, int32_t(uint8_t(key.type)));
            data.SetValueTXString(entry, 1, key.subType);
            data.SetValueSint32(entry, 2, int32_t(id));
            WriteData(data, entry, 3, item);
        }
    }
    data.Save();
}

} // namespace Zerazuzuro::Data
