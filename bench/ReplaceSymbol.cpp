// The command "ReplaceSymbol" over N selected chairs, each carrying a record: the dialog lists them (each
// row filled once), the user chooses the other chair from the drawing's symbols and confirms with merge
// records and keep selection on, and every chair is replaced with a copy of its record in one undo event.
// The next run turns them back. Finding the chosen symbol goes by the drawing's hashed names, and each
// replacement touches only its own instance, so the cost per instance must stay flat as the drawing grows.

#include "LoadedHost.h"
#include "standin/dialogs/DialogUser.h"
#include "symbols/CReplaceSymbolDialog.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Dialog = VWFC::VWUI::CReplaceSymbolDialog;

constexpr TControlID kChooserThumbnails = 10;
constexpr double kChairSpacing = 1000;
constexpr int kChairsARow = 100;

HostObject* DefineChair(Standin::Document& document, const char* name) {
    HostObject* definition = document.CreateSymbolDefinition(name);
    document.CreateObject(ObjectKinds::Line, definition)->points = {{0, 0, 0}, {500, 0, 0}};
    return definition;
}

// The chooser picks the symbol and confirms, then the dialog confirms the replacement.
void ReplaceSelectedBy(Standin::Application& app, const char* symbol) {
    app.Dialogs().Respond([&app, symbol](Standin::DialogUser& user) {
        app.Dialogs().Respond([symbol](Standin::DialogUser& chooser) {
            chooser.SetValue(kChooserThumbnails, symbol);
            chooser.OK();
        });
        user.Press(Dialog::kChoose);
        user.OK();
    });
    app.RunExtensionMenu("ReplaceSymbol", 1);
}

void ReplaceSelectedChairs(benchmark::State& state) {
    LoadedHost host;
    Standin::Application& app = host.app;
    Standin::HostSDK& sdk = app.SDK();
    Standin::Document& document = app.Doc();
    HostObject* chairA = DefineChair(document, "Chair A");
    DefineChair(document, "Chair B");
    HostObject* asset = document.CreateRecordFormat("Asset");
    Standin::FieldDefinition number;
    number.name = "Number";
    number.style = 4;
    document.AddField(asset, number);
    const int chairs = int(state.range(0));
    for (int i = 0; i < chairs; ++i) {
        const MCObjectHandle chair = sdk.PlaceSymbol(
            chairA, {(i % kChairsARow) * kChairSpacing, (i / kChairsARow) * kChairSpacing}, 0);
        sdk.SetFieldValue(sdk.AttachRecord(chair, asset), 0, TXString(std::to_string(i).c_str()));
        sdk.SetSelected(chair, true);
    }
    sdk.SetSavedSetting("Zeruzid", "ReplaceSymbolDialog/MergeRecords", "TRUE");
    sdk.SetSavedSetting("Zeruzid", "ReplaceSymbolDialog/KeepSelection", "TRUE");

    // The first run grows the host's heap to its working size (the undo event keeps a copy of every old
    // chair); it is not measured.
    ReplaceSelectedBy(app, "Chair B");
    bool toB = false;
    for (auto _ : state) {
        ReplaceSelectedBy(app, toB ? "Chair B" : "Chair A");
        toB = !toB;
    }

    const char* expected = toB ? "Chair A" : "Chair B";
    int replaced = 0;
    for (HostObject* object = document.Layers().front()->firstMember; object; object = object->next)
        if (object->kind == ObjectKinds::SymbolInstance && object->symbolDefinition->name == expected &&
            object->selected && sdk.GetRecordByName(object, "Asset"))
            ++replaced;
    const std::vector<TXString>& nested = document.Journal().Events().back().nestedNames;
    if (replaced != chairs || nested != std::vector<TXString>{"Replace symbols"})
        state.SkipWithError("the chairs were not all replaced with their records");
    state.SetItemsProcessed(state.iterations() * chairs);
}
BENCHMARK(ReplaceSelectedChairs)
    ->Name("ReplaceSymbol")
    ->Arg(1000)
    ->Arg(10000)
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

} // namespace
