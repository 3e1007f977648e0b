/*
 * Names and pictures a connector's cursor handle. The two requests share fLastObject: the image
 * request stores the context's object there, and the cue text accepts it when its own context has
 * none. The text follows the provider's kind, the image the object's own kind and system
 * assignment.
 */
#include "connectors/MEPConnector_ProviderCursorHandles.h"

#include "connectors/VWMEPConnectorObj.h"
#include "services/UtilityNames.h"

#include <array>

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;

namespace Zeruzid {

namespace {

// The universal names of the connector types, by kind; the cue text of a handle names its kind so.
constexpr std::array<const char*, 4> kConnectorNames = {"QV_ElectricalConnector", "QV_DuctConnector",
                                                        "QV_PipeConnector", "QV_CableCarrierConnector"};

// The kind indexes kConnectorNames, so this range test keeps other values out, and the names must
// follow the enum's order.
bool IsKind(MEP::eConnectorType kind) {
    return kind >= MEP::kConnectorElectrical && kind <= MEP::kConnectorCableCarrier;
}

} // namespace

TXString MEPConnector_ProviderCursorHandles::GetHandleCueText(ICursorHandlesContext* context) {
    if (context->GetHandleIndex() >= 0 && (context->GetObject() || fLastObject) && IsKind(fKind))
        return kConnectorNames[size_t(fKind)];
    fLastObject = nullptr;
    return {};
}

TXString MEPConnector_ProviderCursorHandles::GetHandleImageSpec(ICursorHandlesContext* context,
                                                                ViewPt& offset) {
    if (context->GetHandleIndex() < 0)
        return {};
    offset = {4, 4};
    // Stored before the null test, so a request without an object also clears the remembered one.
    fLastObject = context->GetObject();
    if (!fLastObject)
        return {};
    MEP::eDiscipline discipline;
    return Utility::GetConnectorImage(VWFC::VWObjects::VWMEPConnectorObj::GetType(fLastObject, discipline),
                                      VWFC::VWObjects::VWMEPConnectorObj::IsAssignedToSystem(fLastObject));
}

} // namespace Zeruzid
