#pragma once
// The module's five friction-factor calculation methods. They are registered in the calculation-method
// group in the order Altshul-Tsal, Zigrang, Colebrook-White, Haaland, Serghide; a family type names its
// method by the text of the method's identifier, so drawings store those identifiers. Each is offered for
// piping and ducting and holds nothing but its reference count.

#include "definitions/MEPSizingSupport.h"
#include "host/VCOMImpl.h"

namespace VazavaZerev::Math {

// What the module's methods share: the maker and the disciplines.
class ModuleFrictionFactorMethod : public VCOMImmediateImpl<IMEPSizingSupport_Abstract> {
public:
    TXString GetMaker() override;
    std::vector<int64_t> OnDisciplines() override;
};

// 0.11·(r + 68/Re)^0.25, lowered to 0.85·f′ + 0.0028 below 0.018, at every Reynolds number.
class IDuctSizingSupport_AltshulTsal : public ModuleFrictionFactorMethod {
public:
    TXString GetName() override;
    TXString GetDescription() override;
    double FrictionFactor(double roughness, double hydraulicDiameter, double reynolds) override;
};

// An explicit three-step approximation of Colebrook-White at every Reynolds number; 0 for a Reynolds
// number that is not positive.
class IPipeSizingSupport_Zigrang : public ModuleFrictionFactorMethod {
public:
    TXString GetName() override;
    TXString GetDescription() override;
    double FrictionFactor(double roughness, double hydraulicDiameter, double reynolds) override;
};

// The implicit Colebrook-White equation, solved to full double precision; 64/Re below Re 2300.
class IPipeSizingSupport : public ModuleFrictionFactorMethod {
public:
    TXString GetName() override;
    TXString GetDescription() override;
    double FrictionFactor(double roughness, double hydraulicDiameter, double reynolds) override;
};

// Haaland's explicit formula; 64/Re below Re 2300.
class IPipeSizingSupport_Haaland : public ModuleFrictionFactorMethod {
public:
    TXString GetName() override;
    TXString GetDescription() override;
    double FrictionFactor(double roughness, double hydraulicDiameter, double reynolds) override;
};

// Serghides's three-step accelerated approximation of Colebrook-White at every Reynolds number.
class IPipeSizingSupport_Serghide : public ModuleFrictionFactorMethod {
public:
    TXString GetName() override;
    TXString GetDescription() override;
    double FrictionFactor(double roughness, double hydraulicDiameter, double reynolds) override;
};

} // namespace VazavaZerev::Math
