#pragma once
// The data of one connector that every connector record begins with and that equipment collects per
// connector: where it is and points to, what it is, its system, its shape and sizes, and its links.

#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"
#include "host/VWPoint3D.h"

namespace VWFC::VWObjects {

struct sConnectorBaseData {
    VWFC::Math::VWPoint3D position;  // the translation of the object matrix
    VWFC::Math::VWPoint3D direction; // the connector's axis: (0, 0, 1) turned by the object matrix
    MCObjectHandle object = nullptr;
    MCObjectHandle owner = nullptr; // the equipment holding the connector; filled by the equipment only
    MEP::eConnectorType connectorType = MEP::kNotAConnector;
    int32_t family = -1;
    int32_t familyType = -1;
    int32_t systemIndex = -1; // -1: no system
    int32_t shape = -1;       // MEP::eShape
    double width = 0;         // millimetres, as the other sizes
    double height = 0;
    double radius = 0;
    double connectorHeight = 0; // the length of the connector's extrusion
    bool primary = false;
    TXString linkedObjectID; // the name of the object the connector serves
    TXString ownID;          // the connector's own name
    TXString description;
};

} // namespace VWFC::VWObjects
