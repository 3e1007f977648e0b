#pragma once
// Telling apart the plug-in types that exist once per discipline (the pipe, duct and cable-carrier
// components, the routing placeholders) by their universal names, and finding their objects.

#include "definitions/MEPTypes.h"
#include "host/HostTypes.h"
#include "host/VWPoint3D.h"

#include <vector>

namespace VWFC::VWObjects {

// The universal name of a family's type for a discipline; empty for a discipline without one.
using DisciplineTypeName = TXString (*)(MEP::eDiscipline discipline);

// The discipline (piping, ducting, electrical) whose type is named so, letter case ignored.
bool DisciplineOfName(const TXString& universalName, DisciplineTypeName nameOf, MEP::eDiscipline& discipline);
// A plug-in object of one of the types: its discipline and the integer value of "ComponentType"; the record
// format of one of them (the type's default record): its discipline and component type 0. False for
// anything else. The component type is set to 0 first.
bool DisciplineObjectType(MCObjectHandle object, DisciplineTypeName nameOf, MEP::eDiscipline& discipline,
                          MEP::eComponentType& componentType);
// Every plug-in object of the discipline's type, of all three for discipline 0, found with the traversal
// option; none for another discipline.
std::vector<MCObjectHandle> AllOfDiscipline(MEP::eDiscipline discipline, DisciplineTypeName nameOf,
                                            int16_t traversal);
// The plug-in objects of the discipline's type near the points (see PluginObjectsNear); none for discipline
// 0 and another discipline.
std::vector<MCObjectHandle> OfDisciplineNear(MEP::eDiscipline discipline, DisciplineTypeName nameOf,
                                             int16_t traversal,
                                             const std::vector<VWFC::Math::VWPoint3D>& points, double margin);

} // namespace VWFC::VWObjects
