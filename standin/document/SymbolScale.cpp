#include "standin/document/SymbolScale.h"

#include "standin/document/Placement.h"

namespace Standin {

namespace {

constexpr int16_t kScaleSymmetric = 2;
constexpr int16_t kScaleAsymmetric = 3;

double Factor(const HostObject& instance, int16_t selector) {
    double factor = 1;
    if (const auto found = instance.variables.find(selector); found != instance.variables.end())
        found->second.GetReal(factor);
    return factor;
}

} // namespace

TransformMatrix ContentsPlacement(const HostObject& object) {
    if (object.kind != ObjectKinds::SymbolInstance)
        return object.matrix;
    int16_t type = 1;
    if (const auto found = object.variables.find(kObjectVariable_ScaleType); found != object.variables.end())
        found->second.GetInt16(type);
    if (type != kScaleSymmetric && type != kScaleAsymmetric)
        return object.matrix;
    const double x = Factor(object, kObjectVariable_ScaleX);
    const bool symmetric = type == kScaleSymmetric;
    TransformMatrix scale;
    scale.v[0][0] = x;
    scale.v[1][1] = symmetric ? x : Factor(object, kObjectVariable_ScaleY);
    scale.v[2][2] = symmetric ? x : Factor(object, kObjectVariable_ScaleZ);
    return Compose(object.matrix, scale);
}

} // namespace Standin
