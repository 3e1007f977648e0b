#pragma once
// The context menu of a component or placeholder as the host opens it: its items' ids, the menu as lines and
// the sink's answer to a choice.

#include "standin/application/Application.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/tools/ObjectContextMenu.h"

#include <string>
#include <vector>

// The items' ids in the order the menu lists them.
enum PathMenuItem { kUpwards = 1, kDownwards, kReverse, kDivideSlope, kApplySlope };

// The object's menu as lines: "-" for a separator, else "id text".
inline std::vector<std::string> ContextMenuLines(Standin::Application& app, MCObjectHandle object) {
    std::vector<std::string> lines;
    for (const Standin::ContextMenuItem& item : Standin::OpenContextMenu(app, object))
        lines.push_back(item.separator ? "-" : std::to_string(item.id) + " " + item.text.GetStdString());
    return lines;
}

// Opens the object's menu and chooses the id; the sink's answer, -999 when no sink answered.
inline EventResult ChooseInContextMenu(Standin::Application& app, MCObjectHandle object, int32_t id) {
    const std::vector<Standin::ContextMenuItem> items = Standin::OpenContextMenu(app, object);
    return Standin::ChooseContextMenuItem(app, object, id, items).value_or(-999);
}

// Chooses "Apply Slope..." on the object and OKs its dialog, with `typed` entered unless it is null (the
// value shown then stays); answers the value the dialog showed.
inline std::string ApplySlopeInDialog(Standin::Application& app, MCObjectHandle object, const char* typed) {
    std::string shown;
    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        shown = user.Value(3);
        if (typed)
            user.SetValue(3, typed);
        user.OK();
    });
    ChooseInContextMenu(app, object, kApplySlope);
    return shown;
}
