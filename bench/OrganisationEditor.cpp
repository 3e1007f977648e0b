// The record field editor's OK over N chosen objects, each a rectangle with the record "Asset" whose text
// field "Tag" the user retypes: the editor loads the shared tag, and OK records every object in the open undo
// event, writes the new tag to each and has the host regenerate each once. Each object costs a lookup of its
// record by name and one write, so the cost per object must stay flat (within 1.5x) from 1,000 to 10,000
// objects. Two untimed runs warm the heap up first (the undo records of the first runs are the costliest).
// The benchmark stops with an error when not every object took the typed tag.

#include "LoadedHost.h"
#include "frame/UndoSupport.h"
#include "organisation/AOE_EditDialog.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kEditRecord = "Asset";
constexpr const char* kEditField = "Tag";
constexpr int kEditWarmUpRuns = 2;

std::vector<MCObjectHandle> TaggedRectangles(Standin::Application& app, int count) {
    HostObject* format = app.Doc().CreateRecordFormat(kEditRecord);
    Standin::FieldDefinition tag;
    tag.name = kEditField;
    app.Doc().AddField(format, tag);
    std::vector<MCObjectHandle> objects;
    for (int i = 0; i < count; ++i) {
        objects.push_back(app.Doc().CreateObject(ObjectKinds::Rectangle));
        Standin::Document::SetFieldValue(app.Doc().AttachRecord(objects.back(), format), 0, "L-0");
    }
    return objects;
}

// The user types the tag and confirms, inside an undo event as the organisation dialog holds one open.
void EditTags(Standin::Application& app, const std::vector<MCObjectHandle>& objects, const TXString& typed) {
    Zeruzid::AOE_EditDialog editor;
    Zeruzid::fField tag;
    tag.name = kEditField;
    tag.style = 4;
    tag.visible = true;
    editor.fRecords = {{kEditRecord, "", 1}};
    editor.fFields = {{tag}};
    editor.fObjects = objects;
    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        user.SetValue(editor.fFields[0][0].controlID, typed);
        user.OK();
    });
    CUndoSupport event(kUndoMethod, "Organisation - objects");
    editor.RunDialogLayout("");
}

void EditorWritesATextField(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> objects = TaggedRectangles(host.app, int(state.range(0)));
    int run = 0;
    for (; run < kEditWarmUpRuns; ++run)
        EditTags(host.app, objects, TXString("L-" + std::to_string(run + 1)));
    for (auto _ : state)
        EditTags(host.app, objects, TXString("L-" + std::to_string(++run)));
    const TXString last("L-" + std::to_string(run));
    for (MCObjectHandle object : objects)
        if (Standin::Document::FieldValue(Standin::Document::RecordByName(object, kEditRecord), 0) != last) {
            state.SkipWithError("not every object took the typed tag");
            break;
        }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(EditorWritesATextField)
    ->Name("OrganisationEditorOK")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

} // namespace
