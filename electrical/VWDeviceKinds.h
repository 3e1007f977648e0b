#pragma once
// The wrappers of the device kinds that add nothing to the device wrapper but their kind: the event sink
// builds the one that fits the object, so that each kind may keep IFC data of its own.

#include "electrical/VWDeviceObj.h"

namespace VWFC::VWObjects {

class VWFixtureObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWLightingFixtureObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWCommunicationObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWDataObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWFireAlarmObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWNurseCallObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWSecurityObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWTelephoneObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWOtherObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWJunctionBoxObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

class VWDataSwitchObj : public VWDeviceObj {
public:
    using VWDeviceObj::VWDeviceObj;
    void ManageIFCData() override {}
};

} // namespace VWFC::VWObjects
