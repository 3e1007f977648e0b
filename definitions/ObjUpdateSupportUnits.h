#pragma once
// The worksheet unit translation: when a worksheet shows a field of a plug-in object's record, the stored
// internal value is converted into the display unit of the object's discipline. It watches no object type
// and no notification.

#include "definitions/MEPTypes.h"
#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

#include <vector>

namespace VazavaZerev::Extension {

class IObjUpdateSupport_Units : public VCOMImpl<IObjUpdateSupport> {
public:
    // Fills the object types of each discipline; subscribes nothing.
    void Init(IObjUpdateSupportContext* context) override;
    // For a record format of an object type of one of the disciplines (ducting, piping, electrical, the
    // first that lists it) and a field holding a flow ("Flow", "TotalFlow", "__Flow", "AdditionalFlow"),
    // a pressure ("Pressure", "PressureDrop"), a slope ("Slope"), a pressure loss ("PressureLoss"), a
    // "Temperature" or a "Velocity": replaces the value by its display value, unrounded, and answers true.
    // Otherwise the value stays and the answer is false.
    bool WSCustomUnitsTranslate(double& value, MCObjectHandle format, const TXString& fieldName) override;

private:
    // The first discipline, in the order ducting, piping, electrical, that lists an object type whose
    // record format this is; none when no list does.
    MEP::eDiscipline DisciplineOf(MCObjectHandle format) const;

    std::vector<TXString> fDucting;
    std::vector<TXString> fPiping;
    std::vector<TXString> fElectrical;
};

} // namespace VazavaZerev::Extension
