#pragma once
// A cell's formula or typed value, read once into what working it out needs (see host/SDKWorksheets.h for
// the forms a worksheet knows).

#include "host/TXString.h"

#include <cstdint>
#include <optional>

namespace Standin {

struct WorksheetFormula {
    enum class Kind {
        Empty,  // an empty cell
        Number, // a typed number
        Text,   // a typed text or "='T'"
        Field,  // "='R'.'F'"
        Script, // "=RUNSCRIPT(folder; 'file')"
        Count,  // "=Count"
        Layer,  // "=Layer"
        Class,  // "=Class"
        Error,  // any other formula
    };
    Kind kind = Kind::Empty;
    double number = 0;
    TXString text;      // Text: the text; Field: the record format's name; Script: the file's relative path
    TXString field;     // Field: the field's name
    int32_t folder = 0; // Script: the host folder specifier
};

WorksheetFormula ReadWorksheetFormula(const TXString& formula);
// A text that reads whole, blanks around it aside, as a finite decimal number; none for any other text.
std::optional<double> ReadWorksheetNumber(const TXString& text);

} // namespace Standin
