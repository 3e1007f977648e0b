#pragma once
// A stand-in for the circuit object type, which the module does not register yet: the type defined in the
// document with the parameter that names the circuit and the flag that asks for its control points to be
// put back on its devices, so that circuit objects the module creates and marks can be counted and read;
// with the parameters the regeneration reads and writes, so that one can be drawn.

#include "host/FieldStyles.h"
#include "services/SearchObjects.h"
#include "standin/document/Document.h"
#include "support/ParameterDefinitions.h"

inline void DefineCircuitProbe(Standin::Document& document) {
    const ParameterRow fields[] = {{"SystemID", FieldStyle::kInteger, "-1"},
                                   {"RefreshControlpoints", FieldStyle::kBoolean, "FALSE"},
                                   {"AutoAlignTag", FieldStyle::kBoolean, "FALSE"},
                                   {"TagAlignment", FieldStyle::kInteger, "-1"},
                                   {"Type", FieldStyle::kText, "3"}};
    document.DefineParametricType(
        {"QV_ElectricalCircuit", "QV_ElectricalCircuit", ParameterDefinitions(fields)});
}

// The circuit objects of every layer, in drawing order.
inline std::vector<MCObjectHandle> CircuitObjects() {
    constexpr int16_t kAllLayers = 3;
    return SearchObjects().Search(kAllLayers, ObjectKinds::Parametric, "QV_ElectricalCircuit");
}
