// Making a component object of a discipline on a path.

#include "components/VWMEPComponentObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

#include <memory>

namespace VWFC::VWObjects {

namespace {

// Turns the object about the direction of its first path segment; its position stays.
void TurnAboutRun(MCObjectHandle object, double degrees) {
    VWObject wrapped(object);
    TransformMatrix hostMatrix;
    wrapped.GetObjectMatrix(hostMatrix);
    VWFC::Math::VWTransformMatrix matrix(hostMatrix);
    // The offset is saved before the rotation is set and put back afterwards, so the object keeps
    // its place whatever SetRotation leaves in the matrix.
    const VWFC::Math::VWPoint3D offset = matrix.GetOffset();
    matrix.SetRotation(degrees, VWPathObj(object).GetDirection(true));
    matrix.SetOffset(offset);
    wrapped.SetObjectMatrix(matrix);
}

} // namespace

// Answers null without a path, for a discipline that has no component name, or when the host makes
// no object. The cable carrier settings are used for the electrical discipline alone.
MCObjectHandle VWMEPComponentObj::CreateMEPComponent(MCObjectHandle path, MEP::eDiscipline discipline,
                                                     const sMEPComponentSettings& settings, double rotation,
                                                     sCableCarrierComponentSettings cableCarrier) {
    const TXString universalName = GetComponentName(discipline);
    if (!path || universalName.IsEmpty())
        return nullptr;
    const MCObjectHandle object = gSDK->CreateCustomObjectPath(universalName, path);
    if (!object)
        return nullptr;
    // The kind has to be on the object before the wrapper is made, because the factory picks the
    // wrapper class from what it reads there.
    VWParametricObj(object).SetParamString("ComponentType", TXString::ToStringInt(settings.componentType));
    MEP::eComponentType componentType = settings.componentType;
    const std::unique_ptr<VWMEPComponentObj> component(
        NEW_GetMEPComponentPointer(object, discipline, componentType));
    // A kind the discipline has no class for, such as an electrical flexible segment, leaves the
    // new object as the host made it: no settings, no rotation and no reset.
    if (!component)
        return object;
    component->SetComponentSettings(settings);
    if (discipline == MEP::kElectrical)
        component->SetCCCComponentSettings(cableCarrier);
    if (rotation != 0)
        TurnAboutRun(object, rotation);
    // Comes last so that the object regenerates with its settings and its final rotation in place.
    component->ResetObject();
    return object;
}

} // namespace VWFC::VWObjects
