// Parametric objects: their type's universal name, their parametric record and their creation.

#include "standin/Application.h"

namespace Standin {

TXString HostSDK::GetParametricName(MCObjectHandle object) {
    return object && object->kind == ObjectKinds::Parametric ? object->universalName : TXString();
}

MCObjectHandle HostSDK::GetParametricRecord(MCObjectHandle object) {
    return Document::ParametricRecord(object);
}

MCObjectHandle HostSDK::GetParametricFormat(const TXString& universalName) {
    return Doc().ParametricFormat(universalName);
}

// The object is placed at the location, turned about the z axis by the rotation.
MCObjectHandle HostSDK::CreateCustomObject(const TXString& universalName, const WorldPt3& location,
                                           double rotationDegrees) {
    HostObject* object = Doc().CreateParametric(universalName);
    if (!object)
        return nullptr;
    object->matrix = Document::PlacementMatrix(location, rotationDegrees);
    return object;
}

} // namespace Standin
