#pragma once
// Edits one void definition: its name (unique among the definitions), its discipline, and how it finds its
// objects: by object (a plug-in object type or "Wall", or a name typed in, with an optional field and value,
// or an IFC entity) or by script. The discipline of an object type that a void-type provider serves is the
// provider's and cannot be changed. The dialog writes nothing to the document; after OK (1) the caller takes
// the definition with Get.
//
// Calling order: construct, RunDialogLayout, Get.

#include "host/VWDialog.h"
#include "voids/VoidDefinition.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_ManageVoidDefinition : public VWDialog {
public:
    // The definition to edit and every existing definition (for the duplicate-name test); both are copied.
    CMEPSettingsDialog_ManageVoidDefinition(
        const VWFC::Definitions::sVoidDefinition& definition,
        const std::vector<VWFC::Definitions::sVoidDefinition>& definitions);

    VWFC::Definitions::sVoidDefinition Get() const;
};

} // namespace VWFC::VWUI
