// The organisation objects dialog over a drawing of N duct segments, each carrying the record "Asset" besides
// its own: the user opens the dialog, chooses "QV_DuctComponent" and cancels. Choosing searches the drawing,
// reads the records from the first segment and fills the objects list with five visible fields of the two
// records (three of the duct, one of them a pop-up, and both of "Asset"): each segment's records are found by
// name and the pop-up's choices are read once for the whole list, so the cost per segment must stay flat
// (within 1.5x) from 1,000 to 10,000 segments. One untimed run first pays for the heap's growth. The run
// stops with an error when the list does not show every segment.
//
// And the record field editor's OK over N chosen objects, each a rectangle with the record "Asset" whose text
// field "Tag" the user retypes: the editor loads the shared tag, and OK records every object in the open undo
// event, writes the new tag to each and has the host regenerate each once. Each object costs a lookup of its
// record by name and one write, so the cost per object must stay flat (within 1.5x) from 1,000 to 10,000
// objects. Two untimed runs warm the heap up first (the undo records of the first runs are the costliest).
// The benchmark stops with an error when not every object took the typed tag.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "frame/UndoSupport.h"
#include "organisation/AOE_EditDialog.h"
#include "organisation/CAOE_Dialog.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using AoeDialog = VWFC::VWUI::CAOE_Dialog;

constexpr const char* kDuct = "QV_DuctComponent";

void GivenAssets(Standin::Application& app, const std::vector<MCObjectHandle>& segments) {
    Standin::Document& document = app.Doc();
    HostObject* asset = document.CreateRecordFormat("Asset");
    document.AddField(asset, {"Tag", 4, "L-1", {}, {}, {}});
    document.AddField(asset, {"Serviced", 2, "TRUE", {}, {}, {}});
    for (const MCObjectHandle segment : segments)
        document.AttachRecord(segment, asset);
    const std::pair<const char*, const char*> visible[] = {
        {kDuct, "Width"}, {kDuct, "Height"}, {kDuct, "Shape"}, {"Asset", "Tag"}, {"Asset", "Serviced"}};
    for (const auto& [record, field] : visible)
        app.SavedSettings()[{TXString("AOE/AOE/ColumnData/") + record + "/" + field, "IsVisible"}] = "TRUE";
}

// Opens the dialog, chooses the duct type and cancels; answers the rows and columns the objects list showed.
std::pair<int32_t, int32_t> ListDucts(Standin::Application& app) {
    std::pair<int32_t, int32_t> shown;
    app.Dialogs().RespondTo("Organisation - Objects", [&shown](Standin::DialogUser& user) {
        user.SetValue(AoeDialog::kObjectType, kDuct);
        Standin::ListBrowser& list = *user.Browser(AoeDialog::kObjects);
        shown = {list.GetRowCount(), list.GetColumnCount()};
        user.Cancel();
    });
    app.RunExtensionMenu("Organisation - Objects", 0);
    return shown;
}

void FillObjectsList(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    GivenAssets(host.app, segments);
    ListDucts(host.app);
    std::pair<int32_t, int32_t> shown;
    for (auto _ : state)
        shown = ListDucts(host.app);
    if (shown != std::pair<int32_t, int32_t>{int32_t(segments.size()), 8})
        state.SkipWithError("the objects list did not show every segment with its five fields");
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(FillObjectsList)
    ->Name("OrganisationObjectsList")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);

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
