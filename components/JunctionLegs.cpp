// The 'QVJU' store of junction legs.

#include "components/JunctionLegs.h"

#include "host/VWDataSerializerSimple.h"

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;

namespace JunctionLegs {

namespace {

// These numbers are the keys under which legs are saved in documents, so changing or reusing one
// would make stored legs unreadable or misread.
const GroupID kDirectionX(0xFFFF0001);
const GroupID kDirectionY(0xFFFF0002);
const GroupID kDirectionZ(0xFFFF0003);
const GroupID kWidthText(0xFFFF0004);
const GroupID kHeightText(0xFFFF0005);
const GroupID kFlow(0xFFFF0006);
const GroupID kShape(0xFFFF0007);
const GroupID kLength(0xFFFF0008);
const GroupID kDimensionType(0xFFFF0009);

// The leg at the index; false when one of its first six values is missing.
bool ReadLeg(const VWDataSerializerSimple& store, uint32_t index, sUserData_JunctionLeg& leg) {
    // The chain stops at the first missing value, so a leg may be left half filled when false is
    // returned; Read then discards it.
    if (!store.GetValueOutDouble(kDirectionX, index, leg.direction.x) ||
        !store.GetValueOutDouble(kDirectionY, index, leg.direction.y) ||
        !store.GetValueOutDouble(kDirectionZ, index, leg.direction.z) ||
        !store.GetValueOutTXString(kWidthText, index, leg.widthText) ||
        !store.GetValueOutTXString(kHeightText, index, leg.heightText) ||
        !store.GetValueOutDouble(kFlow, index, leg.flow))
        return false;
    store.GetValueOutSint32(kShape, index, leg.shape);
    store.GetValueOutDouble(kLength, index, leg.length);
    // The value is stored with 16 bits but the field has 32, so it is read through a variable of
    // the stored type.
    int16_t dimensionType = 0;
    if (store.GetValueOutSint16(kDimensionType, index, dimensionType))
        leg.dimensionType = dimensionType;
    return true;
}

} // namespace

std::vector<sUserData_JunctionLeg> Read(MCObjectHandle junction) {
    std::vector<sUserData_JunctionLeg> legs;
    VWDataSerializerSimple store(junction, kTag);
    if (!store.Load())
        return legs;
    // No count is stored: with three legs, index 3 finds no direction and ends the loop. A gap
    // would therefore hide the legs after it.
    for (uint32_t index = 0;; ++index) {
        sUserData_JunctionLeg leg;
        if (!ReadLeg(store, index, leg))
            return legs;
        legs.push_back(leg);
    }
}

void Write(MCObjectHandle junction, const std::vector<sUserData_JunctionLeg>& legs) {
    VWDataSerializerSimple store(junction, kTag);
    // Without clearing, a shorter list would leave old legs behind: going from four legs to two,
    // Read would still find those at indexes 2 and 3.
    store.Clear();
    for (uint32_t index = 0; index < legs.size(); ++index) {
        const sUserData_JunctionLeg& leg = legs[index];
        store.SetValueDouble(kDirectionX, index, leg.direction.x);
        store.SetValueDouble(kDirectionY, index, leg.direction.y);
        store.SetValueDouble(kDirectionZ, index, leg.direction.z);
        store.SetValueTXString(kWidthText, index, leg.widthText);
        store.SetValueTXString(kHeightText, index, leg.heightText);
        store.SetValueDouble(kFlow, index, leg.flow);
        store.SetValueSint32(kShape, index, leg.shape);
        store.SetValueDouble(kLength, index, leg.length);
        // Narrowed to match the 16-bit read in ReadLeg; the pane's choices 0 to 2 fit easily.
        store.SetValueSint16(kDimensionType, index, int16_t(leg.dimensionType));
    }
    store.Save(false);
}

} // namespace JunctionLegs
