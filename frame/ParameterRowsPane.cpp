/*
 * Fills the pane by walking the parametric format found under the universal name given at
 * construction.
 */
#include "frame/ParameterRowsPane.h"

#include "host/CGenericParamProvider.h"
#include "host/CWidgetsEditProvider.h"
#include "host/ISDK.h"

namespace VWFC::PluginSupport {

void ParameterRowsPane::Init(CWidgetsEditProvider& rows) {
    const Tools::CGenericParamProvider params(gSDK->GetParametricFormat(fUniversalName));
    // Advances only for shown parameters: of A, __B and C, C gets id 2.
    int32_t id = 0;
    for (int16_t index = 0; index < params.GetParamCount(); ++index)
        if (const TXString name = params.GetParamName(index); !name.BeginsWith("__"))
            rows.AddParamWidget(++id, name);
}

} // namespace VWFC::PluginSupport
