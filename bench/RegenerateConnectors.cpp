// Regenerating every connector of a drawing of N connectors, each a primary duct connector with calculated
// flow linked to a duct segment of its own, half of them in a system: the cost per connector must stay flat
// as the drawing grows. A regeneration classifies the connector, looks its segment up by name, takes the
// segment's flow and redraws the connector.

#include "LoadedHost.h"
#include "definitions/Systems.h"
#include "services/UtilityIdentity.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<MCObjectHandle> DrawConnectors(Standin::Application& app, int count) {
    VWFC::Definitions::sSystem system;
    system.name = "Supply 1";
    system.family = 0;
    system.familyType = 0;
    VWFC::Definitions::Systems::Add_(MEP::kDucting, system, {});
    Standin::Document& document = app.Doc();
    std::vector<MCObjectHandle> connectors;
    for (int k = 0; k < count; ++k) {
        const double y = 1000.0 * k;
        HostObject* path = document.CreateObject(ObjectKinds::Polygon3D);
        path->points = {{0, y, 2800}, {6000, y, 2800}};
        HostObject* segment = app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
        HostObject* segmentRecord = Standin::Document::ParametricRecord(segment);
        Standin::Document::SetFieldValue(segmentRecord, Standin::Document::FieldIndex(segmentRecord, "Flow"),
                                         "250000000");
        HostObject* connector = app.SDK().CreateCustomObject("QV_DuctConnector", {0, y, 2800}, 0);
        HostObject* record = Standin::Document::ParametricRecord(connector);
        const std::string systemIndex = k % 2 == 0 ? std::to_string(system.id) : "-1";
        const std::pair<const char*, std::string> values[] = {
            {"Shape", "1"},
            {"Width", "400"},
            {"Height", "200"},
            {"ConnectorHeight", "150"},
            {"Primary", "true"},
            {"FlowConfiguration", "0"},
            {"__Family", "0"},
            {"__SystemIndex", systemIndex},
            {"__OnID", Utility::GetUID(segment).GetStdString()},
        };
        for (const auto& [field, value] : values)
            Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field),
                                             TXString(value));
        connectors.push_back(connector);
    }
    return connectors;
}

void RegenerateConnectors(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> connectors = DrawConnectors(host.app, int(state.range(0)));
    // Each was drawn before its fields were set: regenerated once more here, every timed run, at either
    // size, redraws connectors that have their contents and none pays for memory taken for the first time.
    for (MCObjectHandle connector : connectors)
        host.app.SDK().ResetObject(connector);
    const HostObject* record = Standin::Document::ParametricRecord(connectors.front());
    if (Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, "Flow"))->atof() <= 0)
        state.SkipWithError("the connectors took no flow from their segments");
    for (auto _ : state)
        for (MCObjectHandle connector : connectors)
            host.app.SDK().ResetObject(connector);
    state.SetItemsProcessed(state.iterations() * int64_t(connectors.size()));
}
BENCHMARK(RegenerateConnectors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
