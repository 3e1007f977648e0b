#pragma once
// The host's web dialog (host/WebDialog.h): it keeps what the module set and, when run with a page loaded,
// records the run with the dialog engine, where the user closes it.

#include "host/WebDialog.h"
#include "standin/dialogs/DialogEngine.h"
#include "standin/files/FilingObject.h"

namespace Standin {

class WebDialog : public FilingObject<VazavaZerev::UI::IWebDialog> {
public:
    WebDialog(FilingService& service, DialogEngine& dialogs) : FilingObject(service), fDialogs(dialogs) {}

    void SetTitle(const TXString& title) override { fRecord.title = title; }
    void SetNavigationText(const TXString& text) override { fRecord.navigationText = text; }
    VCOMError SetSize(int32_t width, int32_t height) override;
    void SetLayoutOptions(uint32_t options) override { fRecord.layoutOptions = options; }
    void SetSecondAddress(const TXString& url) override { fRecord.secondAddress = url; }
    VCOMError LoadURL(const TXString& url) override;
    int16_t RunModal() override;

private:
    DialogEngine& fDialogs;
    WebDialogRecord fRecord;
};

} // namespace Standin
