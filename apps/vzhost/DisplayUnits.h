#pragma once
// Shows internal values in the display units of a discipline, with their marks, through the module's
// custom-units service, as the object's pane does.

#include "definitions/CustomUnit.h"
#include "definitions/MEPTypes.h"
#include "standin/application/Application.h"

#include <string>

namespace VzHost {

class DisplayUnits {
public:
    explicit DisplayUnits(Standin::Application& app);
    ~DisplayUnits();
    DisplayUnits(const DisplayUnits&) = delete;
    DisplayUnits& operator=(const DisplayUnits&) = delete;

    // The value (an internal number as text) in the display unit of that kind; the value as it is when the
    // module offers no units service, an empty value empty.
    std::string Text(MEP::eDiscipline discipline, VWFC::Definitions::eCustomUnit kind,
                     const std::string& value) const;

private:
    IVWUnknown* fService = nullptr;
};

} // namespace VzHost
