#pragma once
// The reference levels of the drawing: named elevations kept in the hidden format "CustomLevels", per level
// a text field named with the id (the name) and a real field id + "_OFFSET" (the elevation). A removed level
// keeps its blank fields, so ids are never used twice. Writes record the format into the undo event the
// caller has open.

#include "host/HostTypes.h"

#include <utility>
#include <vector>

namespace VWFC::VWObjects {
class VWParametricObj;
}

namespace VWFC::Definitions {

struct sReferenceLevel {
    int32_t id = -1;
    TXString name;
    double offset = 0.0; // the level's elevation (mm)
};

class CustomLevel {
public:
    // "CustomLevels", created empty (hidden) when missing; the object that bears the name whatever its kind.
    static MCObjectHandle GetCreateRF_CustomLevels();

    // The levels with an id and a name, highest first; a control character in a name reads as a space. A
    // drawing without the format has none, and is left without one.
    static std::vector<sReferenceLevel> Get();
    // The listed level of that id, or a level with id -1.
    static sReferenceLevel Get(const int& id);
    // (key, text) pairs of a pop-up: ("-1", none), ("0", "-"), then (id, name) of every level in Get order.
    static std::vector<std::pair<TXString, TXString>> GetMap();

    // Appends the level under a new id, which it writes into the record. Names are not checked.
    static void Add(sReferenceLevel& level);
    // Writes name and offset into the first field pair whose first name reads as the level's id; false when
    // there is none.
    static bool Edit(const sReferenceLevel& level);
    // Blanks the record (empty name, offset 0) and writes it with Edit.
    static bool Remove(sReferenceLevel& level);

    // Moves the object to the height of the level whose id its parameter holds; a parameter naming a level
    // that is gone is set to "-1".
    static void HandleReferenceLevel(VWFC::VWObjects::VWParametricObj* object, const TXString& parameterName);
};

} // namespace VWFC::Definitions
