#pragma once
// Components keep no links to each other: whether two of them meet is worked out from their connection
// spots, points in world coordinates where a component can be joined. This header holds the tolerance of
// meeting and the record of one component met at a spot.

#include "definitions/MEPMaterial.h"
#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"
#include "host/VWPolygon3D.h"
#include "host/VWTransformMatrix.h"

#include <cstdint>

// Two connection spots, or a spot and a line, meet when they lie within 0.1 mm (world units are
// millimetres).
inline constexpr double kConnectionTolerance = 0.1;

// One component met at a connection spot of the searching component.
struct sAdjacentComponent {
    int32_t kind = 0; // not set by the search
    MCObjectHandle object = nullptr;
    VWFC::Math::VWPolygon3D path; // the met component's 3D path in its own coordinates
    MEP::eComponentType componentType = MEP::kComponentNone;
    VWFC::Math::VWTransformMatrix matrix; // the met component's object matrix
    sMEPDimension dimension;              // its start dimension
    sMEPDimension secondDimension;        // left empty by the search
    int32_t ownSpotIndex = 0;             // the searching component's spot that was met
    int32_t otherSpotIndex = 0;           // the met component's spot; 0 for a meeting on its line
    bool onLine = false; // the spot lies on the met component's line, not on one of its spots

    // For a path of at least two vertices: its end vertices, the span from first to last and the span's
    // unit direction. False (arguments untouched) for a shorter path.
    bool GetDirection(VWFC::Math::VWPoint3D& first, VWFC::Math::VWPoint3D& last, VWFC::Math::VWPoint3D& span,
                      VWFC::Math::VWPoint3D& direction) const;
};

// One equipment object met by another object's connectors: the object and its matrix; the rest keeps the
// record's defaults.
struct sAdjacentEquipment {
    MCObjectHandle object = nullptr;
    VWFC::Math::VWPoint3D point;
    int32_t kind = 3;
    VWFC::Math::VWTransformMatrix matrix;
    sMEPDimension dimension;
    int32_t value = 0;
};
