#pragma once
// What the tests of the hydraulic calculation and of the sizing methods share: a drawing whose discipline
// settings carry the metric defaults (air of 1.2026 kg/m³ and 2e-5 Pa·s), the parameters of a galvanised duct
// and a copper pipe of the shipped materials, water rows, linings, and component wrappers with chosen
// materials.

#include "ComponentFixture.h"
#include "SectionDimension.h"
#include "definitions/Fluids.h"
#include "definitions/Lining.h"

#include <memory>
#include <string>

class HydraulicFixture : public ComponentFixture {
protected:
    static constexpr int32_t kWater = 1;

    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }

    // Galvanised rectangular duct: nominal 400 is 398.8 inside (0.6 mm sheet), roughness 0.15.
    static Overrides GalvanisedDuct(const char* width, const char* height, Overrides more = {}) {
        Overrides overrides{{"Material", "Galvanised rectangular duct"},
                            {"Shape", "1"},
                            {"Width", width},
                            {"Height", height}};
        overrides.insert(overrides.end(), more.begin(), more.end());
        return overrides;
    }
    // Copper tube 22 × 1: inner 20, roughness 0.0015.
    static Overrides CopperPipe(Overrides more = {}) {
        Overrides overrides{{"Material", "Copper tube half hard"}, {"Shape", "0"}, {"Width", "22"}};
        overrides.insert(overrides.end(), more.begin(), more.end());
        return overrides;
    }
    static Overrides OfFamilyType(int32_t family, int32_t type) {
        return {{"Family", std::to_string(family)}, {"FamilyType", std::to_string(type)}};
    }

    // A material of one size, flagged for every use.
    static sMEPMaterial OneSizeMaterial(const char* name, const char* nominal, double outer, double inner,
                                        double thickness) {
        sMEPMaterial material;
        material.name = name;
        material.sizes.resize(1);
        material.sizes[0].nominal = nominal;
        material.sizes[0].outer = outer;
        material.sizes[0].inner = inner;
        material.sizes[0].thickness = thickness;
        return material;
    }

    // The water row of that temperature, with its id.
    VWFC::Definitions::sFluidData Water(double temperature) {
        InEvent([] {
            VWFC::Definitions::Fluids::GetCreateRF_Fluids();
            VWFC::Definitions::Fluids::GetCreateRF_FluidData();
        });
        for (const auto& row : VWFC::Definitions::Fluids::Get(kWater).rows)
            if (row.temperature == temperature)
                return row;
        ADD_FAILURE() << "no water row at " << temperature << " °C";
        return {};
    }

    // A lining definition of the discipline with that roughness; answers its id.
    int32_t AddLining(MEP::eDiscipline discipline, double roughness) {
        VWFC::Definitions::sLining lining;
        lining.name = "Acoustic";
        lining.roughness = roughness;
        VWFC::Definitions::TInsulationRanges ranges;
        InEvent([&] { VWFC::Definitions::Lining::Add(discipline, lining, ranges); });
        return lining.id;
    }

    // The wrapper of a component object, given the materials.
    static std::unique_ptr<VWFC::VWObjects::VWMEPComponentObj>
    Wrapper(MCObjectHandle object, const std::vector<sMEPMaterial>& materials) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        MEP::eComponentType kind = MEP::kComponentNone;
        std::unique_ptr<VWFC::VWObjects::VWMEPComponentObj> component(
            VWFC::VWObjects::VWMEPComponentObj::NEW_GetMEPComponentPointer(object, discipline, kind));
        if (component)
            component->SetMaterials(materials);
        return component;
    }
};
