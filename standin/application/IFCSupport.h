#pragma once
// The host's IFC service: sets and reads, on the object itself (HostObject's IFCObjectData), the IFC entity
// with its values and the property sets with theirs; it knows one schema and the names of its entities. As
// the host's other setters, it changes the object without recording it for undo: the caller records it first.
// A null handle, and that of an object already freed, has no IFC data and takes none.

#include "host/SupportServices.h"
#include "standin/application/HostCounted.h"
#include "standin/document/HostObject.h"

#include <vector>

namespace Standin {

class Application;

class IFCSupport : public HostCounted<VazavaZerev::IFCLib::IIFCSupport> {
public:
    explicit IFCSupport(Application& app) : fApp(app) {}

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
    // The data of an object of the open drawing or working document; null for any other handle.
    IFCObjectData* DataOf(MCObjectHandle object) const;

    Application& fApp;
};

} // namespace Standin
