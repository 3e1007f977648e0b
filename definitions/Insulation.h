#pragma once
// The insulation materials of the piping and ducting disciplines, kept in the hidden formats
// "Piping_Insulation" and "Ducting_Insulation": a text field named with the id holds the name and a long
// field named with the id and "_CLASS" the class. A removed insulation stays as a blank pair of fields, so
// ids are never used twice. Every write records the format into the undo event the caller has open.

#include "definitions/InsulationRange.h"
#include "host/HostTypes.h"

namespace VWFC::Definitions {

struct sInsulation {
    int32_t id = -1;
    TXString name;
    int32_t classIndex = -1; // the class given to insulation of this material; -1 for none
};

class Insulation {
public:
    // The name of the discipline's format; empty for a discipline without insulations.
    static TXString StoreName(const MEP::eDiscipline& discipline);
    // The discipline's format, created empty (hidden) when missing; null for disciplines other than piping
    // and ducting. The object that bears the name is answered whatever its kind.
    static MCObjectHandle GetCreateRF_Insulation(const MEP::eDiscipline& discipline);

    // The insulations with an id and a name, by name (letter case ignored).
    static std::vector<sInsulation> Get(const MEP::eDiscipline& discipline);
    // The listed insulation of that id, or a default one.
    static sInsulation Get(const MEP::eDiscipline& discipline, unsigned long id);

    // Appends the insulation under a new id, which it writes into the record, and stores the ranges as
    // that material's.
    static void Add(const MEP::eDiscipline& discipline, sInsulation& insulation, TInsulationRanges& ranges);
    // Writes name and class into the fields of the record's id and, when that id has fields, replaces the
    // material's ranges by the list: an empty list leaves the material without ranges.
    static void Edit(const MEP::eDiscipline& discipline, sInsulation& insulation, TInsulationRanges& ranges);
    // Blanks the fields of the record's id (empty name, class -1) and removes the material's ranges.
    static void Remove(const MEP::eDiscipline& discipline, sInsulation& insulation);
};

} // namespace VWFC::Definitions
