// Regenerating every duct segment of a drawing of N segments: the cost per component must stay flat as
// the drawing grows. Each segment is a 400 × 200 supply-air duct with a flow, so a regeneration reads the
// settings, the materials and the family type and runs the hydraulic calculation.

#include "LoadedHost.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DuctSettings.h"
#include "definitions/FamilyTypes.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The metric ducting settings (air properties) and a supply-air family type computed with Altshul-Tsal, as
// a drawing has them once its settings were verified and a method chosen.
void PrepareDucting() {
    VWFC::Definitions::DuctSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
    VWFC::Definitions::sFamilyType supplyAir = VWFC::Definitions::FamilyTypes::Get(MEP::kDucting, 0, 0);
    supplyAir.calculationMethod = TXString(VWIIDToText(Zeruzid::IID_IDuctSizingSupport_AltshulTsal, false));
    VWFC::Definitions::FamilyTypes::Edit(MEP::kDucting, supplyAir);
}

std::vector<MCObjectHandle> DrawSegments(Standin::Application& app, int count) {
    PrepareDucting();
    Standin::Document& document = app.Doc();
    std::vector<MCObjectHandle> segments;
    for (int k = 0; k < count; ++k) {
        HostObject* path = document.CreateObject(ObjectKinds::Polygon3D);
        const double y = 1000.0 * k;
        path->points = {{0, y, 2800}, {6000, y, 2800}};
        HostObject* segment = app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
        HostObject* record = Standin::Document::ParametricRecord(segment);
        const std::pair<const char*, const char*> values[] = {
            {"ComponentType", "1"},
            {"Shape", "1"},
            {"Width", "400"},
            {"Height", "200"},
            {"Family", "0"},
            {"FamilyType", "0"},
            {"AdditionalFlow", "500000000"},
        };
        for (const auto& [field, value] : values)
            Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field), value);
        segments.push_back(segment);
    }
    return segments;
}

void RegenerateDuctSegments(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    host.app.SDK().ResetObject(segments.front());
    const HostObject* record = Standin::Document::ParametricRecord(segments.front());
    if (Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, "ReynoldsNumber"))
            ->atof() <= 0)
        state.SkipWithError("the segments got no hydraulic results");
    for (auto _ : state)
        for (MCObjectHandle segment : segments)
            host.app.SDK().ResetObject(segment);
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(RegenerateDuctSegments)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
