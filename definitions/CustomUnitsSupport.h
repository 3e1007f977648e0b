#pragma once
// The custom-units service: for a special unit (a quantity of one discipline) the unit's mark and the text
// of an internal value in the display unit of the discipline's settings. An instance is queried for one task
// (a label's text, a table of values): it reads the three settings records at its first answer and keeps
// them for the others, so that a table of many values reads them once; the next instance reads them anew.

#include "definitions/CustomUnit.h"
#include "definitions/DisciplineSettings.h"
#include "host/VCOMImpl.h"

#include <optional>

namespace VazavaZerev::Objects {

class ICustomUnitsSupport : public VCOMImmediateImpl<IVWUnknown> {
public:
    explicit ICustomUnitsSupport(CallBackBlock*) {}

    using sSpecialUnit = VWFC::Definitions::sSpecialUnit;

    // The mark of the unit the settings choose for the kind (show-mark switches are not consulted); empty
    // for a kind without a unit or a discipline other than piping, ducting or electrical.
    virtual TXString GettUnitString_X(sSpecialUnit unit);
    // Not offered: always 0.
    virtual double ConvertMetric2X(sSpecialUnit unit, double value);
    virtual double ConvertX2Metric(sSpecialUnit unit, double value);
    // The number the host reads from the text, in document units; 0 when it is none. The unit is not used.
    virtual double ConvertStr2Metric(sSpecialUnit unit, const TXString& text);
    // The value in the display unit, rounded down to the settings' precision of the kind, as the host's text
    // of the number, followed by a space and GettUnitString_X when withMark is set. For a discipline other
    // than piping, ducting or electrical the text is left as it is.
    virtual void ConvertMetric2X(sSpecialUnit unit, double value, TXString& text, bool withMark);

private:
    // The discipline's settings as this instance read them; null for another discipline.
    const VWFC::Definitions::MEPSettings* SettingsFor(MEP::eDiscipline discipline);

    std::optional<VWFC::Definitions::DisciplineSettings> fSettings;
};

} // namespace VazavaZerev::Objects
