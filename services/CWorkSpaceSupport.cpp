#include "services/CWorkSpaceSupport.h"

#include "host/ExtensionMenu.h"
#include "host/HostIdentifiers.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"

namespace ZeruzidWorkspaces {

std::vector<TXString> CWorkSpaceSupport::GetMenuChunkMenuCommandNames(const TXString& universalName) {
    std::vector<TXString> names;
    size_t count = 0;
    GS_VWGetContainerInterfacesCount(GROUPID_ExtensionMenu, count);
    for (size_t i = 0; i < count; ++i) {
        VWIID iid;
        if (GS_VWGetContainerInterface(GROUPID_ExtensionMenu, i, iid) != kVCOMError_NoError)
            continue;
        VCOMPtr<IExtensionMenu> menu(iid);
        if (!menu || CompareNoCase(menu->GetUniversalName(), universalName) != 0)
            continue;
        if (VazavaZerev::Extension::IMenuChunkProvider* provider = menu->GetMenuChunkProvider())
            for (size_t index = 0; index < provider->GetMenuChunkItemCount(); ++index)
                names.push_back(provider->GetMenuChunkItemName(index));
        break;
    }
    return names;
}

} // namespace ZeruzidWorkspaces
