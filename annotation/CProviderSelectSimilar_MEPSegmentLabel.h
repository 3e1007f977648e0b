#pragma once
// The segment labels' select-similar provider: labels are of one sub-type when their label symbol agrees,
// whatever they label; the host may compare the symbol and the size text pieces.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_MEPSegmentLabel : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;
};

} // namespace Zeruzid
