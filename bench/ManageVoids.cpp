// The manage-voids dialog over a drawing of N voids, one wall hosting every ten, all on a layer of referenced
// content. OpenManageVoids constructs the dialog (every void and its host recorded in its undo event), lays
// it out, fills the void list (each host found through the reference-number index) and cancels it.
// ImportVoidsFile merges an exchange file naming every void, each with a newer comment of another owner that
// accepts it: every void is found through the map of (document identifier, number) made once, takes the
// comment and its status, and is regenerated. A search of the drawing per row or per imported void would grow
// with the square of N; the cost per void must stay flat (within 1.5x) from 1,000 to 10,000 voids. Both run
// twice untimed first: the first runs on a drawing pay for the heap's growth (page faults of every new undo
// record), several times the steady cost at 10,000. Each stops with an error when not every void was listed
// or accepted, or the import told an entry it did not take.
// ImportCommentsOnOneVoid merges a file of N comments of another owner on one void that holds every other
// one of them with an older text: half are found by owner and date and take the new text, half are
// appended. Each comment is found in a table of the void's comments and of those the file gave before, so
// the cost per comment must stay flat (within 1.2x in instructions) from 1,000 to 10,000 comments; a search
// of the void's comments per imported one grows with N. It stops with an error unless the void holds every
// comment with the file's text afterwards.

#include "LoadedHost.h"
#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon3DObj.h"
#include "services/UtilityReferenceNumbers.h"
#include "standin/dialogs/DialogUser.h"
#include "voids/CMEPSettingsDialog_ManageVoids.h"
#include "voids/VWVoidObj.h"
#include "voids/VoidsExchangeFile.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using VWFC::Definitions::CVoidsExchangeFile;
using VWFC::Definitions::sVoidComment;
using VWFC::Definitions::sVoidsExchange;
using VWFC::VWObjects::VWParametricObj;

constexpr int kVoidsPerWall = 10;
constexpr double kVoidSpacing = 1000;
constexpr const char* kDocument = "DOC-A";

MCObjectHandle DrawWall(Standin::Application& app, double x) {
    HostObject* wall = app.Doc().CreateObject(ObjectKinds::Wall);
    wall->points = {{x, 0, 0}, {x + kVoidsPerWall * kVoidSpacing, 0, 0}};
    wall->wall = {200, 3000};
    return wall;
}

// A pending rectangular void numbered `number` across the wall at x.
void DrawVoid(Standin::Application& app, double x, int32_t number, int32_t wall) {
    VWFC::Math::VWPolygon3D path;
    path.AddVertex({x, -500, 2500});
    path.AddVertex({x, 500, 2500});
    const MCObjectHandle opening = app.SDK().CreateCustomObjectPath(
        VWFC::VWObjects::VWVoidObj::kUniversalName, VWFC::VWObjects::VWPolygon3DObj(path).GetThisObject());
    VWParametricObj parameters(opening);
    parameters.SetParamLong("ID", number);
    parameters.SetParamString("__DocumentIdentifier", kDocument);
    parameters.SetParamString("Shape", "1");
    parameters.SetParamReal("NetWidth", 300);
    parameters.SetParamReal("NetHeight", 200);
    parameters.SetParamLong("__Host", wall);
}

VCOMPtr<VazavaZerev::Filing::IFileIdentifier> FileAt(const std::filesystem::path& path) {
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
    if (file)
        file->Set(TXString(path.string()));
    return file;
}

std::unique_ptr<LoadedHost> Drawing(int voids) {
    auto host = std::make_unique<LoadedHost>();
    host->app.SDK().SetActiveLayer(host->app.SDK().CreateLayer("Voids NNA"));
    int32_t wall = -1;
    for (int i = 0; i < voids; ++i) {
        const double x = i * kVoidSpacing;
        if (i % kVoidsPerWall == 0)
            wall = Utility::AssignOrGetRefNumber(DrawWall(host->app, x));
        DrawVoid(host->app, x + kVoidSpacing / 2, i + 1, wall);
    }
    return host;
}

// The runs that warm the heap up before a benchmark's timed runs on the same drawing.
constexpr int kWarmUpRuns = 2;

// Opens the dialog and cancels it once its list is filled; the rows listed.
size_t OpenAndCancel(Standin::Application& app) {
    size_t listed = 0;
    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        listed = size_t(user.Browser(VWFC::VWUI::CMEPSettingsDialog_ManageVoids::kVoidList)->GetRowCount());
        user.Cancel();
    });
    VWFC::VWUI::CMEPSettingsDialog_ManageVoids dialog;
    dialog.RunDialogLayout("");
    return listed;
}

void OpenManageVoids(benchmark::State& state) {
    std::unique_ptr<LoadedHost> host = Drawing(int(state.range(0)));
    for (int run = 0; run < kWarmUpRuns; ++run)
        OpenAndCancel(host->app);
    size_t listed = 0;
    for (auto _ : state)
        listed = OpenAndCancel(host->app);
    if (listed != size_t(state.range(0)))
        state.SkipWithError("not every void was listed");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenManageVoids)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every void of the drawing with a comment of another owner that accepts it.
