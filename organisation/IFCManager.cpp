/*
 * Builds the default mapping list and hands it to the host in one call, but only once the host's
 * IFC interface is known to exist.
 */
#include "organisation/IFCManager.h"

#include "host/SupportServices.h"
#include "organisation/DefaultIFCMapping.h"

namespace Zeruzid {

void IFCManager::ManageIFCMapping(bool replace) {
    if (gIFC.Get() == nullptr)
        return;
    const VazavaZerev::IFCLib::EIFCSupportSchema schema = VazavaZerev::IFCLib::eIFCSupportSchema_IFC2X3;
    VWFC::PluginSupport::cIFCManager::AddMapping(schema, "Zeruzid_2021_IFC2X3", DefaultIFCMappings(),
                                                 replace);
}

} // namespace Zeruzid
