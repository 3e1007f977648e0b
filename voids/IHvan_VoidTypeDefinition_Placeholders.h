#pragma once
// The module's void-type provider for the three routing placeholders: a placeholder is a line with sizes,
// so void generation intersects the extrusion of its section along its segment instead.

#include "host/VCOMImpl.h"
#include "voids/VoidTypeDefinition.h"

namespace VazavaZerev::Extension {

class IHvan_VoidTypeDefinition_Placeholders : public VCOMImmediateImpl<IHvan_VoidTypeDefinition> {
public:
    // "QV_DuctPlaceholder", "QV_PipePlaceholder", "QV_CablecarrierPlaceholder".
    TXStringArray GetObjectNames() override;
    // The placeholder's discipline; 0 for a null handle or another object.
    MEP::eDiscipline GetDiscipline(const MCObjectHandle& object) override;
    // 2 for duct, 1 for pipe, 3 for cable-carrier placeholders; 0 for any other name.
    MEP::eDiscipline GetDiscipline(const TXString& objectName) override;
    // The placeholder's section (round: a circle of its width; rectangular or oval: width by height)
    // extruded from the first to the second point of its path, recorded as created in the open undo event.
    // Null with status 1 for anything but a placeholder of those shapes with a segment of some length.
    MCObjectHandle GetCustomGeometry(MCObjectHandle object, int& status) override;
};

} // namespace VazavaZerev::Extension
