/*
 * Keeps an object's insulation and lining purely as parameter values, an id and a thickness
 * written together by one shared helper; nothing here resets the object, so regenerating it is
 * left to the caller.
 */
#include "components/VWInsulationContainerObject.h"

namespace VWFC::VWObjects {

namespace {

struct Parameters {
    const char* id;
    const char* thickness;
};

constexpr Parameters kInsulation{"InsulationID", "InsulationThickness"};
constexpr Parameters kLining{"LiningID", "LiningThickness"};

void Write(VWParametricObj& object, const Parameters& parameters, int32_t id, double thickness) {
    object.SetParamLong(parameters.id, id);
    object.SetParamReal(parameters.thickness, thickness);
}

// Only -1 means none, so id 0 with a name passes, while id 3 with an empty name does not.
bool IsDefinition(int32_t id, const TXString& name) {
    return id != -1 && !name.IsEmpty();
}

} // namespace

void VWInsulationContainerObject::AddInsulation(const VWFC::Definitions::sInsulation& insulation,
                                                double thickness) {
    if (IsDefinition(insulation.id, insulation.name))
        Write(*this, kInsulation, insulation.id, thickness);
}

void VWInsulationContainerObject::AddLining(const VWFC::Definitions::sLining& lining, double thickness) {
    if (IsDefinition(lining.id, lining.name))
        Write(*this, kLining, lining.id, thickness);
}

void VWInsulationContainerObject::RemoveInsulation() {
    // Written directly, since AddInsulation would reject the id -1 and leave the old values
    // standing.
    Write(*this, kInsulation, -1, 0);
}

void VWInsulationContainerObject::RemoveLining() {
    Write(*this, kLining, -1, 0);
}

void VWInsulationContainerObject::SetThicknessByRange(bool value, bool lining) {
    // Only the flag changes; the stored thickness is not recalculated here.
    SetParamBool(lining ? "LiningThicknessByRange" : "InsulationThicknessByRange", value);
}

} // namespace VWFC::VWObjects
