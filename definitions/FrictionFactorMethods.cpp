// Names, descriptions, maker and disciplines of the module's friction-factor methods, as users and
// other modules see them.

#include "definitions/FrictionFactorMethods.h"

namespace VazavaZerev::Math {

// Kept in the common base, so the five methods show one maker without each overriding it.
TXString ModuleFrictionFactorMethod::GetMaker() {
    return "Zeruzid";
}

// Both disciplines are answered for each method, so the class named for ducts is offered for pipes
// too, and those named for pipes are offered for ducts.
std::vector<int64_t> ModuleFrictionFactorMethod::OnDisciplines() {
    return {MEP::kPiping, MEP::kDucting};
}

// This is display text; drawings store the method's identifier, so a change of wording here leaves
// stored types alone.
TXString IDuctSizingSupport_AltshulTsal::GetName() {
    return "Altshul-Tsal equation";
}

TXString IDuctSizingSupport_AltshulTsal::GetDescription() {
    return "Its accuary is limited to the relative roughness in the lower half of the Moody diagram.";
}

TXString IPipeSizingSupport_Zigrang::GetName() {
    return "Zigrang equation";
}

TXString IPipeSizingSupport_Zigrang::GetDescription() {
    return "Zigrang's equation is an approximation of the Colebrook equation use to solve for the Darcy "
           "friction factor explicitly. It is applied to fluid flowing in a filled circular pipe";
}

// Despite its general name this class is one method among the five and no base of the others:
// Zigrang, Haaland and Serghide derive from ModuleFrictionFactorMethod directly.
TXString IPipeSizingSupport::GetName() {
    return "Colebrook-White equation";
}

TXString IPipeSizingSupport::GetDescription() {
    return "The Colebrook-White equation expresses the Darcy friction factor f as a function of Reynolds "
           "number Re and pipe relative roughness, fitting the data of experimental studies of turbulent "
           "flow in smooth and rough pipes";
}

TXString IPipeSizingSupport_Haaland::GetName() {
    return "Haaland equation";
}

// Below Reynolds number 2300 the method leaves this equation and answers 64/Re, for example
// 64/2000 = 0.032.
TXString IPipeSizingSupport_Haaland::GetDescription() {
    return "Haaland's solution is used to solve directly for the Darcy-Weisbach friction factor f for a "
           "full-flowing circular pipe. It is an approximation of the implicit Colebrook-White equation";
}

TXString IPipeSizingSupport_Serghide::GetName() {
    return "Serghide equation";
}

TXString IPipeSizingSupport_Serghide::GetDescription() {
    return "Serghides's solution is used to solve directly for the Darcy-Weisbach friction factor f for a "
           "full-flowing circular pipe. It is an approximation of the implicit Colebrook-White equation";
}

} // namespace VazavaZerev::Math
