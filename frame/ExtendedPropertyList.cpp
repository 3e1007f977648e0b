#include "frame/ExtendedPropertyList.h"

#include "host/ExtendedProps.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

void DeclareExtendedProperties(int32_t objectTypeID, std::span<const sExtendedProperty> properties) {
    using namespace VazavaZerev::Extension;
    gSDK->SetProgramVariable(kProgramVariable_ExtendedProps, TVariableBlock(int16_t(3)));
    VCOMPtr<IExtendedProps> host(IID_ExtendedProps);
    if (!host)
        return;
    for (const sExtendedProperty& property : properties)
        if (property.oneByte)
            host->SetObjectPropertyChar(objectTypeID, property.id, property.value);
        else
            host->SetObjectProperty(objectTypeID, property.id, property.value != 0);
}

} // namespace Zeruzid
