#pragma once
// The select-similar provider of the electrical devices and panels: objects are of one sub-type when their
// "Type" and "CustomType" agree; the host also compares "Name", except for panels and data switches, which
// have none to compare. Each object type's subclass only sets its kind.

#include "definitions/ElectricalTypes.h"
#include "frame/QV_ISelectSimilarProvider.h"

namespace Zeruzid {

class CProviderSelectSimilar_Device : public VazavaZerev::Extension::QV_ISelectSimilarProvider {
public:
    explicit CProviderSelectSimilar_Device(MEP::Electrical::eDeviceType deviceType)
        : fDeviceType(deviceType) {}

    // "Type", "CustomType" for kinds 0 to 17; empty for any other kind.
    TXStringArray GetSubTypeParameters() override;
    // "Type", "CustomType", "Name" for devices; "Type", "CustomType" for panels and data switches; empty
    // for any other kind.
    TXStringArray GetRecordParameters() override;

    MEP::Electrical::eDeviceType GetDeviceType() const { return fDeviceType; }

protected:
    MEP::Electrical::eDeviceType fDeviceType;
};

} // namespace Zeruzid
