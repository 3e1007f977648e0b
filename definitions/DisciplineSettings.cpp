/*
 * Picks one of the three settings objects held by value, so the pointer is valid only while its
 * owner lives.
 */
#include "definitions/DisciplineSettings.h"

namespace VWFC::Definitions {

const MEPSettings* DisciplineSettings::For(MEP::eDiscipline discipline) const {
    switch (discipline) {
    case MEP::kPiping:
        return &fPiping;
    case MEP::kDucting:
        return &fDucting;
    case MEP::kElectrical:
        return &fElectrical;
    default:
        return nullptr;
    }
}

} // namespace VWFC::Definitions
