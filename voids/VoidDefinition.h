#pragma once
// A void definition: a named set of drawing objects (by host object type, universal name and an optional
// field value) and the discipline that their voids belong to. Mappings refer to it by its identifier.

#include "host/TXString.h"

#include <cstdint>

namespace VWFC::Definitions {

struct sVoidDefinition {
    sVoidDefinition(); // with a new identifier

    TXString name;           // display name, unique among the definitions
    TXString identifier;     // braced UUID text; stays with the definition for its whole life
    int32_t filterKind = 0;  // 0 by object, 1 by script
    int16_t objectType = -1; // host object type of the selected objects
    TXString scriptName;
    TXString objectName;    // universal name of the plug-in object type
    TXString value;         // value that the field must hold
    TXString fieldName;     // field that must hold the value
    TXString recordName;    // format of the field; empty for the object's own parameter record
    int32_t discipline = 0; // 0 other, 1 plumbing, 2 mechanical, 3 electrical, 4 architectural, 5 structural

    // Whether a comes before b when definitions are listed grouped by the localized name of their
    // discipline and then by their name: the discipline's name followed by the name, compared as texts.
    static bool SortUsingDiscipline(const sVoidDefinition& a, const sVoidDefinition& b);

    friend bool operator==(const sVoidDefinition&, const sVoidDefinition&) = default;
};

} // namespace VWFC::Definitions
