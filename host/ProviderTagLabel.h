#pragma once
// The tag-label data provider of an object type: what the host's "Tag Label" objects show of the object
// they are attached to. The host asks the object's extension for it with IExtensionParametric::QueryProvider
// and IID_ProviderTagLabel, gives it the tagged object with SetObject and then asks for the parameters it
// offers (0-based indexes), their names and their value texts. It is an event sink of the extension.

#include "host/HostTypes.h"
#include "host/VCOM.h"

namespace VazavaZerev::Extension {

// The host's base of the sinks an extension hands out besides its event sinks.
class IEventSink : public IVWUnknown {};

} // namespace VazavaZerev::Extension

namespace Zerazuzuro::Data {

inline constexpr VWIID IID_ProviderTagLabel = MakeVWIID("B4674753-82EB-4957-8106-CD88CC66FCBA");

class IProviderTagLabel : public VazavaZerev::Extension::IEventSink {
public:
    // The object described from now on.
    virtual void SetObject(MCObjectHandle object) = 0;
    // The host object type of the objects the provider describes, and their sub-type (for plug-in objects
    // their universal name): together the key under which tag symbols keep their parameter associations.
    virtual int16_t GetTDType() = 0;
    virtual TXString GetSubType() = 0;
    virtual size_t GetParamsCount() = 0;
    // Empty for an index at or beyond the count.
    virtual TXString GetParamUniversalName(size_t index) = 0;
    virtual TXString GetParamLocalizedName(size_t index) = 0;
    // The value of the named parameter as the tag shows it, with its unit mark when asked for.
    virtual TXString GetParamValue(const TXString& parameterName, bool withUnitMark) = 0;
};

} // namespace Zerazuzuro::Data
