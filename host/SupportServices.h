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
// IFC entities and property sets of objects.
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
