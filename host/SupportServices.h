#pragma once
// Three host support services that the framework's classes use, and the accessors through which the
// module holds at most one reference to each. Every entry call empties the accessors; they query the
// service again on first use.

#include "host/HostIdentifiers.h"
#include "host/HostTypes.h"
#include "host/VCOMImpl.h"

#include <vector>

template <class Interface> class TSupportAccessor {
public:
    explicit TSupportAccessor(const VWIID& iid) : fIID(iid) {}

    Interface* Get() {
        if (fService.IsNull())
            fService.Query(fIID);
        return fService.Get();
    }
    Interface* operator->() { return Get(); }
    bool IsHeld() const { return !fService.IsNull(); }
    void Release() { fService.Release(); }

private:
    VWIID fIID;
    VCOMPtr<Interface> fService;
};

namespace VazavaZerev::IFCLib {
enum EIFCSupportSchema : int16_t { eIFCSupportSchema_IFC2X3 = 1 };

// IFC entities and property sets of objects, and the drawing's named data mappings: per object type (by
// universal name) the entity it becomes, the entities it can become with their fields (attributes and
// properties) and property sets, and each field's formula. The DataMapping_ calls act on the current mapping,
// the one last selected; they answer kVCOMError_NoError on success and leave every out value as the caller
// preset it when they fail.
class IIFCSupport : public IVWUnknown {
public:
    virtual void PrepareObject(MCObjectHandle object, bool prepare) = 0;
    virtual bool GetEntity(MCObjectHandle object, TXString& entity) = 0;
    virtual bool SetEntity(MCObjectHandle object, const TXString& entity) = 0;
    // Takes the object's entity away with its values and property sets; false when it had none.
    virtual bool RemoveEntity(MCObjectHandle object) = 0;
    virtual bool SetEntityValue(MCObjectHandle object, const TXString& property, const TXString& value) = 0;
    virtual int32_t GetNumPsets(MCObjectHandle object) = 0;
    virtual TXString GetPsetName(MCObjectHandle object, int32_t index) = 0;
    virtual bool AddPset(MCObjectHandle object, const TXString& pset) = 0;
    virtual bool SetPsetValue(MCObjectHandle object, const TXString& pset, const TXString& property,
                              const TXString& value) = 0;
    // The IFC schemas the host knows, the one it exports by default first; false when it knows none.
    virtual bool GetIFCSchemas(std::vector<TXString>& schemas) = 0;
    // Replaces the names with the entity names of the schema, in the host's order; false, with no names, for
    // a schema the host does not know.
    virtual bool GetEntityNames(const TXString& schema, std::vector<TXString>& names) = 0;

    // Makes the named mapping current; fails for a name the drawing has no mapping of. The empty name starts
    // a new, unnamed mapping, current until DataMapping_Finish stores it under a name.
    virtual VCOMError DataMapping_Select(const TXString& mappingName) = 0;
    virtual VCOMError DataMapping_SetSchema(EIFCSupportSchema schema) = 0;
    // The object types the current mapping holds, in the order they entered it; the second text is the
    // type's entity (or the formula choosing it).
    virtual VCOMError DataMapping_GetObjectTypeCount(int64_t& count) = 0;
    virtual VCOMError DataMapping_GetObjectType(int64_t index, TXString& name, TXString& secondText) = 0;
    virtual VCOMError DataMapping_GetEntityCount(const TXString& objectName, int16_t& count) = 0;
    virtual VCOMError DataMapping_GetEntity(int16_t index, const TXString& objectName, TXString& entity) = 0;
    virtual VCOMError DataMapping_RemoveEntity(const TXString& objectName, const TXString& entity) = 0;
    // Fails for a universal name of no object type the host knows.
    virtual VCOMError DataMapping_SetObjectEntity(const TXString& objectName, bool entityFlag,
                                                  const TXString& entity) = 0;
    // An entity the type has already keeps its fields and property sets and takes the flag and value.
    virtual VCOMError DataMapping_AddEntity(const TXString& objectName, const TXString& entity, bool flag,
                                            int32_t value) = 0;
    virtual VCOMError DataMapping_GetFieldCount(const TXString& objectName, const TXString& entity,
                                                int16_t& count, const TXString& text) = 0;
    virtual VCOMError DataMapping_GetField(const TXString& objectName, const TXString& entity, int16_t index,
                                           TXString& field, const TXString& text) = 0;
    // Fails for a field the entity has already.
    virtual VCOMError DataMapping_AddField(const TXString& objectName, const TXString& entity,
                                           const TXString& field, int16_t type, bool flag1, bool flag2,
                                           bool flag3, const TXString& text) = 0;
    // A field's formula for a property set, or for the entity's attribute (the last argument is then the
    // attribute's text); the field must be the entity's.
    virtual VCOMError DataMapping_SetFieldMapping(const TXString& objectName, const TXString& entity,
                                                  const TXString& field, const TXString& formula,
                                                  const TXString& psetName) = 0;
    virtual VCOMError DataMapping_AddPset(const TXString& objectName, const TXString& entity,
                                          const TXString& pset, bool flag, const TXString& text) = 0;
    // Stores the current mapping under the name (a mapping of that name is replaced) with the text and flag,
    // and makes it current.
    virtual VCOMError DataMapping_Finish(const TXString& mappingName, const TXString& text, bool flag) = 0;
    // NoError when the current mapping holds the entity for the object type.
    virtual VCOMError DataMapping_CheckEntity(const TXString& objectName, const TXString& entity,
                                              const TXString& text) = 0;
    virtual VCOMError DataMapping_GetFieldMapping(const TXString& objectName, const TXString& entity,
                                                  const TXString& field, TXString& formula,
                                                  const TXString& psetName) = 0;
    virtual VCOMError DataMapping_GetPsetCount(const TXString& objectName, const TXString& entity,
                                               int64_t& count) = 0;
    virtual VCOMError DataMapping_GetPset(const TXString& objectName, const TXString& entity, int64_t index,
                                          TXString& name, TXString& text) = 0;
    // The fields that the current mapping gives a formula for the property set, over all its object types and
    // entities, each once in the order first found.
    virtual VCOMError DataMapping_GetPsetFieldNames(const TXString& pset, std::vector<TXString>& fields) = 0;
    // The number of property sets the object carries (asked with 1).
    virtual VCOMError GetObjectPsetCount(MCObjectHandle object, int16_t which, int16_t& count) = 0;
};
using IIFCSupportAccessor = TSupportAccessor<IIFCSupport>;
} // namespace VazavaZerev::IFCLib

namespace VazavaZerev::Extension {
class IDataTagSupport : public IVWUnknown {};
using IDataTagSupportAccessor = TSupportAccessor<IDataTagSupport>;
} // namespace VazavaZerev::Extension

class IFormatHandlerSupport : public IVWUnknown {};
using IFormatHandlerSupportAccessor = TSupportAccessor<IFormatHandlerSupport>;

extern VazavaZerev::IFCLib::IIFCSupportAccessor gIFC;
extern VazavaZerev::Extension::IDataTagSupportAccessor gDataTagSupport;
extern IFormatHandlerSupportAccessor gFormatHandlerSupport;
