#pragma once
// The document's void definitions, kept as tagged data 'QVVD' on the hidden record "VoidSettings": definition
// i is row i with ten values (value ids 0xFFFF0000 + n): 1 identifier, 2 name, 3 object type (16-bit),
// 4 universal name, 5 discipline (16-bit), 6 field value, 7 field name, 8 record name, 9 filter kind
// (16-bit), 10 script name. Rows are read from 0 up to the first row that cannot be read completely.
// Saving records nothing for undo: the caller has the record in the undo event it has open.

#include "voids/VoidDefinition.h"

#include <vector>

namespace VWFC::Definitions {

class CVoidDefinitions {
public:
    // Appends the stored definitions in row order; nothing without a record. True when the list is not
    // empty afterwards.
    static bool Load(std::vector<sVoidDefinition>& definitions);
    // Rewrites the store with one row a definition, in list order; nothing when the record cannot be made.
    static void Save(const std::vector<sVoidDefinition>& definitions);
};

} // namespace VWFC::Definitions
