#pragma once
// The special-groups provider of the array object: its profile group holds the reference objects the array
// repeats, and the user enters it as the array group, with the plug-in's own titles and menu texts; entering
// it clears the selection, so that no copy outside the group stays selected. The group is not edited in
// place; the path and manual-edges groups are not offered and their texts are empty.

#include "host/ProviderSpecialGroups.h"
#include "host/VCOMImpl.h"

namespace Zeruzid {

class ArrayObject_ProviderSpecialGroups : public VCOMImpl<VazavaZerev::Extension::IProviderSpecialGroups> {
public:
    ArrayObject_ProviderSpecialGroups() = default;

    TXString GetProfileGroupCustomTitleString0(MCObjectHandle) override;
    TXString GetProfileGroupCustomTitleString1(MCObjectHandle) override;
    TXString GetProfileGroupCustomTitleString2(MCObjectHandle) override;
    TXString GetContextMenuEditProfileString(MCObjectHandle) override;
    TXString GetChooseComponentDiaProfileString(MCObjectHandle) override;
    TXString GetChooseComponentDiaDblClkPDMenuProfileString(MCObjectHandle) override;
    // Deselects every object of the drawing; true.
    bool OnEnterProfileGroup(MCObjectHandle) override;

protected:
    void OnRefCountZero() override { delete this; }
};

} // namespace Zeruzid
