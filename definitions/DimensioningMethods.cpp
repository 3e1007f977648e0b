#include "definitions/DimensioningMethods.h"

namespace VazavaZerev::Extension {

using VWFC::Definitions::sSizingRestriction;

TXString IHvan_Dimensioning_Velocity::GetName() {
    return "Velocity";
}

TXString IHvan_Dimensioning_Velocity::GetDescription() {
    return "This method calculates based on the velocity and flow.";
}

TXString IHvan_Dimensioning_Velocity::GetMaker() {
    return "Zeruzid";
}

std::vector<sSizingRestriction> IHvan_Dimensioning_Velocity::GetRestrictions() {
    return {{MEP::kDucting, {}}, {MEP::kPiping, {}}};
}

TXString IHvan_Dimensioning_Friction::GetName() {
    return "Friction";
}

TXString IHvan_Dimensioning_Friction::GetDescription() {
    return "This method calculates based on the max allowed pressure drop.";
}

TXString IHvan_Dimensioning_Friction::GetMaker() {
    return "Zeruzid";
}

// Every ducting family but exhaust air (2).
std::vector<sSizingRestriction> IHvan_Dimensioning_Friction::GetRestrictions() {
    return {{MEP::kDucting, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}}, {MEP::kPiping, {}}};
}

} // namespace VazavaZerev::Extension
