#pragma once
// The connector records of the four kinds, each beginning with the connector's base data: ducts and pipes
// add their flow data, electrical connectors their loads and circuit tag, cable carriers their family.

#include "connectors/ConnectorBaseData.h"
#include "host/VWPoint2D.h"

namespace MEP {

// The flow data of a duct or pipe connector.
struct sFlowConnectorData {
    VWFC::VWObjects::sConnectorBaseData base;
    double flowFactor = 0;
    double lossCoefficient = 0;
    int32_t flowConfiguration = 3; // 0 calculated, 1 preset
    TXString text;                 // carried and copied; no connector operation fills or reads it
    int32_t flowDirection = 3;     // MEP::eFlowDirection
    int32_t lossMethod = 4;        // 0 undefined, 1 coefficient, 2 specific pressure drop
    double pressureDrop = 0;       // Pa
    double flow = 0;               // internal flow unit: cubic millimetres per second
    double minFlow = 0;
    double maxFlow = 0;
};

namespace Ducting {

struct sConnectorData : sFlowConnectorData {
    int32_t family = 4;
    int32_t familyType = -1;
    int32_t systemIndex = -1;
};

} // namespace Ducting

namespace Piping {

struct sConnectorData : sFlowConnectorData {
    int32_t family = 12;
    int32_t systemIndex = -1;
    int32_t familyType = -1;
};

} // namespace Piping

namespace Electrical {

struct sConnectorData {
    VWFC::VWObjects::sConnectorBaseData base;
    int32_t family = 9;
    int32_t familyType = -1;
    int32_t systemIndex = -1;
    int64_t numPoles = 1;
    int32_t powerFactorState = 0; // 1 when the power factor is below 0
    int32_t loadCategory = -1;    // index of a load classification, -1 none
    double voltage = 0;
    int32_t loadBalance = 0; // 1 balanced
    double apparentLoad[3] = {0, 0, 0};
    double realLoad[3] = {0, 0, 0};
    double powerFactor = 1.0;
    int32_t circuitTagHAlign = 2; // the host's horizontal text alignment
    int32_t circuitTagVAlign = 3; // the host's vertical text alignment
    VWFC::Math::VWPoint2D circuitTagPosition;
};

} // namespace Electrical

namespace CableCarrier {

struct sConnectorData {
    VWFC::VWObjects::sConnectorBaseData base;
    int32_t family = 9;
    int32_t familyType = -1;
    int32_t systemIndex = -1;
};

} // namespace CableCarrier

} // namespace MEP