sVoidsExchange AcceptingEveryVoid(int voids) {
    sVoidComment accepted;
    accepted.ownerIdentifier = "SN-2";
    accepted.ownerName = "Ann";
    accepted.ownerCompany = "Bee Ltd";
    accepted.text = "Accepted";
    accepted.date = 1700049600;
    accepted.statusChanged = true;
    accepted.status = MEP::kAccepted;
    sVoidsExchange exchange{{{"SN-2", "Ann", "Bee Ltd"}}, {}};
    for (int i = 0; i < voids; ++i)
        exchange.voids.push_back({{{kDocument, i + 1}}, MEP::kAccepted, "", 2, {accepted}});
    return exchange;
}

int64_t AcceptedVoids() {
    int64_t accepted = 0;
    for (MCObjectHandle opening : VWFC::VWObjects::VWVoidObj::GetAll(67))
        accepted += VWParametricObj(opening).GetParamLong("Status") == MEP::kAccepted;
    return accepted;
}

// Merges the file inside an undo event left open, telling what was not taken as the dialog's import does;
// answers how many entries those were.
std::size_t ImportVoids(Standin::Application& app, const std::filesystem::path& path) {
    app.Doc().OpenUndoEvent();
    VWFC::Definitions::ExchangeRefusals refused;
    if (const auto exchange = CVoidsExchangeFile::Read(FileAt(path).Get(), &refused))
        CVoidsExchangeFile::Merge(*exchange, &refused);
    return refused.size();
}

// Each import is counted and taken back (its undo event undone), untimed, before the next, so that every run
// merges into the same drawing.
void ImportVoidsFile(benchmark::State& state) {
    std::unique_ptr<LoadedHost> host = Drawing(int(state.range(0)));
    const std::filesystem::path path = std::filesystem::path(host->app.Filing().Root()) / "voids.xml";
    CVoidsExchangeFile::Write(FileAt(path).Get(), AcceptingEveryVoid(int(state.range(0))));
    for (int run = 0; run < kWarmUpRuns; ++run) {
        ImportVoids(host->app, path);
        host->app.Doc().UndoAndRemove();
    }
    int64_t accepted = 0;
    std::size_t refused = 0;
    for (auto _ : state) {
        refused += ImportVoids(host->app, path);
        state.PauseTiming();
        accepted = AcceptedVoids();
        host->app.Doc().UndoAndRemove();
        state.ResumeTiming();
    }
    if (accepted != state.range(0) || refused != 0)
        state.SkipWithError("not every void was accepted");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ImportVoidsFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The comment of another owner at the date, one a minute.
sVoidComment OthersComment(int32_t minute, const TXString& text) {
    sVoidComment comment;
    comment.ownerIdentifier = "SN-2";
    comment.ownerName = "Ann";
    comment.ownerCompany = "Bee Ltd";
    comment.text = text;
    comment.date = 1700000000 + 60 * minute;
    return comment;
}

// Whether the void holds the comments 0 to count - 1, each with the text.
bool HoldsEveryComment(MCObjectHandle opening, int32_t count, const TXString& text) {
    const std::vector<sVoidComment> held = VWFC::Definitions::CVoidSettings::GetComments(opening);
    if (held.size() != size_t(count))
        return false;
    for (int32_t minute = 0; minute < count; ++minute)
        if (held[size_t(minute)] != OthersComment(minute, text))
            return false;
    return true;
}

void ImportCommentsOnOneVoid(benchmark::State& state) {
    const auto comments = int32_t(state.range(0));
    std::unique_ptr<LoadedHost> host = Drawing(1);
    const MCObjectHandle opening = VWFC::VWObjects::VWVoidObj::GetAll(67).front();
    std::vector<sVoidComment> stored;
    for (int32_t minute = 0; minute < comments; minute += 2)
        stored.push_back(OthersComment(minute, "Seen"));
    host->app.Doc().OpenUndoEvent();
    VWFC::Definitions::CVoidSettings::SetComments(opening, stored);
    host->app.Doc().EndUndoEvent();
    sVoidsExchange exchange{{{"SN-2", "Ann", "Bee Ltd"}}, {{{{kDocument, 1}}, MEP::kPending, "", 2, {}}}};
    for (int32_t minute = 0; minute < comments; ++minute)
        exchange.voids.front().comments.push_back(OthersComment(minute, "Checked"));
    const std::filesystem::path path = std::filesystem::path(host->app.Filing().Root()) / "comments.xml";
    CVoidsExchangeFile::Write(FileAt(path).Get(), exchange);
    for (int run = 0; run < kWarmUpRuns; ++run) {
        ImportVoids(host->app, path);
        host->app.Doc().UndoAndRemove();
    }
    bool merged = false;
    std::size_t refused = 0;
    for (auto _ : state) {
        refused += ImportVoids(host->app, path);
        state.PauseTiming();
        merged = HoldsEveryComment(opening, comments, "Checked");
        host->app.Doc().UndoAndRemove();
        state.ResumeTiming();
    }
    if (!merged || refused != 0)
        state.SkipWithError("the void does not hold every comment of the file");
    state.SetItemsProcessed(state.iterations() * comments);
}
BENCHMARK(ImportCommentsOnOneVoid)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
