#pragma once
// A fresh host for the operating-area editors: an object to hold areas, what the user saw of the editors and
// the alerts asking for a name. Every text and image the editors look up must exist.

#include "definitions/OperatingArea.h"
#include "host/TXResStr.h"
#include "support/DialogFixture.h"

#include <algorithm>
#include <ostream>
#include <vector>

namespace VWFC::Definitions {
// "Reach: type 1, radius 1500, angle 0, direction 0, on, class Areas" in failure messages.
inline void PrintTo(const sOperatingArea& area, std::ostream* out) {
    *out << area.name.GetStdString() << ": type " << area.type << ", radius " << area.radius << ", angle "
         << area.angle << ", direction " << area.direction << (area.active ? ", on" : ", off") << ", class "
         << area.className.GetStdString();
}
} // namespace VWFC::Definitions

class OperatingAreaDialogFixture : public DialogFixture {
protected:
    using sOperatingArea = VWFC::Definitions::sOperatingArea;
    using OperatingArea = VWFC::Definitions::OperatingArea;

    void SetUp() override {
        DialogFixture::SetUp();
        object = app.Doc().CreateObject(ObjectKinds::Group);
    }

    std::vector<sOperatingArea> Stored() const {
        std::vector<sOperatingArea> areas;
        OperatingArea::Get(object, areas);
        return areas;
    }

    static bool Enabled(Standin::DialogUser& user, TControlID id) { return user.Control(id)->enabled; }

    // How often an editor asked for a name: the informational alert without advice.
    size_t GiveNameAlerts() const {
        return size_t(std::ranges::count_if(app.Alerts(), [](const Standin::AlertRecord& alert) {
            return alert.kind == Standin::AlertRecord::Kind::Inform &&
                   alert.text == TXResStr("Global", "Alert_GiveName_Title") && alert.advice.IsEmpty();
        }));
    }

    HostObject* object = nullptr;
};
