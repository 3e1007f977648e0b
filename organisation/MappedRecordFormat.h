#pragma once
// How the drawing holds the record format that an entry of the record mapping names. Records are attached
// only of a visible record format that is no plug-in object's own (not parametric); a hidden or parametric
// format refuses the entry. The name may also be free, or borne by an object that is no record format.

#include "host/TXString.h"

namespace VazavaZerev::Objects {

enum class EMappedFormat {
    Missing,     // no object of the open document bears the name
    OtherObject, // an object that is no record format bears it
    Attachable,  // a visible record format that is not parametric
    Refused,     // a hidden or parametric record format
};

EMappedFormat MappedFormatOf(const TXString& recordName);

} // namespace VazavaZerev::Objects
