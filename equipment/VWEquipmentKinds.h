#pragma once
// The equipment kinds: each fixes its discipline; the fittings balance the flows of their duct connectors;
// the air terminal sums its flow, checks its air directions, draws airflow arrows and names its airflow
// type. VWDuctFittingObj also holds the plug-in style map of every equipment object.

#include "equipment/VWMEPEquipmentObj.h"
#include "frame/StyleParameter.h"

namespace VWFC::VWObjects {

class VWDuctFittingObj : public VWMEPEquipmentObj {
public:
    explicit VWDuctFittingObj(MCObjectHandle object);

    // Shares the surplus of the incoming flow among the calculated outgoing duct connectors, writes the
    // object's "Flow", then rebuilds (VWMEPEquipmentObj::RecalculateObject).
    int32_t RecalculateObject() override;
    void ManageIFCData() override = 0;

    static std::vector<VWFC::PluginSupport::sStyleParameter> GetStyleMap();
    // "QV_AirTerminal" for fitting type 0, empty otherwise.
    static TXString GetFittingParametricName(int32_t fittingType);

protected:
    double fIncomingFlow = 0;
    double fOutgoingFlow = 0;
};

class VWDuctAirTerminalObj : public VWDuctFittingObj {
public:
    explicit VWDuctAirTerminalObj(MCObjectHandle object);
    static constexpr const char* kUniversalName = "QV_AirTerminal";
    static bool IsVWDuctAirTerminalObj(MCObjectHandle object);

    int32_t RecalculateObject() override;
    void ManageIFCData() override {}

private:
    double fTotalFlow = 0;
    bool fArrowLeft = false;
    bool fArrowTop = false;
    bool fArrowBottom = false;
    bool fArrowRight = false;
    double fArrowLength = 0;
    double fArrowOffset = 0;
};

class VWPlumbingFixtureObj : public VWDuctFittingObj {
public:
    explicit VWPlumbingFixtureObj(MCObjectHandle object);
    static constexpr const char* kUniversalName = "QV_PlumbingFixture";
    static bool IsVWPlumbingFixtureObj(MCObjectHandle object);

    int32_t RecalculateObject() override;
    void ManageIFCData() override {}
};

class VWMechanicalEquipmentObj : public VWDuctFittingObj {
public:
    explicit VWMechanicalEquipmentObj(MCObjectHandle object);
    static constexpr const char* kUniversalName = "QV_MechanicalEquipment";
    static bool IsVWMechanicalEquipmentObj(MCObjectHandle object);

    int32_t RecalculateObject() override;
    void ManageIFCData() override {}
};

class VWMEPAccessoryObj : public VWDuctFittingObj {
public:
    explicit VWMEPAccessoryObj(MCObjectHandle object);

    void ManageIFCData() override {}
};

class VWDuctAccessoryObj : public VWMEPAccessoryObj {
public:
    explicit VWDuctAccessoryObj(MCObjectHandle object);
    static constexpr const char* kUniversalName = "QV_DuctAccessory";
    static bool IsDuctAccessoryObj(MCObjectHandle object);
};

class VWPipeAccessoryObj : public VWMEPAccessoryObj {
public:
    explicit VWPipeAccessoryObj(MCObjectHandle object);
    static constexpr const char* kUniversalName = "QV_PipeAccessory";
    static bool IsPipeAccessoryObj(MCObjectHandle object);
};

} // namespace VWFC::VWObjects
