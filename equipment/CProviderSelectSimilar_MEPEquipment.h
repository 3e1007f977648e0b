#pragma once
// The select-similar providers of the equipment objects: objects are of one sub-type when their name and
// symbol agree, and the host compares the same two values. Every equipment type offers its own class.

#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_MEPEquipment : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    TXStringArray GetSubTypeParameters() override;
    TXStringArray GetRecordParameters() override;
};

class CProviderSelectSimilar_MechanicalEquipment : public CProviderSelectSimilar_MEPEquipment {};
class CProviderSelectSimilar_DuctAirTerminal : public CProviderSelectSimilar_MEPEquipment {};
class CProviderSelectSimilar_DuctAccessory : public CProviderSelectSimilar_MEPEquipment {};
class CProviderSelectSimilar_PipeAccessory : public CProviderSelectSimilar_MEPEquipment {};
class CProviderSelectSimilar_PlumbingFixture : public CProviderSelectSimilar_MEPEquipment {};

} // namespace Zeruzid
