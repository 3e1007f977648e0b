#pragma once
// The criterion of a database row, "=DATABASE((term & term ...))", read once into the tests an object must
// pass (see host/SDKWorksheets.h for the terms).

#include "standin/document/HostObject.h"

#include <optional>
#include <vector>

namespace Standin {

struct WorksheetCriterion {
    // A test of a record field's text: ('U'.'F'<>'v') or ('U'.'F'='v').
    struct FieldTest {
        TXString format;
        TXString field;
        TXString value;
        bool equal = false;
    };
    bool inObjects = false;        // INOBJECT
    bool notInReferences = false;  // NOTINREFDLVP
    std::vector<TXString> formats; // (R IN['U']), each
    std::vector<TXString> symbols; // (S = 'D'), each: instances of the symbol definition D
    std::vector<FieldTest> fieldTests;
};

// The object's record of the format named, letter case ignored (worksheets name formats as users type them);
// null when it has none.
const HostObject* WorksheetRecord(const HostObject& object, const TXString& formatName);

// Whether the formula is a criterion at all (it makes its row a database row), readable or not.
bool IsWorksheetCriterion(const TXString& formula);
// None for a formula that is no criterion or holds a term the host cannot read.
std::optional<WorksheetCriterion> ReadWorksheetCriterion(const TXString& formula);
// Whether the object passes the record, field and symbol tests (INOBJECT and NOTINREFDLVP choose where
// objects are looked for, not what they are).
bool PassesWorksheetCriterion(const WorksheetCriterion& criterion, const HostObject& object);

} // namespace Standin
