#pragma once
// What the host's IFC service keeps of an object (IFCSupport): its entity with the entity's values and its
// property sets with theirs. It is part of the object's state, so it is saved and loaded with the object,
// copied when the object is duplicated, restored by undo and gone with the object.

#include "host/TXString.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Standin {

// Name and value pairs in the order first set; setting a name again replaces its value in place.
using IFCValues = std::vector<std::pair<TXString, TXString>>;

struct IFCPropertySet {
    TXString name;
    IFCValues values;
    friend bool operator==(const IFCPropertySet&, const IFCPropertySet&) = default;
};

struct IFCObjectData {
    int32_t preparations = 0; // PrepareObject calls with true
    TXString entity;          // empty until set
    IFCValues entityValues;   // only while there is an entity
    std::vector<IFCPropertySet> propertySets;
    bool IsEmpty() const { return *this == IFCObjectData{}; }
    friend bool operator==(const IFCObjectData&, const IFCObjectData&) = default;
};

} // namespace Standin
