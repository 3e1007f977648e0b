// The host's PDF export and web dialog as modules reach them: what each refuses and what it records.

#include "host/PDFExport.h"
#include "host/VCOMImpl.h"
#include "host/WebDialog.h"
#include "support/HostFixture.h"

namespace {

using namespace VazavaZerev::Publishing;
using namespace VazavaZerev::Filing;

// Each test here asks the host for an object by its interface ID, first makes calls that must be
// refused, then makes the ones that must succeed. What the host accepted is read back from the
// recorders behind app, so a refusal is checked twice: by its error code and by the absence of a
// record. The export tests rely on the layer added in SetUp, whose name is the one sheet the
// export accepts.
class PDFExportTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().CreateLayer("Sheet-1");
    }

    // A refused Set marks the test as failed but does not stop it, so the identifier is returned
    // either way.
    VCOMPtr<IFileIdentifier> File(const char* relativePath) {
        VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
        EXPECT_EQ(file->Set(eFolderSpecifier_Settings, true, relativePath), kVCOMError_NoError);
        return file;
    }
};

TEST_F(PDFExportTest, TakesOptionsOnlyInARecordOfTheirSize) {
    VCOMPtr<IPDFExport> pdf(IID_PDFExport);
    ASSERT_TRUE(pdf);
    SPDFExportOptions options;
    options.structSize = 40;
    EXPECT_EQ(pdf->GetExportOptions(options), kVCOMError_InvalidArg);
    EXPECT_EQ(pdf->SetExportOptions(options), kVCOMError_InvalidArg);
    EXPECT_TRUE(app.PDFExport().OptionWrites().empty());

    // Assigning an empty value brings back the default structSize, which the host accepts; the 40
    // set above would have the write refused again.
    options = {};
    options.pageScale = 2;
    EXPECT_EQ(pdf->SetExportOptions(options), kVCOMError_NoError);
    VCOMPtr<IPDFExport> other(IID_PDFExport); // the options are the host's, not the object's
    SPDFExportOptions read;
    EXPECT_EQ(other->GetExportOptions(read), kVCOMError_NoError);
    EXPECT_EQ(read.pageScale, 2);
}

TEST_F(PDFExportTest, WritesAFileOfTheSheetsBetweenOpenAndClose) {
    VCOMPtr<IPDFExport> pdf(IID_PDFExport);
    EXPECT_EQ(pdf->ExportSheet("Sheet-1"), kVCOMError_NotInitialized);
    EXPECT_EQ(pdf->CloseDocument(), kVCOMError_NotInitialized);
    EXPECT_EQ(pdf->OpenDocument(nullptr), kVCOMError_InvalidArg);
    // A failed open must leave the export closed. Otherwise the next open would be refused, as the
    // one for Other.pdf is while Set.pdf is open.
    EXPECT_EQ(pdf->OpenDocument(File("No folder/Set.pdf").Get()), kVCOMError_Failed);

    EXPECT_EQ(pdf->OpenDocument(File("Set.pdf").Get()), kVCOMError_NoError);
    EXPECT_EQ(pdf->OpenDocument(File("Other.pdf").Get()), kVCOMError_Failed);
    EXPECT_EQ(pdf->ExportSheet("Sheet-1"), kVCOMError_NoError);
    // A refused sheet does not end the document: the export after it still counts, so the file
    // lists Sheet-1 twice.
    EXPECT_EQ(pdf->ExportSheet("Sheet-9"), kVCOMError_InvalidArg);
    EXPECT_EQ(pdf->ExportSheet("Sheet-1"), kVCOMError_NoError);
    EXPECT_TRUE(app.PDFExport().Files().empty()); // written when closed
    EXPECT_EQ(pdf->CloseDocument(), kVCOMError_NoError);

    ASSERT_EQ(app.PDFExport().Files().size(), 1u);
    EXPECT_EQ(app.PDFExport().Files()[0].path, app.Filing().FolderPath(15, true) + "/Set.pdf");
    EXPECT_EQ(app.PDFExport().Files()[0].sheets, (std::vector<std::string>{"Sheet-1", "Sheet-1"}));
}

TEST_F(PDFExportTest, AWebDialogShowsOnlyALoadedPage) {
    using namespace VazavaZerev::UI;
    VCOMPtr<IWebDialog> dialog(IID_WebDialog);
    ASSERT_TRUE(dialog);
    dialog->SetTitle("Help");
    // One bad dimension refuses the whole call, even though the height of 300 is valid.
    EXPECT_EQ(dialog->SetSize(0, 300), kVCOMError_InvalidArg);
    EXPECT_EQ(dialog->LoadURL(""), kVCOMError_InvalidArg);
    EXPECT_EQ(dialog->RunModal(), kDialogResult_Failed);
    EXPECT_TRUE(app.Dialogs().WebPagesShown().empty());

    EXPECT_EQ(dialog->LoadURL("file:///help/index.html"), kVCOMError_NoError);
    EXPECT_EQ(dialog->RunModal(), kDialogResult_OK);
    ASSERT_EQ(app.Dialogs().WebPagesShown().size(), 1u);
    EXPECT_EQ(app.Dialogs().WebPagesShown()[0].title, "Help");
    EXPECT_EQ(app.Dialogs().WebPagesShown()[0].width, 0); // the refused size was not taken
    EXPECT_EQ(app.Dialogs().WebPagesShown()[0].result, kDialogResult_OK);
}

} // namespace
