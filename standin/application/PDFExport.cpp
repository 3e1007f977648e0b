/*
 * Collects PDF exports as records of a path and its sheet names, and keeps the export options.
 * PDFExportService makes the PDFExportObject that callers drive: OpenDocument starts a record,
 * ExportSheet adds names to it and CloseDocument hands it to the service. Options live in the
 * service, so its export objects share them, while the open record belongs to one object.
 */
#include "standin/application/PDFExport.h"

#include "standin/application/Application.h"
#include "standin/files/FilingObject.h"

#include <filesystem>
#include <optional>

namespace Standin {

namespace {

using namespace VazavaZerev::Publishing;

class PDFExportObject : public FilingObject<IPDFExport> {
public:
    explicit PDFExportObject(PDFExportService& service)
        : FilingObject(service.App().Filing()), fExport(service) {}

    VCOMError GetExportOptions(SPDFExportOptions& options) override {
        // The caller must fill in structSize even to read, since the whole struct is overwritten
        // next.
        if (options.structSize != sizeof(SPDFExportOptions))
            return kVCOMError_InvalidArg;
        options = fExport.Options();
        return kVCOMError_NoError;
    }

    VCOMError SetExportOptions(const SPDFExportOptions& options) override {
        if (options.structSize != sizeof(SPDFExportOptions))
            return kVCOMError_InvalidArg;
        fExport.WriteOptions(options);
        return kVCOMError_NoError;
    }

    VCOMError OpenDocument(VazavaZerev::Filing::IFileIdentifier* file) override {
        TXString path;
        if (!file || file->GetFullPath(path) != kVCOMError_NoError)
            return kVCOMError_InvalidArg;
        std::error_code error;
        // One document at a time, and its folder must exist: "/out/a.pdf" needs "/out". The
        // error_code overload reports a failed lookup as false instead of throwing.
        if (fOpen ||
            !std::filesystem::is_directory(std::filesystem::path(path.GetStdString()).parent_path(), error))
            return kVCOMError_Failed;
        fOpen = PDFExportFile{path.GetStdString(), {}};
        return kVCOMError_NoError;
    }

    VCOMError ExportSheet(const TXString& sheetName) override {
        if (!fOpen)
            return kVCOMError_NotInitialized;
        for (const HostObject* layer : fExport.App().Doc().Layers())
            if (layer->name == sheetName) {
                // Sheets keep the order of the calls, and a layer exported twice is listed twice.
                fOpen->sheets.push_back(sheetName.GetStdString());
                return kVCOMError_NoError;
            }
        return kVCOMError_InvalidArg;
    }

    VCOMError CloseDocument() override {
        if (!fOpen)
            return kVCOMError_NotInitialized;
        fExport.AddFile(std::move(*fOpen));
        // Moving from the optional's content leaves it engaged; without the reset, the next
        // OpenDocument would fail.
        fOpen.reset();
        return kVCOMError_NoError;
    }

private:
    PDFExportService& fExport;
    // Holds a value only between OpenDocument and CloseDocument; a record not closed never reaches
    // the service.
    std::optional<PDFExportFile> fOpen;
};

} // namespace

IVWUnknown* PDFExportService::MakeInterface(const VWIID& iid) {
    return iid == IID_PDFExport ? new PDFExportObject(*this) : nullptr;
}

void PDFExportService::WriteOptions(const SPDFExportOptions& options) {
    fOptions = options;
    // Keeps every write in order, while fOptions holds just the latest.
    fWrites.push_back(options);
}

} // namespace Standin
