/*
 * Works in both directions between an object and its discipline, with the universal names as the
 * link. To recognise an object, its parametric or format name is compared with the name the
 * caller's function gives for each discipline in the table. To search, the discipline is turned
 * into names first and the objects are looked up by those. The name function is the only thing
 * that tells one family of types from another, and no state is kept between calls.
 */
#include "components/DisciplineObjectTypes.h"

#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "services/SearchObjects.h"

namespace VWFC::VWObjects {

namespace {

constexpr MEP::eDiscipline kDisciplines[] = {MEP::kPiping, MEP::kDucting, MEP::kElectrical};
constexpr int16_t kPluginObjectKind = 86;

} // namespace

bool DisciplineOfName(const TXString& universalName, DisciplineTypeName nameOf,
                      MEP::eDiscipline& discipline) {
    // The first match wins. Without one the output keeps its old value, so a caller has to test
    // the result before reading the discipline.
    for (const MEP::eDiscipline candidate : kDisciplines)
        if (universalName.EqualNoCase(nameOf(candidate))) {
            discipline = candidate;
            return true;
        }
    return false;
}

bool DisciplineObjectType(MCObjectHandle object, DisciplineTypeName nameOf, MEP::eDiscipline& discipline,
                          MEP::eComponentType& componentType) {
    // Cleared up front because the record format branch at the end never writes it.
    componentType = MEP::kComponentNone;
    if (VWParametricObj::IsParametricObject(object)) {
        const VWParametricObj parametric(object);
        if (!DisciplineOfName(parametric.GetParametricName(), nameOf, discipline))
            return false;
        componentType = MEP::eComponentType(parametric.GetParamString("ComponentType").atoi());
        return true;
    }
    return VWRecordFormatObj::IsRecordFormatObject(object) &&
           DisciplineOfName(VWRecordFormatObj(object).GetFormatName(), nameOf, discipline);
}

std::vector<MCObjectHandle> AllOfDiscipline(MEP::eDiscipline discipline, DisciplineTypeName nameOf,
                                            int16_t traversal) {
    TXStringArray names;
    if (discipline == MEP::kDisciplineNone) {
        for (const MEP::eDiscipline each : kDisciplines)
            names.Append(nameOf(each));
    } else if (!nameOf(discipline).IsEmpty()) {
        names.Append(nameOf(discipline));
    } else {
        return {}; // an empty name list would accept every plug-in object
    }
    // The list holds three names for discipline 0 and one otherwise, so a single traversal serves
    // both cases.
    return SearchObjects().Search(traversal, {kPluginObjectKind}, names);
}

std::vector<MCObjectHandle> OfDisciplineNear(MEP::eDiscipline discipline, DisciplineTypeName nameOf,
                                             int16_t traversal,
                                             const std::vector<VWFC::Math::VWPoint3D>& points,
                                             double margin) {
    return PluginObjectsNear(traversal, discipline == MEP::kDisciplineNone ? TXString() : nameOf(discipline),
                             points, margin);
}

} // namespace VWFC::VWObjects
