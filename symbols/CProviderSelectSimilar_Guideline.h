#pragma once
// The guidelines' select-similar provider: all guidelines are of one sub-type; the host may compare their
// half length and their three axis classes.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_Guideline : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override { return {}; }
    TXStringArray GetRecordParameters() override;
};

} // namespace Zeruzid
