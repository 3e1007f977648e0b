#pragma once
// The class legends' select-similar provider: legends are of one sub-type when their "Name" agrees,
// whatever classes they show; the host may compare the name and the layout parameters.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_ClassLegend : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;
};

} // namespace Zeruzid
