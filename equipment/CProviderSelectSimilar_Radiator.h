#pragma once
// The radiators' select-similar provider: radiators are of one sub-type when their "Type" agrees; the host
// may compare their product.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_Radiator : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;
};

} // namespace Zeruzid
