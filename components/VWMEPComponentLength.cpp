// A new length of a straight run (a segment group or a segment), asked for when none is given.

#include "components/FittingNeighbours.h"
#include "components/SegmentGroupGeometry.h"
#include "components/VWMEPComponentObj.h"
#include "frame/CRealDialog.h"
#include "host/TXResStr.h"

#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPolygon3D;

void VWMEPComponentObj::SetRunLength(double length, MEP::eComponentType required) {
    while (!(length > 0 && std::isfinite(length))) {
        VWUI::CRealDialog dialog(TXResStr("Global", "dialog_ChooseLength"), kConnectionTolerance,
                                 kEditControlDimension);
        if (dialog.RunDialogLayout("") != kDialogResult_OK)
            return;
        length = dialog.GetValue();
    }
    if (fSettings.componentType != required)
        return;
    const VWPolygon3D path = SegmentGroupGeometry::WithoutRepeats(f3DPath);
    if (path.GetVertexCount() < 2)
        return;
    fSettings.length = length;
    SetParamReal("Length", length);
    WriteComponentPath(fObject, SegmentGroupGeometry::PathOfLength(path, length));
}

} // namespace VWFC::VWObjects
