// A fitting's radius and a lining's thickness changed from outside the pane, checked against what the
// component takes.

#include "components/ComponentParameterEdits.h"

#include "components/FittingNeighbours.h"
#include "components/HydraulicInputs.h"
#include "components/VWMEPElbowObj.h"
#include "components/VWMEPJunctionObj.h"
#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/TXResStr.h"

#include <memory>

namespace VWFC::VWObjects {

namespace {

// The radius refused for the fitting, as its pane would refuse it; none when it takes it.
template <typename Fitting> bool RefuseRadius(Fitting& fitting, double radius, const char* label) {
    if (Math::MathUtils::Equalish(radius, fitting.GetRadius(), kConnectionTolerance))
        return false;
    sMEPDimension start;
    fitting.GetDimensions(start, false);
    const double least = start.width.outer / 2;
    if (radius < least) {
        gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"),
                            GlobalText(label) + ": " +
                                FillResourceText(GlobalText("Limits_AtLeast"),
                                                 gSDK->MeasureToText(least, EMeasureKind::Dimension)));
        return true;
    }
    return !fitting.SetRadius(radius);
}

} // namespace

bool FollowRadiusParameter(MCObjectHandle object, const TXString& parameter, const TXString& former) {
    if (parameter != "Radius")
        return false;
    const std::unique_ptr<VWMEPComponentObj> component = VWMEPComponentObj::WithMaterials(object);
    Tools::CGenericParamProvider params(object);
    const double radius = params.GetParamReal(parameter);
    bool refused = false;
    if (auto* elbow = dynamic_cast<VWMEPElbowObj*>(component.get()))
        refused = RefuseRadius(*elbow, radius, "param_ElbowRadius");
    else if (auto* junction = dynamic_cast<VWMEPJunctionObj*>(component.get()))
        refused = RefuseRadius(*junction, radius, "param_JunctionRadius");
    if (refused)
        params.SetParamString(parameter, former);
    return refused;
}

bool RefuseLiningFillingBore(MCObjectHandle object, const TXString& parameter, const TXString& former) {
    if (parameter != "LiningThickness")
        return false;
    const std::unique_ptr<VWMEPComponentObj> component = VWMEPComponentObj::WithMaterials(object);
    if (!component)
        return false;
    sMEPDimension start;
    component->GetDimensions(start, false);
    const double filling = LiningFillingBore(start);
    Tools::CGenericParamProvider params(object);
    if (!(filling > 0) || params.GetParamReal(parameter) < filling)
        return false;
    params.SetParamString(parameter, former);
    gSDK->AlertCritical(GlobalText("Alert_LiningFillsBore_Title"),
                        VWFC::PluginSupport::ParameterLabel(params, "LiningThickness") + ": " +
                            FillResourceText(GlobalText("Limits_BelowBore"),
                                             gSDK->MeasureToText(filling, EMeasureKind::Dimension)));
    return true;
}

} // namespace VWFC::VWObjects
