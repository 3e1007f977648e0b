/*
 * Draws a reinforcement as a single 3D locus, put into the object's own container when created.
 */
#include "equipment/VWReinforcementObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

void VWReinforcementObj::DrawObject() {
    if (const MCObjectHandle locus = gSDK->CreateLocus3D({0, 0, 0}))
        gSDK->AddObjectToContainer(locus, fObject);
}

} // namespace VWFC::VWObjects
