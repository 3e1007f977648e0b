#pragma once
// Runs drawn as a user draws them (duct and pipe components shown in 3D) through walls and slabs placed and
// turned anywhere, walls and slabs mapped as hosts of ducts and pipes.

#include "VoidGenerationFixture.h"

#include <cmath>
#include <numbers>

class VoidRunCrossingFixture : public VoidGenerationFixture {
protected:
    // An empty drawing whose runs are drawn with their bodies; the settings are kept in the drawing.
    void ClearDrawing() {
        for (HostObject* object : Doc().Traverse(TraversalOptions::AllDrawing))
            sdk.DeleteObject(object);
        app.ClearAlerts();
        VerifyDisciplineSettings();
        ChangeSettings<VWFC::Definitions::DuctSettings>(
            [](auto& settings) { settings.Performance_ExtrudeContent = true; });
        ChangeSettings<VWFC::Definitions::PipingSettings>(
            [](auto& settings) { settings.Performance_ExtrudeContent = true; });
    }

    static inline const Overrides kSpiralDuct250{
        {"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "250"}, {"Display", "1"}};
    static inline const Overrides kSteelPipeDN50{
        {"Material", "Steel tube medium series"}, {"Width", "DN50"}, {"Display", "1"}};

    // A straight run of the discipline drawn between the two points, shown in 3D.
    MCObjectHandle Run(MEP::eDiscipline discipline, const WorldPt3& from, const WorldPt3& to,
                       const Overrides& overrides) {
        const MCObjectHandle run = Create(discipline, MEP::kSegment, {from, to}, overrides);
        EXPECT_NE(run, nullptr);
        return run;
    }
    // The slab of PlaceSlab turned about z by the angle, its own origin moved to the point.
    MCObjectHandle PlaceTurnedSlab(double degrees, const WorldPt3& origin) {
        const MCObjectHandle slab = PlaceSlab();
        VWFC::Math::VWTransformMatrix placed;
        placed.SetRotation(degrees, {0, 0, 1});
        placed.SetOffset({origin.x, origin.y, origin.z});
        sdk.SetEntityMatrix(slab, placed);
        sdk.ResetObject(slab);
        return slab;
    }
    // Where the point (x, y) of the plate of a slab so turned and placed lies in the drawing, at z 0.
    static WorldPt3 OnPlate(double degrees, const WorldPt3& origin, double x, double y) {
        const double turn = degrees * std::numbers::pi / 180;
        const double c = std::cos(turn), s = std::sin(turn);
        return {origin.x + x * c - y * s, origin.y + x * s + y * c, 0};
    }
    // Walls and slabs as hosts of duct and pipe runs, in one mapping "Building".
    void StoreBuilding() {
        const Definition walls = Walls(), slabs = Selecting("Slabs", ObjectKinds::Parametric, 5, "Slab"),
                         ducts =
                             Selecting("Ducts", ObjectKinds::Parametric, MEP::kDucting, "QV_DuctComponent"),
                         pipes =
                             Selecting("Pipes", ObjectKinds::Parametric, MEP::kPiping, "QV_PipeComponent");
        Store({walls, slabs, ducts, pipes}, {Pairing("Building", {walls, slabs}, {ducts, pipes})});
    }
};
