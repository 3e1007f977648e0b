#pragma once
// One radiator product as it travels between the product chooser, the radiator's pane and the radiator's
// wrapper: a plain record copied by value. Every user reads and writes it by field name.

#include "host/HostTypes.h"
#include "host/TXString.h"

#include <cstdint>
#include <limits>

namespace Zeruzid {

struct HeatingDevice {
    static constexpr double kUnsetCoordinate = 1e100;

    // The radiator's "Number".
    int32_t number = 0;

    // Filled by the radiator object.
    TXString uid;
    TXString dimensions; // length, width and height joined by "x"
    TXString roomName;
    TXString roomNumber;
    TXString building;
    TXString spaceId;
    // Written by the product chooser.
    TXString type;
    TXString brand;
    TXString model;
    TXString subModel;

    double length = 0;
    double width = 0;
    double height = 0;
    double modelThermalPower = 0;
    double requestedThermalPower = 0;
    double balance = 0;
    double controlPointX = 0;
    double controlPointY = 0;
    double controlPointZ = 0;

    // Derived plan geometry of the body: its corners and its bounding box, unset by default.
    WorldPt corners[4] = {{kUnsetCoordinate, kUnsetCoordinate},
                          {kUnsetCoordinate, kUnsetCoordinate},
                          {kUnsetCoordinate, kUnsetCoordinate},
                          {kUnsetCoordinate, kUnsetCoordinate}};
    WorldRect bounds = {.left = std::numeric_limits<double>::max(),
                        .top = -std::numeric_limits<double>::max(),
                        .right = -std::numeric_limits<double>::max(),
                        .bottom = std::numeric_limits<double>::max()};

    int32_t thermostatPosition = 3;
};

} // namespace Zeruzid
