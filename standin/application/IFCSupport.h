#pragma once
// The host's IFC service: sets and reads, on the object itself (HostObject's IFCObjectData), the IFC entity
// with its values and the property sets with theirs; it knows one schema and the names of its entities. As
// the host's other setters, it changes the object without recording it for undo: the caller records it first.
// A null handle, and that of an object already freed, has no IFC data and takes none.
//
// The data mappings are those of the open document (IFCMappings.h). An object type must be one the host
// knows: a loaded module's parametric type or one it brings itself (HostParametricTypes.h). Every
// data-mapping call is recorded in order, with its arguments, answers and result
// (HostRequestLog::ifcMappingCalls); a call that tests made the host refuse (RefuseMappingCall) answers
// kVCOMError_Failed and changes nothing.

#include "host/SupportServices.h"
#include "standin/application/HostCounted.h"
#include "standin/document/HostObject.h"
#include "standin/document/IFCMappings.h"

#include <functional>
#include <string>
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

    VCOMError DataMapping_Select(const TXString& mappingName) override;
    // Only IFC2X3 is known.
    VCOMError DataMapping_SetSchema(VazavaZerev::IFCLib::EIFCSupportSchema schema) override;
    VCOMError DataMapping_GetObjectTypeCount(int64_t& count) override;
    VCOMError DataMapping_GetObjectType(int64_t index, TXString& name, TXString& secondText) override;
    VCOMError DataMapping_GetEntityCount(const TXString& objectName, int16_t& count) override;
    VCOMError DataMapping_GetEntity(int16_t index, const TXString& objectName, TXString& entity) override;
    VCOMError DataMapping_RemoveEntity(const TXString& objectName, const TXString& entity) override;
    VCOMError DataMapping_SetObjectEntity(const TXString& objectName, bool entityFlag,
                                          const TXString& entity) override;
    // A type the host knows enters the mapping with its first entity.
    VCOMError DataMapping_AddEntity(const TXString& objectName, const TXString& entity, bool flag,
                                    int32_t value) override;
    VCOMError DataMapping_GetFieldCount(const TXString& objectName, const TXString& entity, int16_t& count,
                                        const TXString& text) override;
    VCOMError DataMapping_GetField(const TXString& objectName, const TXString& entity, int16_t index,
                                   TXString& field, const TXString& text) override;
    VCOMError DataMapping_AddField(const TXString& objectName, const TXString& entity, const TXString& field,
                                   int16_t type, bool flag1, bool flag2, bool flag3,
                                   const TXString& text) override;
    VCOMError DataMapping_SetFieldMapping(const TXString& objectName, const TXString& entity,
                                          const TXString& field, const TXString& formula,
                                          const TXString& psetName) override;
    // A property set the entity has already takes the flag and text.
    VCOMError DataMapping_AddPset(const TXString& objectName, const TXString& entity, const TXString& pset,
                                  bool flag, const TXString& text) override;
    VCOMError DataMapping_Finish(const TXString& mappingName, const TXString& text, bool flag) override;
    VCOMError DataMapping_CheckEntity(const TXString& objectName, const TXString& entity,
                                      const TXString& text) override;
    VCOMError DataMapping_GetFieldMapping(const TXString& objectName, const TXString& entity,
                                          const TXString& field, TXString& formula,
                                          const TXString& psetName) override;
    VCOMError DataMapping_GetPsetCount(const TXString& objectName, const TXString& entity,
                                       int64_t& count) override;
    VCOMError DataMapping_GetPset(const TXString& objectName, const TXString& entity, int64_t index,
                                  TXString& name, TXString& text) override;
    // Fails without a current mapping; a property set it gives no formulas answers no names.
    VCOMError DataMapping_GetPsetFieldNames(const TXString& pset, std::vector<TXString>& fields) override;
    // Any `which` counts the object's property sets; fails for a handle with no IFC data.
    VCOMError GetObjectPsetCount(MCObjectHandle object, int16_t which, int16_t& count) override;

    // From now on the data-mapping call of the name (without its "DataMapping_" prefix, as recorded) is
    // refused; with a name, only when one of the call's text arguments is that name.
    void RefuseMappingCall(std::string call, TXString name = {});

    // What was set on an object; null when nothing was.
    const IFCObjectData* Find(MCObjectHandle object) const;

private:
    // The data of an object of the open drawing or working document; null for any other handle.
    IFCObjectData* DataOf(MCObjectHandle object) const;

    const IFCMappings& Mappings() const;
    // The mappings to change, kept first in the open undo event.
    IFCMappings& MappingsToChange();
    // Records the call and runs the body unless it is refused; the body answers the result and, on success,
    // fills the answers of the record.
    VCOMError MappingCall(const char* call, std::vector<std::string> arguments,
                          const std::function<VCOMError(std::vector<std::string>& answers)>& body);

    Application& fApp;
    std::vector<std::pair<std::string, TXString>> fRefusals;
};

} // namespace Standin
