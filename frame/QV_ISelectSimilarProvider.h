#pragma once
// The base of the plug-in's select-similar providers. An object kind names two lists: the parameters that
// make its sub-type (GetSubTypeParameters) and the record fields the host may compare
// (GetRecordParameters); the base answers the host from them. A styled object's sub-type is the name of its
// plug-in style; an unstyled one's is "P", the parameter's index and its value as text, for each sub-type
// parameter in list order.

#include "host/ProviderSelectSimilar.h"
#include "host/TXStringArray.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Extension {

class QV_ISelectSimilarProvider : public VCOMImpl<ISelectSimilarProvider> {
public:
    // 1 without a record or record format, or without fields to compare; 0 otherwise, after handing the
    // context (when there is one) the value of each listed field whose style it takes.
    VCOMError ProcessObject(MCObjectHandle record, ISelectSimilarContext* context) override;
    // 1 for no object or one that is not a plug-in object; 0 otherwise, with the text emptied first.
    VCOMError GetSubType(MCObjectHandle object, TXString& subType) override;

    virtual TXStringArray GetSubTypeParameters() = 0;
    virtual TXStringArray GetRecordParameters() = 0;
    // Writes the style's name, or appends the entries of the sub-type parameters, to the text.
    virtual VCOMError DefineSubType(MCObjectHandle object, TXString& subType);

protected:
    // Made by the object's extension on the host's first request; gone with the last reference.
    void OnRefCountZero() override { delete this; }
};

} // namespace VazavaZerev::Extension
