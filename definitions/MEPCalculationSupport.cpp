/*
 * Hands out the address of the service's own list for a discipline, so a caller changes the stored
 * choice itself and must expect null for kDisciplineNone.
 */
#include "definitions/MEPCalculationSupport.h"

namespace VazavaZerev::Objects {

IMEPCalculationSupport::IMEPCalculationSupport(CallBackBlock*) {}

std::vector<VWIID>* IMEPCalculationSupport::ChosenMethods(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kElectrical:
        return &electricalMethods;
    case MEP::kDucting:
        return &ductingMethods;
    case MEP::kPiping:
        return &pipingMethods;
    case MEP::kDisciplineNone:
        break;
    }
    return nullptr;
}

} // namespace VazavaZerev::Objects
