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
#include <set>
#include <tuple>

namespace VWFC::VWObjects {

namespace {

// The least radius the fitting takes, half its outer width, and the refusal of a radius below it.
template <typename Fitting> double LeastRadius(Fitting& fitting) {
    // Half the outer width at the start: a width of 200 gives a least radius of 100. The fitting's
    // sizes are asked for at each call, so the bound follows a width changed since.
    sMEPDimension start;
    fitting.GetDimensions(start, false);
    return start.width.outer / 2;
}
TXString BelowLeastRadius(double least, const TXString& label) {
    return label + ": " +
           FillResourceText(GlobalText("Limits_AtLeast"),
                            gSDK->MeasureToText(least, EMeasureKind::Dimension));
}

// The radius refused for the fitting, as its pane would refuse it; none when it takes it.
template <typename Fitting> bool RefuseRadius(Fitting& fitting, double radius, const char* label) {
    // Comes before the bound, so a fitting whose path is already tighter than the least radius is
    // not refused over the value it has. SetRadius is not called either, and the path stays
    // untouched.
    if (Math::MathUtils::Equalish(radius, fitting.GetRadius(), kConnectionTolerance))
        return false;
    const double least = LeastRadius(fitting);
    // A radius equal to the least one passes; only a smaller one is refused here, before the
    // fitting is asked to change.
    if (radius < least) {
        gSDK->AlertCritical(GlobalText("Alert_ValueOutsideLimits_Title"),
                            BelowLeastRadius(least, GlobalText(label)));
        return true;
    }
    // This call changes the path. It gives false when the fitting refuses, hence the negation.
    return !fitting.SetRadius(radius);
}

// Why the fitting would refuse the radius, named by the label, nothing changed; empty when it takes it.
template <typename Fitting> TXString RadiusRefusalOf(Fitting& fitting, double radius, const TXString& label) {
    // The same order of tests as in RefuseRadius, so that asking beforehand and changing
    // afterwards agree on an unchanged radius.
    if (Math::MathUtils::Equalish(radius, fitting.GetRadius(), kConnectionTolerance))
        return {};
    const double least = LeastRadius(fitting);
    // Negated so that a radius that is not a number, for which every comparison is false, is
    // refused as well.
    if (!(radius >= least))
        return BelowLeastRadius(least, label);
    // Asks only for the reason, where RefuseRadius would go on to SetRadius.
    return fitting.NoRoomFor(radius, label);
}

} // namespace

bool FollowRadiusParameter(MCObjectHandle object, const TXString& parameter, const TXString& former) {
    if (parameter != "Radius")
        return false;
    const std::unique_ptr<VWMEPComponentObj> component = VWMEPComponentObj::WithMaterials(object);
    Tools::CGenericParamProvider params(object);
    const double radius = params.GetParamReal(parameter);
    bool refused = false;
    // A dynamic_cast of a null pointer gives null, so an object without a component, like one that
    // is neither elbow nor junction, leaves the parameter as it was changed.
    if (auto* elbow = dynamic_cast<VWMEPElbowObj*>(component.get()))
        refused = RefuseRadius(*elbow, radius, "param_ElbowRadius");
    else if (auto* junction = dynamic_cast<VWMEPJunctionObj*>(component.get()))
        refused = RefuseRadius(*junction, radius, "param_JunctionRadius");
    // The former value goes back only once the fitting has answered, since SetRadius may refuse
    // what passed the least radius.
    if (refused)
        params.SetParamString(parameter, former);
    return refused;
}

TXString RadiusRefusal(MCObjectHandle object, const TXString& parameter, double radius) {
    if (parameter != "Radius")
        return {};
    const std::unique_ptr<VWMEPComponentObj> component = VWMEPComponentObj::WithMaterials(object);
    const TXString label = PluginSupport::ParameterLabel(Tools::CGenericParamProvider(object), "Radius");
    if (auto* elbow = dynamic_cast<VWMEPElbowObj*>(component.get()))
        return RadiusRefusalOf(*elbow, radius, label);
    if (auto* junction = dynamic_cast<VWMEPJunctionObj*>(component.get()))
        return RadiusRefusalOf(*junction, radius, label);
    return {};
}

bool TellLiningClosingBore(MCObjectHandle object, const sMEPComponentSettings& settings) {
    const double filling = LiningFillingBore(settings.startDimension);
    // Without a lining material, or without a positive limit to compare with, there is nothing to
    // tell. Otherwise a thickness equal to the limit already closes the bore: with a limit of 100,
    // a lining of 100 is told and one of 99 is not.
    if (settings.lining.materialId == -1 || !(filling > 0) || settings.lining.thickness < filling)
        return false;
    // Told once for the component, its lining and its sizes: every regeneration computes the result again.
    static std::set<std::tuple<MCObjectHandle, double, double>> told;
    // The insertion fails when the same three values were told before. The answer is still true,
    // because it says that the bore is closed and not that an alert was shown. Another thickness
    // or limit makes a new entry and is told again.
    if (!told.emplace(object, settings.lining.thickness, filling).second)
        return true;
    const Tools::CGenericParamProvider params(object);
    const TXString name = gSDK->GetObjectName(object);
    gSDK->AlertInform(
        GlobalText("Alert_LiningClosesBore_Title"),
        (name.IsEmpty() ? TXString() : name + ", ") + settings.size + ": " +
            VWFC::PluginSupport::ParameterLabel(params, "LiningThickness") + ": " +
            FillResourceText(GlobalText("Limits_Found"),
                             gSDK->MeasureToText(settings.lining.thickness, EMeasureKind::Dimension)) +
            ", " +
            FillResourceText(GlobalText("Limits_BelowBore"),
                             gSDK->MeasureToText(filling, EMeasureKind::Dimension)),
        true);
    return true;
}

bool RefuseLiningFillingBore(MCObjectHandle object, const TXString& parameter, const TXString& former) {
    if (parameter != "LiningThickness")
        return false;
    const std::unique_ptr<VWMEPComponentObj> component = VWMEPComponentObj::WithMaterials(object);
    if (!component)
        return false;
    sMEPDimension start;
    component->GetDimensions(start, false);
    // The limit comes from the component's own start sizes. Unlike TellLiningClosingBore, this
    // check does not ask whether a lining material is set, so the thickness is bounded even before
    // one is chosen.
    const double filling = LiningFillingBore(start);
    Tools::CGenericParamProvider params(object);
    if (!(filling > 0) || params.GetParamReal(parameter) < filling)
        return false;
    // Put back before the alert, whose text names only the limit and so does not depend on the
    // refused value.
    params.SetParamString(parameter, former);
    gSDK->AlertCritical(GlobalText("Alert_LiningFillsBore_Title"),
                        VWFC::PluginSupport::ParameterLabel(params, "LiningThickness") + ": " +
                            FillResourceText(GlobalText("Limits_BelowBore"),
                                             gSDK->MeasureToText(filling, EMeasureKind::Dimension)));
    return true;
}

} // namespace VWFC::VWObjects
