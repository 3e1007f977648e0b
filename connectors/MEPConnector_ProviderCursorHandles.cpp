#include "connectors/MEPConnector_ProviderCursorHandles.h"

#include "host/VWParametricObj.h"
#include "services/UtilityNames.h"

#include <array>

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;

namespace Zeruzid {

namespace {

// The universal names of the connector types, by kind; the cue text of a handle names its kind so.
constexpr std::array<const char*, 4> kConnectorNames = {"QV_ElectricalConnector", "QV_DuctConnector",
                                                        "QV_PipeConnector", "QV_CableCarrierConnector"};

bool IsKind(MEP::eConnectorType kind) {
    return kind >= MEP::kConnectorElectrical && kind <= MEP::kConnectorCableCarrier;
}

// The object's connector kind, by its universal name; kNotAConnector for any other object.
MEP::eConnectorType ConnectorKindOf(MCObjectHandle object) {
    if (!VWFC::VWObjects::VWParametricObj::IsParametricObject(object))
        return MEP::kNotAConnector;
    const TXString name = VWFC::VWObjects::VWParametricObj(object).GetParametricName();
    for (size_t kind = 0; kind < kConnectorNames.size(); ++kind)
        if (name == kConnectorNames[kind])
            return MEP::eConnectorType(kind);
    return MEP::kNotAConnector;
}

// A connector is assigned to a system while its "__SystemIndex" names one (is not -1).
bool IsAssignedToSystem(MCObjectHandle object) {
    return VWFC::VWObjects::VWParametricObj(object).GetParamLong("__SystemIndex") != -1;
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
    fLastObject = context->GetObject();
    if (!fLastObject)
        return {};
    return Utility::GetConnectorImage(ConnectorKindOf(fLastObject), IsAssignedToSystem(fLastObject));
}

} // namespace Zeruzid
