/*
 * Creates a locus and marks it through two adjacent object variables, the first set to 1 and the
 * second to the flag. The overloads differ only in the locus they create and the pair they use.
 */
#include "services/UtilitySnapLoci.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Utility {

namespace {

// Each constant is the first number of its pair; Mark adds 1 for the flag.
constexpr int16_t kPlanMasterSnap = 1400;
constexpr int16_t kSpaceMasterSnap = 1402;

// The master-snap mark and, in the variable after it, the flag.
MCObjectHandle Mark(MCObjectHandle locus, int16_t masterVariable, bool flag) {
    gSDK->SetObjectVariable(locus, masterVariable, TVariableBlock(int16_t{1}));
    gSDK->SetObjectVariable(locus, int16_t(masterVariable + 1), TVariableBlock(int16_t(flag ? 1 : 0)));
    return locus;
}

} // namespace

MCObjectHandle CreateMasterSnapLocus(const WorldPt3& point, bool flag) {
    return Mark(gSDK->CreateLocus3D(point), kSpaceMasterSnap, flag);
}

MCObjectHandle CreateMasterSnapLocus(const WorldPt& point, bool flag) {
    return Mark(gSDK->CreateLocus(point), kPlanMasterSnap, flag);
}

} // namespace Utility
