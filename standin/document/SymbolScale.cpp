/*
 * Works out the matrix by which an object places its contents, joining a symbol instance's own
 * factors and the page scale into one scale that applies before the object's matrix.
 */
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

bool IsPageBasedInstance(const HostObject& object) {
    return object.kind == ObjectKinds::SymbolInstance && object.symbolDefinition &&
           object.symbolDefinition->pageBased;
}

TransformMatrix ContentsPlacement(const HostObject& object, double pageScale) {
    if (object.kind != ObjectKinds::SymbolInstance)
        return object.matrix;
    int16_t type = 1;
    if (const auto found = object.variables.find(kObjectVariable_ScaleType); found != object.variables.end())
        found->second.GetInt16(type);
    const bool scaled = type == kScaleSymmetric || type == kScaleAsymmetric;
    const double page = IsPageBasedInstance(object) ? pageScale : 1;
    if (!scaled && page == 1)
        return object.matrix;
    const double x = scaled ? Factor(object, kObjectVariable_ScaleX) : 1;
    // Also true without scaling, where x is 1, so that all three axes take the page scale alone.
    const bool symmetric = type != kScaleAsymmetric;
    TransformMatrix scale;
    scale.v[0][0] = page * x;
    scale.v[1][1] = page * (symmetric ? x : Factor(object, kObjectVariable_ScaleY));
    scale.v[2][2] = page * (symmetric ? x : Factor(object, kObjectVariable_ScaleZ));
    // The scale comes first, so the instance's offset is not scaled. With a page scale of 50 and a
    // symmetric factor of 2, a point at x = 1 goes to 100 before the matrix turns and moves it.
    return Compose(object.matrix, scale);
}

} // namespace Standin
