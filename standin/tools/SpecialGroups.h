#pragma once
// The host's special groups of plug-in objects: the groups of an object that the user can enter (its path
// group, its profile group, its manual-edges group). The host asks the object type's special-groups provider
// for the texts it shows of each (the three titles while the user is inside, the context-menu item, the
// choice of the choose-group dialog with its help, the double-click pull-down item) and whether editing in
// place is allowed; entering a group asks the provider first, and a group the provider refuses, or that the
// object does not have, is not entered. The stand-in's objects have no manual-edges group.

#include "standin/document/HostObject.h"

#include <array>
#include <optional>

namespace Standin {

class Application;

enum class SpecialGroupKind { Path, Profile, ManualEdges };

// The name of the kind as the host's messages give it: "path", "profile", "manual edges".
const char* SpecialGroupKindName(SpecialGroupKind kind);

// What the provider answers about one kind of group. The manual-edges group has no choose-group dialog
// choice, help or double-click item: those stay empty.
struct SpecialGroupTexts {
    std::array<TXString, 3> titles;
    TXString contextMenu;
    TXString chooseGroup;
    TXString chooseGroupHelp;
    TXString doubleClickMenu;
    friend bool operator==(const SpecialGroupTexts&, const SpecialGroupTexts&) = default;
};

struct SpecialGroupAnswers {
    SpecialGroupTexts path;
    SpecialGroupTexts profile;
    SpecialGroupTexts manualEdges;
    bool inPlaceEditing = false;

    const SpecialGroupTexts& Of(SpecialGroupKind kind) const;
};

// A group the user is inside, with the titles the host shows.
struct EnteredGroup {
    SpecialGroupKind kind = SpecialGroupKind::Profile;
    HostObject* group = nullptr;
    std::array<TXString, 3> titles;
};

// The provider's answers about the object's groups; none when the object is no plug-in object or its type
// offers no special-groups provider. Whether a group may be entered is asked only when the user enters it.
std::optional<SpecialGroupAnswers> AskSpecialGroups(Application& app, HostObject* object);

// The user enters the object's group of the kind: none when the type offers no provider, the provider
// refuses or the object has no such group.
std::optional<EnteredGroup> EnterSpecialGroup(Application& app, HostObject* object, SpecialGroupKind kind);

} // namespace Standin
