/*
 * Converts a field's number between drawing and worksheet units with the factor of the first
 * update-support extension that gives a usable one; without a record format or such a factor the
 * number stays as it is.
 */
#include "annotation/FakeContext.h"
#include "annotation/WorkbookLayout.h"

#include "host/HostIdentifiers.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"

#include <cmath>

namespace Zeruzid {

using VazavaZerev::Extension::IObjUpdateSupport;

double cWorksheetManager::TranslateUnit(double value, TXString& recordName, TXString& fieldName,
                                        bool toInternal) {
    if (recordName.IsEmpty() || fieldName.IsEmpty())
        return value;
    MCObjectHandle format = gSDK->GetNamedObject(recordName);
    if (!format)
        return value;
    for (const VWIID& iid : GetContainerInterfaces(GROUPID_ObjUpdateSupport)) {
        VCOMPtr<IObjUpdateSupport> support(iid);
        if (!support)
            continue;
        FakeContext context;
        support->Init(&context);
        double factor = 1;
        // A factor that cannot divide or multiply into a number is no answer.
        if (!support->WSCustomUnitsTranslate(factor, format, fieldName) || factor == 0 ||
            !std::isfinite(factor))
            continue;
        // The factor leads from drawing to worksheet units: with 0.5, a stored 10 is shown as 5,
        // and 5 / 0.5 writes 10 back.
        return toInternal ? value / factor : value * factor;
    }
    return value;
}

} // namespace Zeruzid
