#pragma once
// The select-similar provider of an object type: how the host's own select similar tells which objects of
// the type are like the first selected one. The host asks the object's extension for it with
// IExtensionParametric::QueryProvider and IID_ProviderSelectSimilar. Objects agree when their sub-types are
// equal and their records hand the context the same values. Results are the host's codes: 0 (done) or 1
// (kVCOMError_Failed: nothing to offer).

#include "host/FieldStyles.h"
#include "host/ProviderTagLabel.h"

namespace VazavaZerev::Extension {

inline constexpr VWIID IID_ProviderSelectSimilar = MakeVWIID("0A2B2508-47C1-4261-8713-A5C4FDBD1B08");

// Takes the values of one record field by field, each with the style of the field it came from.
class ISelectSimilarContext {
public:
    virtual void AddLongValue(const TXString& field, int32_t value, EFieldStyle style) = 0;
    virtual void AddBooleanValue(const TXString& field, bool value, EFieldStyle style) = 0;
    virtual void AddRealValue(const TXString& field, double value, EFieldStyle style) = 0;
    virtual void AddTextValue(const TXString& field, const TXString& value, EFieldStyle style) = 0;

protected:
    ~ISelectSimilarContext() = default;
};

class ISelectSimilarProvider : public IEventSink {
public:
    // Hands the context the values of the record (or record format) that take part in the comparison.
    virtual VCOMError ProcessObject(MCObjectHandle record, ISelectSimilarContext* context) = 0;
    // The text that objects of the same sub-type share.
    virtual VCOMError GetSubType(MCObjectHandle object, TXString& subType) = 0;
};

} // namespace VazavaZerev::Extension
