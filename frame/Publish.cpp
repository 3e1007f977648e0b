/*
 * Exports sheets one after another through a single host export object. Its options are state
 * shared by the whole run: read first, replaced for the loop and put back at the end, so a return
 * added in between would leave the unattended ones set.
 */
#include "frame/Publish.h"

#include "host/ISDK.h"
#include "host/PDFExport.h"
#include "host/VCOMImpl.h"
#include "services/UtilityNames.h"

namespace SystemTests {

std::vector<TXString> Publish::ExportToPDF(const std::vector<TXString>& sheetNames) {
    using namespace VazavaZerev::Filing;
    using namespace VazavaZerev::Publishing;
    std::vector<TXString> errors;
    VCOMPtr<IPDFExport> pdfExport(IID_PDFExport);
    if (!pdfExport)
        return errors;

    SPDFExportOptions options;
    pdfExport->GetExportOptions(options);
    SPDFExportOptions unattended = options;
    unattended.viewerAction = ePDFViewerAction_None;
    unattended.promptForOptions = false;
    pdfExport->SetExportOptions(unattended);

    for (const TXString& sheet : sheetNames) {
        VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
        // The path must be set before the document is opened on it. A sheet skipped here adds no
        // error and, having opened nothing, must not reach CloseDocument.
        if (!file || file->Set(eFolderSpecifier_Settings, true, sheet + ".PDF") != kVCOMError_NoError ||
            pdfExport->OpenDocument(file.Get()) != kVCOMError_NoError)
            continue;
        if (const VCOMError result = pdfExport->ExportSheet(sheet); result != kVCOMError_NoError)
            errors.push_back(sheet + ": " + Utility::VCOMErrorToTXString(result));
        pdfExport->CloseDocument();
    }

    if (!errors.empty())
        gSDK->AlertInform("Some sheets where not exported properly", "", false);
    pdfExport->SetExportOptions(options);
    return errors;
}

} // namespace SystemTests
