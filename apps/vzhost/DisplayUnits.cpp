/*
 * Asks the application for the units service once, at construction, keeps that reference until
 * destruction, and sends conversions through it.
 */
#include "DisplayUnits.h"

#include "definitions/CustomUnitsSupport.h"
#include "definitions/DefinitionsIdentifiers.h"

namespace VzHost {

DisplayUnits::DisplayUnits(Standin::Application& app) {
    if (app.QueryInterface(Zeruzid::IID_ICustomUnitsSupport, &fService) != kVCOMError_NoError)
        fService = nullptr;
}

DisplayUnits::~DisplayUnits() {
    if (fService)
        fService->Release();
}

std::string DisplayUnits::Text(MEP::eDiscipline discipline, VWFC::Definitions::eCustomUnit kind,
                               const std::string& value) const {
    if (!fService || value.empty())
        return value;
    TXString text;
    // The cast holds only because the constructor asked for this interface by its IID; the
    // converted text comes back through the third argument.
    static_cast<VazavaZerev::Objects::ICustomUnitsSupport*>(fService)->ConvertMetric2X(
        {kind, discipline}, TXString(value).atof(), text, true);
    return text.GetStdString();
}

} // namespace VzHost
