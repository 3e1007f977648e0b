// A voids exchange file of any bytes: what the reader takes, written and read again, reads the same, and a
// second write makes the same file; merged into a drawing that holds a void of the file's first pair, nothing
// escapes the merge, every entry not taken is told with its place and reason, and no reference is held at
// shutdown.

#include "FuzzHost.h"
#include "host/VCOMImpl.h"
#include "host/VWParametricObj.h"
#include "host/VWPolygon3DObj.h"
#include "voids/VWVoidObj.h"
#include "voids/VoidsExchangeFile.h"

#include <algorithm>

namespace {

using VWFC::Definitions::CVoidsExchangeFile;
using VWFC::Definitions::sVoidsExchange;
namespace fs = std::filesystem;

VCOMPtr<VazavaZerev::Filing::IFileIdentifier> FileAt(const fs::path& path) {
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
    if (file)
        file->Set(TXString(path.string()));
    return file;
}

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A void through a slab numbered as the pair names it, as another document's exchange file names it.
void PlaceVoid(Standin::Application& app, const VWFC::VWObjects::sVoidIdentifier& pair) {
    VWFC::Math::VWPolygon3D path;
    path.AddVertex(WorldPt3(1000, 500, 2700));
    path.AddVertex(WorldPt3(1000, 500, 3300));
    const MCObjectHandle opening = app.SDK().CreateCustomObjectPath(
        VWFC::VWObjects::VWVoidObj::kUniversalName, VWFC::VWObjects::VWPolygon3DObj(path).GetThisObject());
    Fuzz::Check(opening != nullptr, "the host makes a void");
    VWFC::VWObjects::VWParametricObj parametric(opening);
    parametric.SetParamString("__DocumentIdentifier", pair.documentIdentifier);
    parametric.SetParamString("ID", TXString::ToStringInt(pair.number));
    app.SDK().ResetObject(opening);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Host host;
    Standin::Application& app = host.App();
    const fs::path folder = fs::path(app.Filing().Root()) / "exchange";
    fs::create_directories(folder);
    std::ofstream(folder / "Voids.xml", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    VWFC::Definitions::ExchangeRefusals refused;
    const std::optional<sVoidsExchange> read =
        CVoidsExchangeFile::Read(FileAt(folder / "Voids.xml").Get(), &refused);
    if (read) {
        Fuzz::Check(CVoidsExchangeFile::Write(FileAt(folder / "Written.xml").Get(), *read),
                    "what was read can be written");
        const std::optional<sVoidsExchange> again =
            CVoidsExchangeFile::Read(FileAt(folder / "Written.xml").Get());
        Fuzz::Check(again.has_value(), "a written exchange file reads");
        Fuzz::Check(*again == *read, "a written exchange file reads as what was written");
        Fuzz::Check(CVoidsExchangeFile::Write(FileAt(folder / "Again.xml").Get(), *again),
                    "what was read again can be written");
        Fuzz::Check(Bytes(folder / "Again.xml") == Bytes(folder / "Written.xml"),
                    "a second write makes the same file");
        if (!read->voids.empty() && !read->voids.front().identifiers.empty())
            PlaceVoid(app, read->voids.front().identifiers.front());
        app.Doc().OpenUndoEvent();
        CVoidsExchangeFile::Merge(*read, &refused);
        app.Doc().EndUndoEvent();
        Fuzz::Check(std::ranges::none_of(refused,
                                         [](const VWFC::Definitions::sExchangeRefusal& refusal) {
                                             return refusal.place.IsEmpty() || refusal.reason.IsEmpty();
                                         }),
                    "every entry not taken is told with its place and reason");
    }
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return 0;
}
