#pragma once
// A class of the document by name or internal index. Made by name, it adds the class when the document
// does not have it yet.

#include "host/SDKLayersClasses.h"

namespace VWFC::VWObjects {

class VWClass {
public:
    explicit VWClass(const TXString& name);
    explicit VWClass(InternalIndex index) : fIndex(index) {}

    // The class of that name when the drawing has one; otherwise an invalid class (index 0).
    static VWClass Find(const TXString& name);
    static InternalIndex GetNoneClassIndex();
    static bool IsValidClassIndex(InternalIndex index);
    bool IsValidClass() const { return IsValidClassIndex(fIndex); }

    InternalIndex GetClassIndex() const { return fIndex; }
    TXString GetName() const;
    // The class's pen foreground colour; black for an index that is no class.
    TRGBColor GetPenColorFore() const;

private:
    InternalIndex fIndex;
};

} // namespace VWFC::VWObjects
