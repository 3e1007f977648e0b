#pragma once
// The fluids of the piping calculations with their temperature rows, kept in two hidden record formats:
// "Piping_Fluids" holds one text field per fluid, named with its id and holding its name; "Piping_FluidsData"
// holds four fields per row, all named with the row's id: long fluid, real temperature, real viscosity, real
// density. Ids count from 1: a new fluid or row takes the id after that of the format's last field, so the
// id of the last one removed comes back. New formats hold water (fluid 1) with twelve rows from 0 to 100 °C.
// Every write records its format into the undo event the caller has open.

#include "host/HostTypes.h"

#include <vector>

namespace VWFC::Definitions {

struct sFluidData {
    int32_t id = -1;          // unique over the rows of all fluids
    int32_t fluid = -1;       // the id of the fluid it belongs to
    double temperature = 0.0; // °C
    double viscosity = 0.0;   // dynamic viscosity, Pa·s
    double density = 0.0;     // kg/m³
};

struct sFluid {
    int32_t id = -1;
    TXString name;
    std::vector<sFluidData> rows; // by temperature
};

class Fluids {
public:
    // The formats, or the objects that bear their names whatever their kind; formats made now receive water.
    static MCObjectHandle GetCreateRF_Fluids();
    static MCObjectHandle GetCreateRF_FluidData();

    // Every fluid with its rows in ascending temperature, fluids by name (letter case ignored); empty when
    // either format is not a record format.
    static std::vector<sFluid> Get();
    // The fluid whose id, widened with its sign, is the argument; a default fluid when there is none.
    static sFluid Get(unsigned long id);
    // The first row of the list with that id; for id -1 or none, a row with ids -1 and zero values.
    static sFluidData GetTemperature(const std::vector<sFluidData>& rows, const unsigned long& id);

    // The first row of the list other than the row of id `except` whose temperature is `temperature`
    // (differences of conversion between units aside); null when none is.
    static const sFluidData* OtherRowAt(const std::vector<sFluidData>& rows, double temperature,
                                        int32_t except);

    // Adds the fluid under a new id, written into the record, then each of its rows as that fluid's.
    static void Add(sFluid& fluid);
    // Renames the fluid of the record's id; its rows are left.
    static void Edit(sFluid& fluid);
    // Deletes the fluid of the record's id and the rows that the record lists; nothing when the id has no
    // field.
    static void Remove(const sFluid& fluid);
    // Appends the row under a new row id; the record's own id is not read.
    static void AddTemperature(const sFluidData& row);
    // Rewrites the four fields of the row's id.
    static void EditTemperature(sFluidData& row);
    // Deletes the four fields of that row id.
    static void RemoveTemperature(unsigned long id);

    // A viscosity or density stored outside the limits a fluid can have (by a damaged or foreign drawing)
    // reads as the nearest value within them. This writes those values into the drawing, recorded in the
    // undo event open, and reports each in a line naming the fluid, the row's temperature, the value found
    // and the value taken; nothing is made or recorded when every row lies within them.
    static void TakeWithinLimits();
    // A fluid that lists one temperature in more than one row (a drawing of earlier versions, which took
    // any temperature) keeps every row as it is: the family types name their row by its id. This reports
    // each such temperature once, in one alert naming the fluid, the temperature and each row's values.
    static void ReportRepeatedTemperatures();
};

} // namespace VWFC::Definitions
