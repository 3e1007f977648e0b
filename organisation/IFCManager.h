#pragma once
// Installs the plug-in's default IFC data mapping "Zeruzid_2021_IFC2X3" for the schema IFC2X3; with replace
// the entities the mapping holds for the plug-in's types are removed before they are added again. Nothing
// without the host's IFC support.

namespace Zeruzid {

class IFCManager {
public:
    static void ManageIFCMapping(bool replace);
};

} // namespace Zeruzid
