#include "host/VWClass.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

VWClass::VWClass(const TXString& name) : fIndex(gSDK->AddClass(name)) {}

TXString VWClass::GetName() const {
    return gSDK->ClassIndexToName(fIndex);
}

} // namespace VWFC::VWObjects
