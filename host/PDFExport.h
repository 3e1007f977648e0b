#pragma once
// The host's PDF export: sheets of the open document written to PDF files. A host interface object:
// every query by its identifier makes a new instance, deleted when its last reference is released. The
// export options belong to the host and stay between instances; a file is opened, takes any number of
// sheets and is closed.

#include "host/Filing.h"
#include "host/HostTypes.h"
#include "host/VCOM.h"
#include "host/VWIID.h"

#include <cstdint>

namespace VazavaZerev::Publishing {

inline constexpr VWIID IID_PDFExport = MakeVWIID("EDF834F0-B6AC-4ABB-88CB-5DDE64F63A64");

// What the viewer does with a file after the export.
enum EPDFViewerAction : int32_t {
    ePDFViewerAction_None = 0,
    ePDFViewerAction_Open = 1,
};

// The export options, read and written whole. `structSize` must hold the record's size, 56.
struct SPDFExportOptions {
    uint32_t structSize = sizeof(SPDFExportOptions);
    int32_t rasterResolution = 300; // dots per inch of rasterised content
    int32_t viewerAction = ePDFViewerAction_Open;
    int32_t imageQuality = 80; // JPEG quality of images, 1 to 100
    double pageScale = 1;
    double lineWeightScale = 1;
    int32_t pdfVersion = 17; // 14 for 1.4 ... 17 for 1.7
    int32_t maxImageResolution = 600;
    bool promptForOptions = true; // the host asks for the options before each file
    bool embedFonts = true;
    bool exportHyperlinks = true;
    bool classesAsLayers = false;
    int32_t colourMode = 0; // 0 colour, 1 grey, 2 black and white
    int32_t firstPageNumber = 1;
    int32_t compressionLevel = 6; // 0 none ... 9 smallest
};
static_assert(sizeof(SPDFExportOptions) == 56);

class IPDFExport : public IVWUnknown {
public:
    // kVCOMError_InvalidArg when the record's structSize is not 56.
    virtual VCOMError GetExportOptions(SPDFExportOptions& options) = 0;
    virtual VCOMError SetExportOptions(const SPDFExportOptions& options) = 0;
    // Starts the file; kVCOMError_Failed when its folder does not exist or a file is open already,
    // kVCOMError_InvalidArg for an identifier that names no file.
    virtual VCOMError OpenDocument(Filing::IFileIdentifier* file) = 0;
    // Adds the sheet of that name as the file's next page; kVCOMError_InvalidArg when the document has no
    // sheet of that name, kVCOMError_NotInitialized without an open file.
    virtual VCOMError ExportSheet(const TXString& sheetName) = 0;
    // Writes the file and ends it; kVCOMError_NotInitialized without an open file.
    virtual VCOMError CloseDocument() = 0;
};

} // namespace VazavaZerev::Publishing
