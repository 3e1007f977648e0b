#pragma once
// Three host support services that the framework's classes use, and the accessors through which the
// module holds at most one reference to each. Every entry call empties the accessors; they query the
// service again on first use.

#include "host/HostIdentifiers.h"
#include "host/VCOMImpl.h"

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
class IIFCSupport : public IVWUnknown {};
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
