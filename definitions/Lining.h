#pragma once
// The linings of the piping and ducting disciplines, kept in the hidden formats "Piping_Lining" and
// "Ducting_Lining": per lining a text field named with the id (the name), a long field id + "_CLASS" and a
// real field id + "_ROUGHNESS". A removed lining's fields are deleted, so the id of the lining added last is
// free again once it is removed. Every write records the format into the undo event the caller has open.

#include "definitions/InsulationRange.h"
#include "host/HostTypes.h"

namespace VWFC::Definitions {

struct sLining {
    int32_t id = -1;
    TXString name;
    int32_t classIndex = -1;
    double roughness = 0.0; // absolute roughness of the lining surface (mm)
};

class Lining {
public:
    // The name of the discipline's format; empty for a discipline without linings.
    static TXString StoreName(const MEP::eDiscipline& discipline);
    // The discipline's format, created empty (hidden) when missing; null for disciplines other than piping
    // and ducting. The object that bears the name is answered whatever its kind.
    static MCObjectHandle GetCreateRF_Lining(const MEP::eDiscipline& discipline);

    // The linings with an id and a name, by name (letter case ignored).
    static std::vector<sLining> GetLinings(const MEP::eDiscipline& discipline);
    // The listed lining of that id, or a default one.
    static sLining GetLining(const MEP::eDiscipline& discipline, unsigned long id);

    // Appends the lining under a new id, which it writes into the record, and stores the ranges as that
    // material's.
    static void Add(const MEP::eDiscipline& discipline, sLining& lining, TInsulationRanges& ranges);
    // Writes name, class and roughness into the fields of the record's id and, when that id has fields,
    // replaces the material's ranges by the list: an empty list leaves the material without ranges.
    static void Edit(const MEP::eDiscipline& discipline, sLining& lining, TInsulationRanges& ranges);
    // Deletes the three fields of the record's id and removes the material's ranges.
    static void Remove(const MEP::eDiscipline& discipline, sLining& lining);
};

} // namespace VWFC::Definitions
