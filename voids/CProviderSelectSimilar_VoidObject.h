#pragma once
// The voids' select-similar provider: voids of one discipline are of one sub-type; the host may compare
// their discipline and status.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_VoidObject : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;
};

} // namespace Zeruzid
