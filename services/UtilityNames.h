#pragma once
// Texts of the shared enumerations: localized names from the string tables, and fixed English texts and
// universal names that other code compares against.

#include "definitions/MEPTypes.h"
#include "host/TXString.h"
#include "host/VCOM.h"

namespace Utility {

TXString GetDisciplineName(MEP::eDiscipline discipline); // fixed keys: "Piping", "Ducting", ...
TXString GetDisciplineName2(int32_t voidDiscipline);     // the void definitions' disciplines 0 to 5
TXString GetMEPComponentName(MEP::eDiscipline discipline, MEP::eComponentType type);
TXString GetShapeName(MEP::eShape shape);
TXString GetParameterName_NominalWidth(MEP::eShape shape);
TXString GetConnectorTypeName(MEP::eConnectorType type);
TXString GetFlowDirectionName(MEP::eFlowDirection direction);
TXString GetStatusName(MEP::eStatus status);
TXString GetConnectorImage(MEP::eConnectorType type, bool assigned);
TXString BoolToString(bool value);
TXString VCOMErrorToTXString(VCOMError error);

} // namespace Utility
