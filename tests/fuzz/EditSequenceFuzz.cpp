// A long sequence of a user's edits on a saved drawing of ducts, pipes and their fittings: the input is read
// four bytes an edit (what, which object, and two numbers), each edit made as the host makes it, in an undo
// event of its own: a move, a turn, a mirror, a delete, a text typed into a row of the object's Object-Info
// pane (odd numbers and texts among them), or undo of up to 20 levels. Each undo gives back exactly the
// drawing as it was that many events before; after every edit the drawing saves, and its text, read as the
// host reads a drawing's file and opened again, saves the same text.

#include "FuzzHost.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "standin/tools/SelectionEdits.h"
#include "tests/support/UndoCompared.h"

#include <nlohmann/json.hpp>

#include <array>
#include <deque>
#include <fstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// What a user types into a pane's row: numbers in range and far beyond it, no number, units, a comma.
constexpr std::array kTyped = {"-1", "0", "1",   "250",    "1e308",  "-1e308", "inf",    "nan", "abc",
                               "",   " ", "2,5", "1e-300", "500 mm", "3 m",    "10 l/s", "45°", "0x10"};
// As many events as the host keeps undoable.
constexpr std::size_t kUndoLevels = 20;

const json& Drawing() {
    static const json drawing = json::parse(std::ifstream(ZERUZID_FUZZ_SEEDS "/drawing/editing.json"));
    return drawing;
}

// The objects of the drawing's layers a user can pick, in drawing order.
std::vector<HostObject*> Pickable(Standin::Document& document) {
    return document.Traverse(TraversalOptions::AllDrawing);
}

// Types the text the second number picks into the row the first picks among the rows of the object's pane;
// nothing when the object has no pane.
void TypeIntoPane(Standin::Application& app, HostObject* object, uint8_t row, uint8_t text) {
    Standin::ObjectInfoPane& pane = app.ObjectInfo();
    if (!pane.Show(object))
        return;
    const std::vector<const Standin::ObjectInfoRow*> rows = pane.Rows();
    if (!rows.empty())
        pane.TypeText(rows[row % rows.size()]->Record().fWidgetID, kTyped[text % kTyped.size()]);
    pane.Hide();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Standin::Application& app = run.Host().App();
    Fuzz::Check(run.Host().Open(Drawing()), "the drawing opens");
    Standin::Document& document = app.Doc();
    // The drawing before each undoable event, the last one last.
    std::deque<json> before;
    // The drawing as it is now: saved once after each edit for both checks, or the one an undo gave back.
    json drawn = UndoCompared(document);
    for (std::size_t next = 0; next + 4 <= size; next += 4) {
        const uint8_t what = data[next] % 6, which = data[next + 1], a = data[next + 2], b = data[next + 3];
        if (what == 5) {
            for (std::size_t level = 0; level <= a % kUndoLevels && !before.empty(); ++level) {
                document.UndoLastEvent();
                Fuzz::Check(UndoCompared(document) == before.back(),
                            "undo gives back the drawing before the event");
                drawn = std::move(before.back());
                before.pop_back();
            }
            Fuzz::Check(document.Journal().UndoableEvents() == before.size(),
                        "undo undoes one event at a time");
            continue;
        }
        const std::vector<HostObject*> objects = Pickable(document);
        if (objects.empty())
            continue;
        HostObject* object = objects[which % objects.size()];
        const std::size_t events = document.Journal().Events().size();
        const WorldPt at{object->matrix.offset.x, object->matrix.offset.y};
        switch (what) {
        case 0:
            Standin::MoveObjects(app, {object}, {(a - 128) * 25.0, (b - 128) * 25.0, 0}, "Move");
            break;
        case 1:
            Standin::RotateObjects(app, {object}, a * 360.0 / 256, at, "Rotate");
            break;
        case 2:
            Standin::MirrorObjects(app, {object}, at, {at.x + a - 128.0, at.y + b - 127.5}, "Mirror");
            break;
        case 3:
            Standin::DeleteObjects(app, {object}, "Delete");
            break;
        default:
            TypeIntoPane(app, object, a, b);
            break;
        }
        const std::size_t ended = document.Journal().Events().size() - events;
        Fuzz::Check(ended <= 1, "a user's edit ends at most one undo event");
        json now = document.Save();
        const std::string saved = Standin::Document::SavedText(now);
        if (ended == 1) {
            before.push_back(std::move(drawn));
            if (before.size() > kUndoLevels)
                before.pop_front();
        }
        drawn = UndoCompared(std::move(now));
        Fuzz::Check(document.Journal().UndoableEvents() == before.size(),
                    "the host keeps the last events undoable, as many as its levels");
        Standin::Document reopened;
        reopened.Load(Standin::ParseJsonText(saved, Standin::Document::kMaxFileDepth));
        Fuzz::Check(reopened.SaveText() == saved, "a saved drawing opens and saves the same text");
    }
    app.ObjectInfo().Stop();
    return 0;
}
