// The working document of the application (Application.h): a document beside the user's that the document
// calls act on while it is open.

#include "standin/application/Application.h"

namespace Standin {

bool Application::OpenWorkingDocument(const std::optional<std::filesystem::path>& file, bool readOnly) {
    if (fWorking)
        return false;
    auto working = std::make_unique<Document>();
    if (file) {
        try {
            working->LoadFile(file->string());
        } catch (const DocumentFormatError&) {
            return false;
        }
    }
    LogCall(file ? "OpenWorkingDocument(" + file->filename().string() + ")" : "OpenWorkingDocument");
    fWorking = std::move(working);
    fWorkingReadOnly = readOnly;
    return true;
}

bool Application::SaveWorkingDocument(const std::filesystem::path& file) {
    if (!fWorking || fWorkingReadOnly)
        return false;
    try {
        fWorking->SaveFile(file.string());
    } catch (const std::runtime_error&) {
        return false;
    }
    LogCall("SaveWorkingDocument(" + file.filename().string() + ")");
    return true;
}

bool Application::CloseWorkingDocument() {
    if (!fWorking)
        return false;
    fWorking.reset();
    LogCall("CloseWorkingDocument");
    return true;
}

} // namespace Standin
