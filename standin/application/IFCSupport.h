#pragma once
// The host's IFC service: keeps, per object, the IFC entity with its values and the property sets with
// theirs, so that tests can read what the module set; it knows one schema and the names of its entities.

#include "host/SupportServices.h"
#include "standin/application/HostCounted.h"

#include <map>
#include <utility>
#include <vector>

namespace Standin {

// Name and value pairs in the order first set; setting a name again replaces its value in place.
using IFCValues = std::vector<std::pair<TXString, TXString>>;

struct IFCPropertySet {
    TXString name;
    IFCValues values;
};

struct IFCObjectData {
    int32_t preparations = 0; // PrepareObject calls with true
    TXString entity;          // empty until set
    IFCValues entityValues;
    std::vector<IFCPropertySet> propertySets;
};

class IFCSupport : public HostCounted<VazavaZerev::IFCLib::IIFCSupport> {
public:
    void PrepareObject(MCObjectHandle object, bool prepare) override;
    bool GetEntity(MCObjectHandle object, TXString& entity) override; // false when none is set
    bool SetEntity(MCObjectHandle object, const TXString& entity) override;
    // The preparations of the object are kept.
    bool RemoveEntity(MCObjectHandle object) override;
    // False while the object has no entity.
    bool SetEntityValue(MCObjectHandle object, const TXString& property, const TXString& value) override;
    int32_t GetNumPsets(MCObjectHandle object) override;
    TXString GetPsetName(MCObjectHandle object, int32_t index) override;
    bool AddPset(MCObjectHandle object, const TXString& pset) override; // false when it is there already
    // False for a property set the object does not have.
    bool SetPsetValue(MCObjectHandle object, const TXString& pset, const TXString& property,
                      const TXString& value) override;
    // One schema, "IFC2X3", with a fixed list of entities: the walls, slabs, beams and columns that voids
    // pierce first, then the distribution elements that run through them, then the rest.
    bool GetIFCSchemas(std::vector<TXString>& schemas) override;
    bool GetEntityNames(const TXString& schema, std::vector<TXString>& names) override;

    // What was set on an object; null when nothing was.
    const IFCObjectData* Find(MCObjectHandle object) const;

private:
    std::map<MCObjectHandle, IFCObjectData> fObjects;
};

} // namespace Standin
