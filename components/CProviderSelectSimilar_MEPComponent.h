#pragma once
// The select-similar providers of the pipe, duct and cable-carrier components. Components are of one
// sub-type when their family and family type agree; the host then compares the listed record values. The
// provider of a type is made with a component kind and the type's discipline: the kind adds the elbow's or
// transition's values, the discipline the cable carrier's or the insulation and lining values.

#include "definitions/MEPTypes.h"
#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_MEPComponent : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    CProviderSelectSimilar_MEPComponent(MEP::eComponentType kind, MEP::eDiscipline discipline)
        : fKind(kind), fDiscipline(discipline) {}

    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;

private:
    MEP::eComponentType fKind;
    MEP::eDiscipline fDiscipline;
};

class CProviderSS_PipeComponent : public CProviderSelectSimilar_MEPComponent {
public:
    using CProviderSelectSimilar_MEPComponent::CProviderSelectSimilar_MEPComponent;
};

class CProviderSS_DuctComponent : public CProviderSelectSimilar_MEPComponent {
public:
    using CProviderSelectSimilar_MEPComponent::CProviderSelectSimilar_MEPComponent;
};

class CProviderSS_CableCarrierComponent : public CProviderSelectSimilar_MEPComponent {
public:
    using CProviderSelectSimilar_MEPComponent::CProviderSelectSimilar_MEPComponent;
};

class CProviderSelectSimilar_PipeComponent : public CProviderSS_PipeComponent {
public:
    CProviderSelectSimilar_PipeComponent() : CProviderSS_PipeComponent(MEP::kComponentNone, MEP::kPiping) {}
};

class CProviderSelectSimilar_PipeFlexibleSegment : public CProviderSS_PipeComponent {
public:
    CProviderSelectSimilar_PipeFlexibleSegment()
        : CProviderSS_PipeComponent(MEP::kFlexibleSegment, MEP::kPiping) {}
};

// Also the provider of the duct flexible segments, hence its kind.
class CProviderSelectSimilar_DuctFlexibleSegment : public CProviderSS_DuctComponent {
public:
    CProviderSelectSimilar_DuctFlexibleSegment()
        : CProviderSS_DuctComponent(MEP::kFlexibleSegment, MEP::kDucting) {}
};

class CProviderSelectSimilar_CableCarrierComponent : public CProviderSS_CableCarrierComponent {
public:
    CProviderSelectSimilar_CableCarrierComponent()
        : CProviderSS_CableCarrierComponent(MEP::kComponentNone, MEP::kElectrical) {}
};

} // namespace Zeruzid
