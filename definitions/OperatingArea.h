#pragma once
// Operating areas: shapes (a circle, a sector) that an equipment or electrical object carries and draws
// around itself. They are kept on the object as tagged data "QVOA", entry i of groups 1 to 7 being area i
// (name, type as 16 bits, radius, angle, direction, active, class name), and are copied with the object.

#include "host/HostTypes.h"
#include "host/VWPoint2D.h"

#include <vector>

namespace VWFC::Definitions {

struct sOperatingArea {
    enum eType : int32_t { kNone = 0, kCircle = 1, kSector = 2, kDiamond = 3 };

    TXString name;
    int32_t type = kNone;
    double radius = 0.0;    // mm
    double angle = 0.0;     // sweep of a sector (degrees)
    double direction = 0.0; // start angle of a sector (degrees)
    bool active = true;     // the area is drawn
    TXString className;     // class of the drawn shape; empty for none

    friend bool operator==(const sOperatingArea&, const sOperatingArea&) = default;
};

class OperatingArea {
public:
    // Appends the object's stored areas to `out`; true when `out` is then not empty. False for a null handle.
    static bool Get(const MCObjectHandle& object, std::vector<sOperatingArea>& out);
    // Replaces the object's areas by the list, in an undo event of its own ("OperatingArea_Manage").
    static void Save(const MCObjectHandle& object, const std::vector<sOperatingArea>& areas);
    // Switches every stored area of the object on or off, inside the undo event the caller has open.
    static void Activate(const MCObjectHandle& object, bool active);
    // Puts a circle (circle type) or an arc (sector and diamond types) of every active area, centred on the
    // position, into the container.
    static void Draw(MCObjectHandle object, MCObjectHandle container, VWFC::Math::VWPoint2D position);
};

} // namespace VWFC::Definitions
