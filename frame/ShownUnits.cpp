/*
 * Pairs a conversion function with a unit mark, taking the discipline's settings from the caller
 * or looking them up by record field.
 */
#include "frame/ShownUnits.h"

#include "definitions/DisciplineSettings.h"
#include "definitions/RecordFieldUnits.h"

#include <memory>

namespace VWFC::PluginSupport {

ShownUnit ShownUnitIn(const Definitions::MEPSettings& settings, Definitions::eCustomUnit kind) {
    // The closure refers to the caller's settings and copies only the kind.
    return {[&settings, kind](double stored) { return Definitions::ToDisplayUnit(settings, kind, stored); },
            Definitions::DisplayUnitMark(settings, kind)};
}

ShownUnit ShownUnitOf(const TXString& universalName, const TXString& parameter) {
    const std::optional<Definitions::sSpecialUnit> unit =
        Definitions::RecordFieldUnit(universalName, parameter);
    if (!unit)
        return {};
    // The settings live as long as the unit that converts by them.
    const auto disciplines = std::make_shared<const Definitions::DisciplineSettings>();
    // This pointer is valid only while disciplines lives, so the closure below captures both.
    const Definitions::MEPSettings* settings = disciplines->For(unit->discipline);
    // A discipline without settings gives the same empty unit as a parameter without one.
    if (!settings)
        return {};
    const Definitions::eCustomUnit kind = unit->kind;
    return {[disciplines, settings, kind](double stored) {
                return Definitions::ToDisplayUnit(*settings, kind, stored);
            },
            Definitions::DisplayUnitMark(*settings, kind)};
}

} // namespace VWFC::PluginSupport
