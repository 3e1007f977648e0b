#pragma once
// The hydraulic results of one pipe or duct component, computed through a friction-factor calculation
// method, and the flow records the component reads its flows into.

#include "definitions/FlowState.h"
#include "definitions/MEPMaterial.h"
#include "definitions/MEPSizingSupport.h"
#include "host/VWParametricObj.h"

namespace VWFC::VWObjects {

class MEPSizing {
public:
    // Fills the record through the method's operations: perimeter, area, section and diameters always;
    // with a flow above 0 also velocity, Reynolds number with the flow state, relative roughness, friction
    // factor, pressure drop, friction loss (when the drop is above 0) and velocity pressure. Without a
    // method nothing happens.
    void Calculate(VazavaZerev::Math::IMEPSizingSupport_Abstract* method, double flow,
                   sMEPDimension dimension, double viscosity, double density, double roughness, double length,
                   double& filling);

    double hydraulicDiameter = 0;
    double equivalentDiameter = 0;
    double section = 0;
    double reynoldsNumber = 0;
    double frictionFactor = 0;
    double pressureDrop = 0;
    double velocityPressure = 0;
    double relativeRoughness = 0;
    double frictionLoss = 0; // pressure drop per length
    double velocity = 0;
    MEP::eFlowState flowState = MEP::kFlowStateUnknown;
    double perimeter = 0; // outer perimeter of the section
    double area = 0;      // outer surface: perimeter × length
};

// The flows of a pipe or duct component, in mm³/s.
struct sFlowComponentSettings {
    VWParametricObj* object = nullptr; // not owned
    double additionalFlow = 0;         // "AdditionalFlow"
    double calculatedFlow = 0;         // "__Flow"
    double totalFlow = 0;              // written to "Flow"

    // Reads the flows of the given object, which is remembered, or of the remembered one when none is
    // given, and writes the total to "Flow"; with neither nothing happens.
    void Get(VWParametricObj* from);
};

struct sPipeComponentSettings : sFlowComponentSettings {};
struct sDuctComponentSettings : sFlowComponentSettings {};

} // namespace VWFC::VWObjects
