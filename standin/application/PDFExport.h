#pragma once
// The host's PDF export (host/PDFExport.h). The stand-in renders no pages: it records the files written,
// each with its sheets in page order, and every write of the export options. A sheet is a layer of the
// open document, found by its name. A file counts as written when it is closed; one left open when its
// export object goes is dropped.

#include "host/PDFExport.h"

#include <string>
#include <vector>

namespace Standin {

class Application;

struct PDFExportFile {
    std::string path;
    std::vector<std::string> sheets;
};

class PDFExportService {
public:
    explicit PDFExportService(Application& app) : fApp(app) {}

    // A new export object holding one reference; null for other identifiers.
    IVWUnknown* MakeInterface(const VWIID& iid);

    VazavaZerev::Publishing::SPDFExportOptions& Options() { return fOptions; }
    const std::vector<VazavaZerev::Publishing::SPDFExportOptions>& OptionWrites() const { return fWrites; }
    void WriteOptions(const VazavaZerev::Publishing::SPDFExportOptions& options);
    const std::vector<PDFExportFile>& Files() const { return fFiles; }
    void AddFile(PDFExportFile file) { fFiles.push_back(std::move(file)); }

    Application& App() { return fApp; }

private:
    Application& fApp;
    VazavaZerev::Publishing::SPDFExportOptions fOptions;
    std::vector<VazavaZerev::Publishing::SPDFExportOptions> fWrites;
    std::vector<PDFExportFile> fFiles;
};

} // namespace Standin
