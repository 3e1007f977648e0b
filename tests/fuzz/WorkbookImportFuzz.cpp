// A workbook of any parts. The input lists the parts of the archive, each after a line "@@ NAME" (the first
// line of the input too), and is packed into a ".xlsx" file whose archive is sound, so that the fuzzer's
// changes reach the sheets' XML rather than the archive's checksums. The stand-in's reader either refuses the
// file with a reason or reads it; one it reads that holds nothing it cannot write, written and read again,
// holds the same sheets and cells. Then the user imports it with the worksheet manager (item 2 of
// "QV_WorksheetManager") into a drawing of a duct and a pipe segment, accepting every review with the
// worksheet recalculated: the import ends, nothing escapes it, and undo leaves the drawing as it was before.

#include "FuzzHost.h"
#include "annotation/WorkbookLayout.h"
#include "components/VWMEPComponentObj.h"
#include "definitions/DuctSettings.h"
#include "definitions/PipingSettings.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon3DObj.h"
#include "services/UtilityReferenceNumbers.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/document/Document.h"
#include "standin/files/Workbook.h"

#include <nlohmann/json.hpp>
#include <zip.h>

namespace {

namespace fs = std::filesystem;
constexpr int kReviews = 8;
constexpr TControlID kRecalculate = 13;

constexpr std::string_view kPartMark = "@@ ";

// The parts the input lists: (name, content) in order.
std::vector<std::pair<std::string, std::string_view>> Parts(std::string_view input) {
    std::vector<std::pair<std::string, std::string_view>> parts;
    if (!input.starts_with(kPartMark))
        return parts;
    size_t at = 0;
    while (at < input.size()) {
        const size_t nameEnd = std::min(input.find('\n', at), input.size());
        const size_t next =
            std::min(input.find(std::string("\n") + std::string(kPartMark), nameEnd), input.size());
        const size_t contentStart = std::min(nameEnd + 1, next);
        parts.emplace_back(std::string(input.substr(at + kPartMark.size(), nameEnd - at - kPartMark.size())),
                           input.substr(contentStart, next - contentStart));
        at = next + 1;
    }
    return parts;
}

// Packs the parts into a new archive at the path; false when the archive takes them not (a repeated or
// empty name).
bool Pack(const std::vector<std::pair<std::string, std::string_view>>& parts, const fs::path& file) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& [name, content] : parts) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) == 0)
        return true;
    zip_discard(archive);
    return false;
}

// A straight segment of the discipline from the origin along x, regenerated as the host makes it, with the
// reference number an export gives it (the first segment 1, the second 2).
void Segment(Standin::Application& app, MEP::eDiscipline discipline) {
    VWFC::Math::VWPolygon3D path;
    path.AddVertex(WorldPt3(0, 0, 0));
    path.AddVertex(WorldPt3(1000, 0, 0));
    const MCObjectHandle segment =
        app.SDK().CreateCustomObjectPath(VWFC::VWObjects::VWMEPComponentObj::GetComponentName(discipline),
                                         VWFC::VWObjects::VWPolygon3DObj(path).GetThisObject());
    Fuzz::Check(segment != nullptr, "the host makes a segment");
    VWFC::VWObjects::VWParametricObj(segment).SetParamString("ComponentType",
                                                             TXString::ToStringInt(MEP::kSegment));
    app.SDK().ResetObject(segment);
    Utility::AssignOrGetRefNumber(segment);
}

void CheckReadsBack(const fs::path& file) {
    Standin::Workbook read;
    if (!Standin::ReadWorkbook(file, read).empty() || !read.unwritable.empty())
        return;
    const fs::path written = file.parent_path() / "Written.xlsx";
    Fuzz::Check(Standin::WriteWorkbook(read, written).empty(), "a workbook read can be written");
    Standin::Workbook again;
    Fuzz::Check(Standin::ReadWorkbook(written, again).empty(), "a written workbook reads");
    Fuzz::Check(again.unwritable.empty(), "a written workbook holds nothing unwritable");
    Fuzz::Check(again.sheets.size() == read.sheets.size(), "a written workbook has the sheets read");
    for (size_t sheet = 0; sheet < read.sheets.size(); ++sheet) {
        const Standin::WorkbookSheet& first = *read.sheets[sheet];
        const Standin::WorkbookSheet& second = *again.sheets[sheet];
        Fuzz::Check(second.name == first.name, "a written sheet keeps its name");
        Fuzz::Check(second.cells.size() == first.cells.size(), "a written sheet keeps its cells");
        for (auto a = first.cells.begin(), b = second.cells.begin(); a != first.cells.end(); ++a, ++b) {
            Fuzz::Check(a->first == b->first, "a written cell keeps its place");
            // A NaN is the one value that differs from itself.
            const bool nan = a->second.value.index() == 1 &&
                             std::get<double>(a->second.value) != std::get<double>(a->second.value);
            Fuzz::Check(nan || a->second.value == b->second.value, "a written cell keeps its value");
            Fuzz::Check(a->second.fillPattern == b->second.fillPattern &&
                            a->second.fillForeColor == b->second.fillForeColor &&
                            a->second.fillBackColor == b->second.fillBackColor,
                        "a written cell keeps its fill");
        }
    }
}

// The drawing every input imports into, made once: the piping and ducting settings verified, a duct and a
// pipe segment.
Fuzz::Fixture& Drawing() {
    static Fuzz::Fixture fixture(Fuzz::Host::Content::Shipped, [](Standin::Application& app) {
        app.Doc().OpenUndoEvent();
        VWFC::Definitions::PipingSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
        VWFC::Definitions::DuctSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
        app.Doc().EndUndoEvent();
        Segment(app, MEP::kDucting);
        Segment(app, MEP::kPiping);
    });
    return fixture;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run(Drawing());
    Standin::Application& app = run.Host().App();
    const fs::path folder = fs::path(app.Filing().Root()) / "workbooks";
    fs::create_directories(folder);
    const fs::path file = folder / "Fuzz.xlsx";
    if (!Pack(Parts(Fuzz::Bytes(data, size)), file))
        return 0;
    CheckReadsBack(file);

    const size_t events = app.Doc().Journal().Events().size();
    app.Dialogs().Respond([&file](Standin::DialogUser& user) {
        std::vector<TXString> files{TXString(file.string())};
        user.ChooseFiles(files);
    });
    for (int review = 0; review < kReviews; ++review)
        app.Dialogs().RespondTo("Zeruzid/ValidateImportWSDialog", [](Standin::DialogUser& user) {
            user.SetValue(kRecalculate, "on");
            user.OK();
        });
    Zeruzid::cWorksheetManager().ImportFromExcell();
    if (app.Doc().Journal().Events().size() > events) {
        Fuzz::Check(app.Doc().UndoLastEvent().has_value(), "an import can be undone");
        Fuzz::Check(app.Doc().Save() == Drawing().Drawing(),
                    "undo of an import leaves the drawing as before");
    }
    run.CheckLetGo();
    return 0;
}
