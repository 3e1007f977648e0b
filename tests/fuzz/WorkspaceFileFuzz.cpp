// A workspace file of any bytes in the user's workspace folder: the host opens it or answers that it cannot;
// one it opens, saved and opened again, saves the same file. As the current workspace, the module's workspace
// command either builds its copy or says why not, and nothing escapes it.

#include "FuzzHost.h"
#include "host/VCOMImpl.h"
#include "host/Workspaces.h"
#include "services/CWorkSpaceSupport.h"

namespace {

using namespace VazavaZerev::Workspaces;
constexpr auto kWorkspaces = VazavaZerev::Filing::eFolderSpecifier_Workspaces;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Host host;
    Standin::Application& app = host.App();
    const std::filesystem::path folder = app.Filing().FolderPath(kWorkspaces, true);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Standard.vww", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const auto text = [&](const char* name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    {
        IVWUnknown* instance = nullptr;
        Fuzz::Check(app.QueryInterface(IID_WorkspaceFile, &instance) == kVCOMError_NoError,
                    "the host hands out a workspace file");
        VCOMPtr<IWorkspaceFile> file(dynamic_cast<IWorkspaceFile*>(instance));
        if (file->OpenWorkspaceFile("Standard") == kVCOMError_NoError) {
            Fuzz::Check(file->SaveWorkspaceFile("Saved") == kVCOMError_NoError, "an opened workspace saves");
            file->CloseWorkspaceFile();
            Fuzz::Check(file->OpenWorkspaceFile("Saved") == kVCOMError_NoError, "a saved workspace opens");
            Fuzz::Check(file->SaveWorkspaceFile("Again") == kVCOMError_NoError, "it saves again");
            Fuzz::Check(text("Again.vww") == text("Saved.vww"),
                        "a saved workspace opened and saved is the same");
            file->CloseWorkspaceFile();
        }
    }
    app.PushQuestionAnswer(1);
    ZeruzidWorkspaces::CWorkSpaceSupport::GenerateWorkspace();
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return 0;
}
