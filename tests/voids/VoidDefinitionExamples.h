#pragma once
// A void definition for the tests: the objects of one kind (and, for plug-in objects, one universal name)
// with the discipline of their voids, under a fresh identifier.

#include "voids/VoidDefinition.h"

inline VWFC::Definitions::sVoidDefinition VoidDefinitionSelecting(const char* name, int16_t objectType,
                                                                  int32_t discipline,
                                                                  const char* objectName = "") {
    VWFC::Definitions::sVoidDefinition definition;
    definition.name = name;
    definition.objectType = objectType;
    definition.discipline = discipline;
    definition.objectName = objectName;
    return definition;
}
