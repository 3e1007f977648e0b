/*
 * Passes lists of property entries to the host for one object type. DeclareExtendedProperties sets
 * the program variable and then hands over to SetExtendedProperties, which alone talks to the
 * extended-properties interface.
 */
#include "frame/ExtendedPropertyList.h"

#include "host/ExtendedProps.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Zeruzid {

// Copies the entries, so the result doesn't depend on the source arrays. An id found in two lists
// stays twice, and its later entry is set last.
std::vector<sExtendedProperty>
JoinedProperties(std::initializer_list<std::span<const sExtendedProperty>> lists) {
    std::vector<sExtendedProperty> joined;
    for (const std::span<const sExtendedProperty> list : lists)
        joined.insert(joined.end(), list.begin(), list.end());
    return joined;
}

void DeclareExtendedProperties(int32_t objectTypeID, std::span<const sExtendedProperty> properties) {
    using namespace VazavaZerev::Extension;
    gSDK->SetProgramVariable(kProgramVariable_ExtendedProps, TVariableBlock(int16_t(3)));
    SetExtendedProperties(objectTypeID, properties);
}

void SetExtendedProperties(int32_t objectTypeID, std::span<const sExtendedProperty> properties) {
    using namespace VazavaZerev::Extension;
    VCOMPtr<IExtendedProps> host(IID_ExtendedProps);
    if (!host)
        return;
    // The oneByte flag picks the host call: ByteProperty(11, 8) sends the byte 8, while
    // BooleanProperty(7, true), stored as value 1, sends true.
    for (const sExtendedProperty& property : properties)
        if (property.oneByte)
            host->SetObjectPropertyChar(objectTypeID, property.id, property.value);
        else
            host->SetObjectProperty(objectTypeID, property.id, property.value != 0);
}

} // namespace Zeruzid
