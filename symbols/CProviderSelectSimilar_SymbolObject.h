#pragma once
// The symbol objects' select-similar provider: symbol objects are of one sub-type when their reference
// symbol agrees; the host may compare the symbols, the two custom fields and the origin choice.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_SymbolObject : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;
};

} // namespace Zeruzid
