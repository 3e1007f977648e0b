#pragma once
// The select-similar providers of the pipe, duct and cable-carrier placeholders. Placeholders are of one
// sub-type when their component type agrees; the host may then compare their classification and size. The
// three types each offer their own class; the lists are the same for all of them.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_MEPPlaceholder : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;
};

class CProviderSelectSimilar_PipePlaceholder : public CProviderSelectSimilar_MEPPlaceholder {};
class CProviderSelectSimilar_DuctPlaceholder : public CProviderSelectSimilar_MEPPlaceholder {};
class CProviderSelectSimilar_CableCarrierPlaceholder : public CProviderSelectSimilar_MEPPlaceholder {};

} // namespace Zeruzid
