// Regenerating every segment label of a drawing of N duct segments, each with its label beside it
// (`ResetAllLabels`): each label finds its segment by name, reads it, places its symbol, fills the
// symbol's record from the ducting settings and draws its leader, recorded in the open undo event. The name
// look-up answers from the document's index, so the cost per label must stay flat as the drawing grows.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "annotation/VWMEPLabelObj.h"
#include "definitions/RecordFormats.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using VWFC::VWObjects::VWMEPLabelObj;

// The label symbol with its record, the segments of the galvanised duct, and a label 300 mm beside each
// segment's middle, named as the label tool names it; the labels not yet regenerated.
std::vector<MCObjectHandle> LabelSegments(Standin::Application& app,
                                          const std::vector<MCObjectHandle>& segments) {
    Standin::Document& document = app.Doc();
    HostObject* symbol = document.CreateSymbolDefinition(VWMEPLabelObj::kDefaultSymbol);
    document.CreateObject(ObjectKinds::Line, symbol)->points = {{0, 0, 0}, {100, 0, 0}};
    document.AttachRecord(symbol, VWFC::Definitions::RecordFormats::GetCreateRF_MEPLabel_Fields());
    std::vector<MCObjectHandle> labels;
    for (size_t k = 0; k < segments.size(); ++k) {
        const TXString name("Duct-" + std::to_string(k));
        app.SDK().SetObjectName(segments[k], name);
        VWFC::VWObjects::VWParametricObj(segments[k])
            .SetParamString("Material", "Galvanised rectangular duct");
        const MCObjectHandle label = app.SDK().CreateCustomObject(VWMEPLabelObj::kUniversalName,
                                                                  {3000, 1000.0 * double(k) + 300, 0}, 0);
        app.SDK().SetObjectName(label, name + VWMEPLabelObj::kNameSuffix);
        VWFC::VWObjects::VWParametricObj(label).SetParamString("__OnID", name);
        labels.push_back(label);
    }
    return labels;
}

void ResetAllLabels(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> labels =
        LabelSegments(host.app, DrawSegments(host.app, int(state.range(0))));
    for (auto _ : state) {
        host.app.Doc().OpenUndoEvent();
        VWMEPLabelObj::ResetAllObjects();
        host.app.Doc().EndUndoEvent();
    }
    const MCObjectHandle instance = host.app.SDK().FirstMemberObj(labels.back());
    const MCObjectHandle record =
        instance ? host.app.SDK().GetRecordByName(instance, VWMEPLabelObj::kFieldsFormat) : nullptr;
    TXString size;
    if (!record ||
        !host.app.SDK().GetFieldValue(record, host.app.SDK().GetFieldIndex(record, "Size_Outer_Start"),
                                      size) ||
        size != "400x200")
        state.SkipWithError(
            ("the last label shows \"" + size.GetStdString() + "\", not its segment's size").c_str());
    state.SetItemsProcessed(state.iterations() * int64_t(labels.size()));
}
BENCHMARK(ResetAllLabels)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
