// A long text typed into a measure field: a duct segment group's Length row in the Object-Info pane gets a
// number followed by N letters, which the host reads as a number and a unit mark and refuses, naming the
// mark. What grows is the text; its reading must cost in proportion to it, in instructions per letter
// within 1.2x from 1,000 to 10,000 letters, where finding the number's end by trying every start of the
// text cost in proportion to its square.

#include "LoadedHost.h"

#include <benchmark/benchmark.h>

namespace {

void TypeLettersIntoLength(benchmark::State& state) {
    LoadedHost host;
    HostObject* path = host.app.Doc().CreateObject(ObjectKinds::Polygon3D);
    path->points = {{0, 0, 2800}, {1000, 0, 2800}};
    HostObject* group = host.app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
    Standin::ObjectInfoPane& pane = host.app.ObjectInfo();
    const Standin::ObjectInfoRow* length = nullptr;
    if (pane.Show(group))
        for (const Standin::ObjectInfoRow* row : pane.Rows())
            if (row->IsBound() && row->Parameter() == "Length" && row->Measure())
                length = row;
    if (!length) {
        state.SkipWithError("the duct's pane shows no Length row that holds a length");
        return;
    }
    const int32_t id = length->Record().fWidgetID;
    const TXString typed = "5 " + TXString(std::size_t(state.range(0)), u'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(pane.TypeText(id, typed));
    // The refusal names the mark, every letter of it.
    if (pane.RefusedBecause().GetLength() < std::size_t(state.range(0)))
        state.SkipWithError("the text was not refused for its mark");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    pane.Hide();
}
BENCHMARK(TypeLettersIntoLength)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
