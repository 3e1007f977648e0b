/*
 * Asks the host about classes and keeps only the index, so the name and pen colour are looked up
 * again at each call.
 */
#include "host/VWClass.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

VWClass::VWClass(const TXString& name) : fIndex(gSDK->AddClass(name)) {}

VWClass VWClass::Find(const TXString& name) {
    return VWClass(gSDK->ClassNameToIndex(name));
}

InternalIndex VWClass::GetNoneClassIndex() {
    return gSDK->ClassNameToIndex("None");
}

bool VWClass::IsValidClassIndex(InternalIndex index) {
    // Index 0 is turned down without asking the host; another index counts only when it has a
    // name.
    return index != 0 && !gSDK->ClassIndexToName(index).IsEmpty();
}

TXString VWClass::GetName() const {
    return gSDK->ClassIndexToName(fIndex);
}

TRGBColor VWClass::GetPenColorFore() const {
    TRGBColor color;
    gSDK->GetClassPenColorFore(fIndex, color);
    return color;
}

} // namespace VWFC::VWObjects
