#pragma once
// The static tables of the three component object types (pipe, duct and cable carrier) and of the two
// flexible-segment types: the object
// definition, the parameter table and the choice table with which each object definition builds its host
// framework base. They are built once, when the module is loaded, from one list of rows that says which
// types share each row, and never change afterwards.

#include "host/VWExtensionParametric.h"

#include <initializer_list>
#include <string_view>
#include <vector>

namespace Zeruzid {

struct ComponentObjectTables {
    const char* universalName = "";
    VWFC::PluginSupport::SParametricDef definition;
    // Ended by the empty row (empty name, field style 0).
    std::vector<VWFC::PluginSupport::SParametricParamDef> parameters;
    // Ended by a row of list 0.
    std::vector<VWFC::PluginSupport::SParametricParamChcsDef> choices;
};

// The row of that name as the component tables carry it (the routing placeholders' tables are made of the
// same rows); the empty row for a name no component table has.
const VWFC::PluginSupport::SParametricParamDef& ComponentParameterRow(std::string_view name);
// The component choices of the lists, list by list in the order given.
std::vector<VWFC::PluginSupport::SParametricParamChcsDef>
ComponentChoices(std::initializer_list<int16_t> lists);

extern const ComponentObjectTables kPipeComponentTables;
extern const ComponentObjectTables kDuctComponentTables;
extern const ComponentObjectTables kCableCarrierComponentTables;
// The flexible-segment object types "Duct Flexible Segment" and "Pipe Flexible Segment", which the module
// carries but never registers.
extern const ComponentObjectTables kDuctFlexSegmentTables;
extern const ComponentObjectTables kPipeFlexibleSegmentTables;

} // namespace Zeruzid
