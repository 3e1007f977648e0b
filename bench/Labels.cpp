// Two costs of segment labels in a drawing of N duct segments, each with its label beside it.
// Regenerating every label (`ResetAllLabels`): each label finds its segment by name, reads it, places its
// symbol, fills the symbol's record from the ducting settings and draws its leader, recorded in the open
// undo event. The name look-up answers from the document's index, so the cost per label must stay flat as
// the drawing grows.
// Moving one labelled segment as the host's move command does (`LabelFollowsMove`): the segment is moved,
// its label follows by name and the segment is regenerated, which regenerates its label. Nothing of it
// looks at the other segments or labels, so the time of one move must stay flat as the drawing grows.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "annotation/VWMEPLabelObj.h"
#include "definitions/RecordFormats.h"
#include "standin/tools/SelectionEdits.h"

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

WorldPt3 PlacementOf(Standin::Application& app, MCObjectHandle object) {
    TransformMatrix matrix;
    app.SDK().GetEntityMatrix(object, matrix);
    return matrix.offset;
}

void LabelFollowsMove(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    const std::vector<MCObjectHandle> labels = LabelSegments(host.app, segments);
    const WorldPt3 start = PlacementOf(host.app, labels.back());
    const WorldPt3 step{100, 50, 0};
    for (auto _ : state)
        Standin::MoveObjects(host.app, {segments.back()}, step, "Move");
    // Its height is the segment's, set at each regeneration: the plan place tells the follow-up's work.
    const double moves = double(state.iterations());
    const WorldPt3 end = PlacementOf(host.app, labels.back());
    if (end.x != start.x + moves * step.x || end.y != start.y + moves * step.y)
        state.SkipWithError("the label did not follow every move of its segment");
}
BENCHMARK(LabelFollowsMove)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
