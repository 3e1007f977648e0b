// The cost of a class legend's rows in a drawing of N classes (`ClassLegendRows`), the legend showing all
// of them: regenerating the legend (one text and one bar a row, both groups measured and moved, the frame),
// then setting up the class dialog on the legend's list and confirming it (one row a class, its mark
// preset from the list, the marked classes collected). Both look each class up by its index or name and
// test its membership in the list through a set, so the cost per row must stay flat as the classes grow.

#include "LoadedHost.h"
#include "annotation/CClassLegendDialog.h"
#include "annotation/VWClassLegendObj.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using VWFC::VWObjects::VWClassLegendObj;

// N classes, half of them filled, all on a new legend's list.
MCObjectHandle LegendOfClasses(Standin::Application& app, int count) {
    VWClassLegendObj::ClassList classes;
    for (int k = 0; k < count; ++k) {
        const InternalIndex index = app.SDK().AddClass(TXString("Class-" + std::to_string(k)));
        SClassAttributes attributes;
        attributes.fillPattern = int16_t(k % 2 == 0 ? 2 : 0);
        app.SDK().SetClassAttributes(index, attributes);
        classes.push_back(index);
    }
    const MCObjectHandle legend = app.SDK().CreateCustomObject(VWClassLegendObj::kUniversalName, {}, 0);
    app.Doc().OpenUndoEvent();
    VWClassLegendObj(legend).SetClasses(classes);
    app.Doc().EndUndoEvent();
    return legend;
}

size_t DrawnRows(Standin::Application& app, MCObjectHandle legend) {
    for (MCObjectHandle member = app.SDK().FirstMemberObj(legend); member;
         member = app.SDK().NextObject(member))
        if (app.SDK().GetObjectType(member) == ObjectKinds::Group)
            return Standin::Document::Members(member).size();
    return 0;
}

void ClassLegendRows(benchmark::State& state) {
    LoadedHost host;
    const int count = int(state.range(0));
    const MCObjectHandle legend = LegendOfClasses(host.app, count);
    size_t chosen = 0;
    for (auto _ : state) {
        host.app.Doc().OpenUndoEvent();
        host.app.SDK().ResetObject(legend);
        host.app.Doc().EndUndoEvent();
        Zeruzid::CClassLegendDialog dialog;
        dialog.SetClassList(VWClassLegendObj(legend).GetClasses());
        host.app.Dialogs().Respond([](Standin::DialogUser& user) { user.OK(); });
        dialog.RunDialogLayout("");
        chosen = dialog.GetClassList().size();
    }
    if (DrawnRows(host.app, legend) != size_t(count))
        state.SkipWithError("the legend did not draw a row for every class");
    if (chosen != size_t(count))
        state.SkipWithError("the dialog did not answer every class of the legend");
    state.SetItemsProcessed(state.iterations() * int64_t(count));
}
BENCHMARK(ClassLegendRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
