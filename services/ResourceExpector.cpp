/*
 * Fetches named resources and gathers error texts for one alert. The two halves are independent: a
 * lookup that returns null adds nothing to the list, so a caller that wants it reported appends
 * the text itself.
 */
#include "services/ResourceExpector.h"

#include "host/ISDK.h"

#include <algorithm>

cResourceExpector::cResourceExpector(bool showOnDestruction, const TXString& title)
    : fShowOnDestruction(showOnDestruction), fTitle(title) {}

cResourceExpector::~cResourceExpector() {
    if (fShowOnDestruction)
        ShowError();
}

MCObjectHandle cResourceExpector::ExpectResource(ObjectKind kind, const TXString& name, bool create) {
    if (std::find(fSupportedKinds.begin(), fSupportedKinds.end(), kind) == fSupportedKinds.end()) {
        gSDK->AlertCritical("cResourceExpector", "Resource type not supported");
        return nullptr;
    }
    // A name held by an object of another kind ends here with null, so creation is reached only
    // for a name that is free.
    if (const MCObjectHandle named = gSDK->GetNamedObject(name))
        return gSDK->GetObjectType(named) == kind ? named : nullptr;
    if (kind == ObjectKinds::SymbolDefinition && create)
        return gSDK->CreateSymbolDefinition(name);
    return nullptr;
}

void cResourceExpector::AppendError(const TXString& text) {
    fErrors.push_back(text);
}

void cResourceExpector::ShowError() {
    TXString advice;
    for (const TXString& error : fErrors)
        advice += error + "\n";
    gSDK->AlertInform(fTitle, advice, false);
}
