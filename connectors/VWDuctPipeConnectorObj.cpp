/*
 * Recognizes duct and pipe connectors by the record they carry, and supplies the size text that
 * the shared flow tooltip appends.
 */
#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"

namespace VWFC::VWObjects {

bool VWDuctConnectorObj::IsDuctConnectorObj(MCObjectHandle object) {
    return IsParametricObject(object) && VWObject(object).FindRecordObject("QV_DuctConnector");
}

TXString VWDuctConnectorObj::SizeText(const VWFC::Definitions::DuctSettings& settings) const {
    return GetSizeString(fData.base.shape, fData.base.width, fData.base.height, MEP::kDucting, settings);
}

bool VWPipeConnectorObj::IsPipeConnectorObj(MCObjectHandle object) {
    return IsParametricObject(object) && VWObject(object).FindRecordObject("QV_PipeConnector");
}

TXString VWPipeConnectorObj::SizeText(const VWFC::Definitions::PipingSettings& settings) const {
    // The radius is doubled to a diameter, so 25 is shown from 50; the height is passed as 0.
    return GetSizeString(fData.base.shape, 2 * fData.base.radius, 0, MEP::kPiping, settings);
}

} // namespace VWFC::VWObjects
