#pragma once
// IFC tagging of pipe, duct and cable-carrier components: the entity (a flow segment for segments and
// flexible segments, a flow fitting for the other kinds) and the property sets of the component's run
// length, elevation, sizes, shape, material and systems.

#include "components/VWMEPComponentObj.h"

#include <map>

// One IFC property set: its name and the values of its properties by name.
struct sIfcPropertySet {
    explicit sIfcPropertySet(const TXString& setName) : name(setName) {}

    TXString name;
    std::map<TXString, TXString> values;
};

namespace VWFC::VWObjects {

class VWPipeComponent {
public:
    static void SetIfcTag(VWMEPComponentObj& component, MEP::eComponentType componentType,
                          const TXString& firstSystem, const TXString& secondSystem);
};

class VWDuctComponent {
public:
    static void SetIfcTag(VWMEPComponentObj& component, MEP::eComponentType componentType,
                          const TXString& firstSystem, const TXString& secondSystem);
};

class VWCableCarrierComponent {
public:
    static void SetIfcTag(VWMEPComponentObj& component, MEP::eComponentType componentType,
                          const TXString& firstSystem, const TXString& secondSystem);
};

} // namespace VWFC::VWObjects
