#pragma once
// Resources that an operation expects in the document, fetched by name; a missing symbol definition can be
// made on the spot. Error texts are collected and shown together, at the latest when the expector goes.

#include "host/HostTypes.h"

#include <vector>

class cResourceExpector {
public:
    cResourceExpector(bool showOnDestruction, const TXString& title);
    ~cResourceExpector();
    cResourceExpector(const cResourceExpector&) = delete;
    cResourceExpector& operator=(const cResourceExpector&) = delete;

    // The object of that name when it is of the kind; with `create`, a missing symbol definition (kind 16)
    // is made empty. Null otherwise, also for an object of another kind. A kind that is not supported
    // (only symbol definitions are) is refused with a critical alert.
    MCObjectHandle ExpectResource(ObjectKind kind, const TXString& name, bool create);
    void AppendError(const TXString& text);
    // The informational alert: the title as its text, every error text followed by a line break as advice.
    void ShowError();

private:
    bool fShowOnDestruction;
    std::vector<TXString> fErrors;
    std::vector<ObjectKind> fSupportedKinds{ObjectKinds::SymbolDefinition};
    TXString fTitle;
};
