#pragma once
// The legs of a junction: the branches that join its main run. They are not objects of their own; the
// junction object keeps them as typed values under the data tag 'QVJU', nine values per leg, the leg's
// number being the index of its values.

#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"
#include "host/TXString.h"
#include "host/VWPoint3D.h"

#include <cstdint>
#include <vector>

// One leg of a junction.
struct sUserData_JunctionLeg {
    // Unit vector from the junction centre towards the leg's end, in the junction's path coordinates.
    VWFC::Math::VWPoint3D direction;
    TXString widthText;  // size text of the leg's width (or diameter)
    TXString heightText; // size text of the leg's height
    double flow = 0;     // internal flow unit; added to the junction's flow
    double length = -1;  // from the centre to the leg's end, mm; 0 or less: the junction radius
    int32_t shape = -1;  // MEP::eShape of the leg; -1 none
    // 0: the leg takes the junction's start dimension and shape; otherwise its own texts and shape apply.
    int32_t dimensionType = 0;

    friend bool operator==(const sUserData_JunctionLeg&, const sUserData_JunctionLeg&) = default;
};

namespace JunctionLegs {

inline constexpr OSType kTag = MakeOSType("QVJU");

// The stored legs in order. Reading ends at the first index without a direction x, or at a leg whose
// first six values (direction, texts, flow) are not all there; shape, length and dimension type keep
// their defaults when missing. Nothing for a null object or an empty store.
std::vector<sUserData_JunctionLeg> Read(MCObjectHandle junction);

// Replaces the stored legs by the list.
void Write(MCObjectHandle junction, const std::vector<sUserData_JunctionLeg>& legs);

} // namespace JunctionLegs
