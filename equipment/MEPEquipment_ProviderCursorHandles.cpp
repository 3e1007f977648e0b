/*
 * Turns a handle index into the equipment's connector and answers the host's questions about that
 * handle from it. The image request stores the context's object in fLastObject, and the cue text
 * request falls back on it when its own context names no object. The visibility answer reads the
 * object's setting and leaves the stored handle alone.
 */
#include "equipment/MEPEquipment_ProviderCursorHandles.h"

#include "connectors/VWMEPConnectorObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "services/UtilityNames.h"

#include <memory>

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;
using VWFC::VWObjects::VWMEPConnectorObj;
using VWFC::VWObjects::VWMEPEquipmentObj;

namespace Zeruzid {

TXString MEPEquipment_ProviderCursorHandles::GetHandleCueText(ICursorHandlesContext* context) {
    const int32_t index = context->GetHandleIndex();
    const MCObjectHandle object = context->GetObject() ? context->GetObject() : fLastObject;
    if (index >= 0 && object) {
        const MCObjectHandle connector =
            VWMEPEquipmentObj(object).GetConnectorFromControlPoint(size_t(index));
        // The unique_ptr owns the wrapper made for this one query and frees it on return.
        const std::unique_ptr<VWMEPConnectorObj> wrapper(
            connector ? VWMEPConnectorObj::GetConnectorPointer(connector) : nullptr);
        if (wrapper)
            return wrapper->GetTooltip(true, true, true, true);
    }
    // Every path without a tooltip ends here, a negative index included, so a later request cannot
    // fall back on an outdated object.
    fLastObject = nullptr;
    return {};
}

TXString MEPEquipment_ProviderCursorHandles::GetHandleImageSpec(ICursorHandlesContext* context,
                                                                ViewPt& offset) {
    const int32_t index = context->GetHandleIndex();
    if (index < 0)
        return {};
    offset = {4, 4};
    // Stored before the connector is looked up, so the object stays remembered even if the handle
    // has no connector; a context without object clears the memory.
    fLastObject = context->GetObject();
    if (!fLastObject)
        return {};
    const MCObjectHandle connector =
        VWMEPEquipmentObj(fLastObject).GetConnectorFromControlPoint(size_t(index));
    if (!connector)
        return {};
    // GetType needs this second output; the image depends on the type it returns and on the system
    // assignment.
    MEP::eDiscipline discipline;
    return Utility::GetConnectorImage(VWMEPConnectorObj::GetType(connector, discipline),
                                      VWMEPConnectorObj::IsAssignedToSystem(connector));
}

bool MEPEquipment_ProviderCursorHandles::GetHandleIsVisible(ICursorHandlesContext* context) {
    if (context->GetHandleIndex() < 0 || !context->GetObject())
        return true;
    return VWMEPEquipmentObj(context->GetObject()).IsShowConnectors();
}

} // namespace Zeruzid
