#pragma once
// The parameter associations kept as tagged data MakeOSType("TgLb") on a tag label or on a symbol definition
// that tag labels show: a general map by parameter id (group 0x1000, one entry per item) and maps per
// provider key (group 0x2000, entries numbered on across the keys). An entry is value group (group number,
// entry index); a list is read up to the first missing entry, and entries with id 0 (or provider type 0) are
// passed over.

#include "annotation/SParamAssociationData.h"
#include "host/HostTypes.h"

#include <map>
#include <utility>

namespace Zerazuzuro::Data {

// What a tag-label data provider answers to GetTDType and GetSubType; subtypes compare ignoring letter case.
struct SProviderKey {
    int8_t type = 0;
    TXString subType;
};
struct SProviderKeyLess {
    bool operator()(const SProviderKey& a, const SProviderKey& b) const;
};

using ParamAssociationMap = std::map<uint32_t, SParamAssociationData>;

class CDataParamAssociation {
public:
    static constexpr OSType kTag = MakeOSType("TgLb");

    // Loads the object's data; without an object, or when it cannot be loaded, both maps are empty.
    explicit CDataParamAssociation(MCObjectHandle object);
    virtual ~CDataParamAssociation() = default;

    // Replaces the object's data by both maps; nothing without an object.
    void Save();

    ParamAssociationMap& GetParamAssociationData() { return fGeneral; }
    // The map of the key, made empty when missing.
    ParamAssociationMap& GetParamAssociationData(const SProviderKey& key) { return fKeyed[key]; }
    const std::map<SProviderKey, ParamAssociationMap, SProviderKeyLess>& GetKeyedData() const {
        return fKeyed;
    }

    void Clear() { fGeneral.clear(); }
    void Clear(const SProviderKey& key) { fKeyed[key].clear(); }

private:
    MCObjectHandle fObject;
    ParamAssociationMap fGeneral;
    std::map<SProviderKey, ParamAssociationMap, SProviderKeyLess> fKeyed;
};

} // namespace Zerazuzuro::Data
