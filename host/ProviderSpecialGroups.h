#pragma once
// The special-groups provider of an object type: the texts the host shows for the groups of a plug-in object
// that the user can enter and leave again (the path group, the profile group and the manual-edges group),
// and whether entering each is allowed. The host asks the object's extension for it with
// IExtensionParametric::QueryProvider and IID_ProviderSpecialGroups and hands every call the object.
//
// The three title texts of a group fill three places of the host's bar while the user is inside the group.
// Every operation answers the empty text or false unless the provider says otherwise.

#include "host/ProviderTagLabel.h"

namespace VazavaZerev::Extension {

inline constexpr VWIID IID_ProviderSpecialGroups = MakeVWIID("9A41C6E2-57D3-4B8F-A0E4-3F12C8B7D965");

class IProviderSpecialGroups : public IEventSink {
public:
    virtual TXString GetPathGroupCustomTitleString0(MCObjectHandle) { return {}; }
    virtual TXString GetPathGroupCustomTitleString1(MCObjectHandle) { return {}; }
    virtual TXString GetPathGroupCustomTitleString2(MCObjectHandle) { return {}; }
    virtual TXString GetProfileGroupCustomTitleString0(MCObjectHandle) { return {}; }
    virtual TXString GetProfileGroupCustomTitleString1(MCObjectHandle) { return {}; }
    virtual TXString GetProfileGroupCustomTitleString2(MCObjectHandle) { return {}; }
    virtual TXString GetManualEdgesGroupCustomTitleString0(MCObjectHandle) { return {}; }
    virtual TXString GetManualEdgesGroupCustomTitleString1(MCObjectHandle) { return {}; }
    virtual TXString GetManualEdgesGroupCustomTitleString2(MCObjectHandle) { return {}; }
    // The items of the object's context menu that enter a group.
    virtual TXString GetContextMenuEditPathString(MCObjectHandle) { return {}; }
    virtual TXString GetContextMenuEditProfileString(MCObjectHandle) { return {}; }
    virtual TXString GetContextMenuEditManualEdgesString(MCObjectHandle) { return {}; }
    // The choices of the dialog in which the user picks the group to enter, with their help texts.
    virtual TXString GetChooseComponentDiaPathString(MCObjectHandle) { return {}; }
    virtual TXString GetChooseComponentDiaProfileString(MCObjectHandle) { return {}; }
    virtual TXString GetChooseComponentDiaPathHelpString(MCObjectHandle) { return {}; }
    virtual TXString GetChooseComponentDiaProfileHelpString(MCObjectHandle) { return {}; }
    // The items of the pull-down of what a double click on the object enters.
    virtual TXString GetChooseComponentDiaDblClkPDMenuPathString(MCObjectHandle) { return {}; }
    virtual TXString GetChooseComponentDiaDblClkPDMenuProfileString(MCObjectHandle) { return {}; }
    // True: the group is edited in place, the rest of the drawing shown around it.
    virtual bool AllowInPlaceEditBehavior(MCObjectHandle) { return false; }
    // Asked when the user enters the group; false keeps the user out.
    virtual bool OnEnterProfileGroup(MCObjectHandle) { return false; }
    virtual bool OnEnterPathGroup(MCObjectHandle) { return false; }
    virtual bool OnEnterManualEdgesGroup(MCObjectHandle) { return false; }
};

} // namespace VazavaZerev::Extension
