/*
 * Walks the worksheet list once and fills two parallel lists, so an index into the names also
 * finds the handle.
 */
#include "services/UtilityWorksheets.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace Utility {

std::vector<MCObjectHandle> LoadWorksheetList(TXStringArray& names) {
    names.Clear();
    std::vector<MCObjectHandle> worksheets;
    for (MCObjectHandle object = gSDK->FirstHeaderListMember(kHeaderList_Worksheets); object;
         object = gSDK->NextObject(object)) {
        // Objects of other kinds are left out of both lists, which keeps their indexes matched.
        if (gSDK->GetObjectType(object) != ObjectKinds::Worksheet)
            continue;
        worksheets.push_back(object);
        names.Append(gSDK->GetObjectName(object));
    }
    return worksheets;
}

} // namespace Utility
