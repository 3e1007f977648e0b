/*
 * Fills the cable-carrier record from the base data read by the shared constructor, and classifies
 * the connector while it is being built.
 */
#include "connectors/VWCableCarrierConnectorObj.h"

namespace VWFC::VWObjects {

VWCableCarrierConnectorObj::VWCableCarrierConnectorObj(MCObjectHandle connector)
    : VWMEPConnectorObj(connector) {
    fData.base = fBaseData;
    fData.base.connectorType = MEP::kConnectorCableCarrier;
    fData.family = fBaseData.family;
    fData.systemIndex = fBaseData.systemIndex;
    ManageClassification();
    // Copied after the classification, which can set the family type from the system.
    fData.familyType = fBaseData.familyType;
}

bool VWCableCarrierConnectorObj::IsCableCarrierConnectorObj(MCObjectHandle object) {
    return IsParametricObject(object) && VWObject(object).FindRecordObject("QV_CableCarrierConnector");
}

} // namespace VWFC::VWObjects
