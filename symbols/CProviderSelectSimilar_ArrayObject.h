#pragma once
// The arrays' select-similar provider: all arrays are of one sub-type; the host may compare their reference
// level, boundary, configuration, elevation control and frame.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_ArrayObject : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override { return {}; }
    TXStringArray GetRecordParameters() override;
};

} // namespace Zeruzid
