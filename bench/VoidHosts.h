#pragma once
// The hosts the void benchmarks cross: a square slab whose underside lies at kSlabLevel.

#include "standin/application/Application.h"
#include "standin/document/Document.h"

inline constexpr double kSlabThickness = 300;
inline constexpr double kSlabLevel = 3000;

// A square slab of the side, its corner at the origin.
inline void DrawSlab(Standin::Application& app, double side) {
    HostObject* slab = app.ParametricTypes().Create("Slab");
    Standin::Document::PathOf(slab)->points = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
    slab->matrix.offset.z = kSlabLevel;
    HostObject* record = Standin::Document::ParametricRecord(slab);
    Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Thickness"),
                                     TXString::ToStringShortest(kSlabThickness));
    app.SDK().ResetObject(slab);
}
