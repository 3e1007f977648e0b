/*
 * Writes an IFC entity or a property set with its values to an object through the host's IFC
 * service. Each function fetches the service itself and leaves quietly when it or the object is
 * missing, so callers get no sign of failure.
 */
#include "services/UtilityIFC.h"

#include "host/SupportServices.h"

using VazavaZerev::IFCLib::IIFCSupport;

namespace Utility {

void SetIFCEntityMAP(MCObjectHandle object, const TXString& entity, const IFCValues& values, bool enable) {
    VCOMPtr<IIFCSupport> ifc(IID_IFCSupport);
    if (!ifc || !object)
        return;
    // Preparation comes before the first read or write of the object's IFC data.
    if (enable)
        ifc->PrepareObject(object, true);
    TXString current;
    ifc->GetEntity(object, current);
    if (current != entity)
        ifc->SetEntity(object, entity);
    for (const auto& [property, value] : values)
        ifc->SetEntityValue(object, property, value);
}

void SetIFCPSetEntityMAP(MCObjectHandle object, const TXString& propertySet, const IFCValues& values) {
    VCOMPtr<IIFCSupport> ifc(IID_IFCSupport);
    if (!ifc || !object)
        return;
    bool present = false;
    const int32_t count = ifc->GetNumPsets(object);
    // The search ends at the first set of that name; a set found is reused, so a repeated call
    // does not add a second one.
    for (int32_t index = 0; index < count && !present; ++index)
        present = ifc->GetPsetName(object, index) == propertySet;
    if (!present)
        ifc->AddPset(object, propertySet);
    for (const auto& [property, value] : values)
        ifc->SetPsetValue(object, propertySet, property, value);
}

} // namespace Utility
