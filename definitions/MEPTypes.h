#pragma once
// The enumerations shared by the whole module. Their numbers are stored in parameters, records and files.

#include <cstdint>

namespace MEP {

// Cable carriers belong to the electrical discipline.
enum eDiscipline : int32_t { kDisciplineNone = 0, kPiping = 1, kDucting = 2, kElectrical = 3 };

// Stored as the text of its number in the parameter "ComponentType"; 0 is treated as a segment. There is
// no 7.
enum eComponentType : int32_t {
    kComponentNone = 0,
    kSegment = 1,
    kSegmentGroup = 2,
    kFlexibleSegment = 3,
    kElbow = 4,
    kTransition = 5,
    kJunction = 6,
    kPlaceholder = 8,
};

enum eConnectorType : int32_t {
    kConnectorElectrical = 0,
    kConnectorDuct = 1,
    kConnectorPipe = 2,
    kConnectorCableCarrier = 3,
    kNotAConnector = 4,
};

enum eShape : int32_t { kRound = 0, kRectangular = 1, kOval = 2 };

enum eFlowDirection : int32_t { kFlowIn = 0, kFlowOut = 1, kFlowBoth = 2 };

// Status of a void.
enum eStatus : int32_t { kPending = 0, kAccepted = 1, kRejected = 2 };

enum eEquipmentType : int32_t { kTerminalOrFixture = 0, kAccessory = 1, kMechanicalEquipment = 2 };

} // namespace MEP
