#pragma once
// The editor of one temperature row of a fluid: its temperature, shown and typed in the unit the piping
// settings chose (stored in Celsius, converted both ways without rounding), its dynamic viscosity in Pa·s
// and its density in kg/m³, both as stored. A viscosity outside 1e-7 to 1,000 Pa·s or a density outside 0.01
// to 30,000 kg/m³ is refused at OK with an alert naming the field and its limits, the dialog kept open and
// the row as opened; so is a temperature that another row of the fluid has, which would give that
// temperature two densities, with an alert naming the fluid and the temperature. The editor writes nothing:
// its opener stores what GetTemperature answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) GetTemperature.

#include "definitions/Fluids.h"
#include "definitions/Units.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewFluidData : public VWDialog {
public:
    using sFluid = VWFC::Definitions::sFluid;
    using sFluidData = VWFC::Definitions::sFluidData;

    // Edits a copy of the row of that fluid; a row whose row id or fluid id is -1 opens as a new row (ids -1,
    // zeros, so that OK takes it only once a viscosity and a density are typed).
    CMEPSettingsDialog_NewFluidData(VWFC::Definitions::eUnit_Temperature unit, const sFluid& fluid,
                                    const sFluidData& row);

    // The row as confirmed: its row id as given (-1 for a new row), the fluid's id and the typed values, the
    // temperature in Celsius. The row as opened until OK.
    const sFluidData& GetTemperature() const { return fRow; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kFluidLabel = 3,
        kFluidName = 4,
        kTemperatureLabel = 5,
        kTemperatureField = 6,
        kViscosityLabel = 7,
        kViscosityField = 8,
        kDensityLabel = 9,
        kDensityField = 10,
    };

private:
    VWFC::Definitions::eUnit_Temperature fUnit;
    sFluid fFluid;
    sFluidData fRow;

    VWStaticTextCtrl fFluidLabel{kFluidLabel};
    VWStaticTextCtrl fFluidName{kFluidName};
    VWStaticTextCtrl fTemperatureLabel{kTemperatureLabel};
    VWEditRealCtrl fTemperatureField{kTemperatureField};
    VWStaticTextCtrl fViscosityLabel{kViscosityLabel};
    VWEditRealCtrl fViscosityField{kViscosityField};
    VWStaticTextCtrl fDensityLabel{kDensityLabel};
    VWEditRealCtrl fDensityField{kDensityField};
};

} // namespace VWFC::VWUI
