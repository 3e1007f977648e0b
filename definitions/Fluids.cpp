/*
 * Keeps the fluids for piping in two record formats, one with a name field per fluid and one with
 * four consecutive fields per temperature row. The id serves as the field name in both, and a row
 * points to its fluid by the id in its first field. Get joins the two in memory, brings values
 * within their limits and sorts, without making or changing a format. Add, Edit and Remove, for
 * fluids and for rows, make a lacking format with its water defaults and record it for undo before
 * they write. TakeWithinLimits corrects stored values, while ReportRepeatedTemperatures only tells
 * the user about them.
 */
#include "definitions/Fluids.h"

#include "definitions/DefinitionFields.h"
#include "definitions/Units.h"
#include "frame/ParameterLimits.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityRecords.h"

#include <algorithm>
#include <cmath>

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

constexpr int16_t kRowSize = 4; // fluid, temperature, viscosity, density
// The default settings of the piping family types name this same id as their fluid, so water has
// to keep it.
constexpr int32_t kWater = 1;
// The formats of the fluids' names and of their rows.
constexpr const char* kFluidNamesFormat = "Piping_Fluids";
constexpr const char* kFluidDataFormat = "Piping_FluidsData";

// Water from 0 to 100 °C: temperature, dynamic viscosity, density.
struct WaterRow {
    double temperature;
    double viscosity;
    double density;
};
// A row's position gives its id in a new format, from 1 for 0 °C to 12 for 100 °C. The default
// piping settings refer to these ids, so a row inserted before the end would shift them.
constexpr WaterRow kWaterRows[] = {
    {0.0, 0.001787, 999.8},  {5.0, 0.001519, 1000.0}, {10.0, 0.001307, 999.7}, {20.0, 0.001002, 998.2},
    {30.0, 0.000798, 995.7}, {40.0, 0.000653, 992.2}, {50.0, 0.000547, 988.1}, {60.0, 0.000467, 983.2},
    {70.0, 0.000404, 977.8}, {80.0, 0.000355, 971.8}, {90.0, 0.000315, 965.3}, {100.0, 0.000282, 958.4},
};

// Each new entry takes the id after that of the last field.
int32_t NextId(const VWRecordFormatObj& format) {
    return DefinitionFields::NextId(format, 1);
}

TXString FieldName(int32_t id) {
    return TXString::ToStringInt(id);
}

void AppendRow(VWRecordFormatObj& format, const sFluidData& row) {
    // All four fields of a row bear the same name, so the id is taken once, before the first field
    // is added: after a last field "12" the whole row is named "13". The id in the record passed
    // in is not used.
    const TXString name = FieldName(NextId(format));
    format.AddParamLong(name, row.fluid, true);
    format.AddParamReal(name, row.temperature, true);
    format.AddParamReal(name, row.viscosity, true);
    format.AddParamReal(name, row.density, true);
}

// The fields of a row's temperature, viscosity and density, after its first field, with their limits and
// labels.
struct LimitedField {
    int16_t offset;
    double sFluidData::*value;
    const VWFC::PluginSupport::ParameterLimit& limit;
    const char* label;
};
// ReadRows uses the member pointers to limit values in memory, and TakeWithinLimits uses the
// offsets to correct the stored fields, so the offsets must follow the field order of AppendRow.
// Temperature comes first, which lets the later reports of a row name its corrected temperature.
const LimitedField kLimitedFields[] = {
    {1, &sFluidData::temperature, VWFC::PluginSupport::FieldLimits::kFluidTemperature, "param_Temperature"},
    {2, &sFluidData::viscosity, VWFC::PluginSupport::FieldLimits::kDynamicViscosity,
     "param_DynamicViscosity"},
    {3, &sFluidData::density, VWFC::PluginSupport::FieldLimits::kDensity, "param_Density"},
};

// The nearest value within the limit; a stored text that reads as no number at all takes the least.
double WithinLimit(double value, const VWFC::PluginSupport::ParameterLimit& limit) {
    // NaN compares false with both limits, so clamping could not bring it into range and it has to
    // be tested first.
    return std::isnan(value) ? limit.least : std::clamp(value, limit.least, limit.greatest);
}

// The name of the fluid of that id as the drawing holds it, without making its format; its id without one.
TXString FluidName(int32_t fluid) {
    const VWRecordFormatObj names(Utility::ExistingFormat(kFluidNamesFormat));
    const int16_t field = names.GetParamIndex(FieldName(fluid));
    return field >= 0 ? names.GetParamString(field) : FieldName(fluid);
}

std::vector<sFluidData> ReadRows(const VWRecordFormatObj& format) {
    std::vector<sFluidData> rows;
    for (int16_t first = 0; first < format.GetParamCount(); first += kRowSize) {
        sFluidData row;
        row.id = format.GetParamName(first).atoi();
        row.fluid = DefinitionFields::LongAt(format, first, -1);
        row.temperature = DefinitionFields::RealAt(format, int16_t(first + 1), 0.0);
        row.viscosity = DefinitionFields::RealAt(format, int16_t(first + 2), 0.0);
        row.density = DefinitionFields::RealAt(format, int16_t(first + 3), 0.0);
        // Only the record in memory is changed. Two rows stored above the greatest temperature
        // both read as that limit, and so count as repeated.
        for (const LimitedField& field : kLimitedFields)
            row.*field.value = WithinLimit(row.*field.value, field.limit);
        if (row.id != -1 && row.fluid != -1)
            rows.push_back(row);
    }
    // ReportRepeatedTemperatures relies on this order to find equal temperatures side by side. The
    // sort is stable, so such rows keep their stored order.
    std::ranges::stable_sort(rows, {}, &sFluidData::temperature);
    return rows;
}

// The fluids and rows of a new pair of formats: water with its rows, ids from 1.
std::vector<std::pair<int32_t, TXString>> NewFluidNames() {
    return {{kWater, TXResStr("Global", "Fluid_Water")}};
}

std::vector<sFluidData> NewRows() {
    std::vector<sFluidData> rows;
    // The size is taken before the row is added, so ids run from 1. They match those AppendRow
    // gives when the format is made, so a row chosen before that keeps its id.
    for (const WaterRow& water : kWaterRows)
        rows.push_back({int32_t(rows.size() + 1), kWater, water.temperature, water.viscosity, water.density});
    return rows;
}

std::vector<std::pair<int32_t, TXString>> ReadNames(const VWRecordFormatObj& format) {
    std::vector<std::pair<int32_t, TXString>> names;
    for (int16_t field = 0; field < format.GetParamCount(); ++field)
        names.emplace_back(format.GetParamName(field).atoi(), format.GetParamString(field));
    return names;
}

// Fahrenheit typed and taken back to Celsius differs from the Celsius stored in the last digits.
bool SameTemperature(double first, double second) {
    // 20 and 20.0000000001 count as the same temperature, 20 and 20.001 do not.
    return std::abs(first - second) <= 1e-9;
}

} // namespace

MCObjectHandle Fluids::GetCreateRF_Fluids() {
    bool created = false;
    MCObjectHandle handle = Utility::GetFormat(created, kFluidNamesFormat, false);
    if (created)
        for (const auto& [id, name] : NewFluidNames())
            VWRecordFormatObj(handle).AddParamString(FieldName(id), name, true);
    return handle;
}

// Each of the two formats is made and filled on its own, so a drawing may hold one without the
// other; Get then takes the defaults for the one that is lacking.
MCObjectHandle Fluids::GetCreateRF_FluidData() {
    bool created = false;
    MCObjectHandle handle = Utility::GetFormat(created, kFluidDataFormat, false);
    if (created) {
        VWRecordFormatObj format(handle);
        for (const sFluidData& row : NewRows())
            AppendRow(format, row);
    }
    return handle;
}

// A read makes nothing: a format the drawing lacks reads as a new one would hold, and is made by the first
// write, inside the undo event of the action that writes.
std::vector<sFluid> Fluids::Get() {
    const MCObjectHandle namesFound = Utility::ExistingFormat(kFluidNamesFormat);
    const MCObjectHandle dataFound = Utility::ExistingFormat(kFluidDataFormat);
    const VWRecordFormatObj names(namesFound);
    const VWRecordFormatObj data(dataFound);
    // A handle that was found but gives no record object means that something else bears the name.
    // That yields an empty list, not the defaults, which stand only for a format that is not
    // there.
    if ((namesFound && !names.GetThisObject()) || (dataFound && !data.GetThisObject()))
        return {};
    const std::vector<sFluidData> rows = dataFound ? ReadRows(data) : NewRows();
    std::vector<sFluid> fluids;
    for (const auto& [id, name] : namesFound ? ReadNames(names) : NewFluidNames()) {
        sFluid fluid;
        fluid.id = id;
        fluid.name = name;
        if (fluid.id == -1)
            continue;
        // Copying keeps the order by temperature. A row whose fluid has no name field ends up in
        // no fluid.
        std::ranges::copy_if(rows, std::back_inserter(fluid.rows),
                             [&](const sFluidData& row) { return row.fluid == fluid.id; });
        fluids.push_back(fluid);
    }
    DefinitionFields::SortByName(fluids);
    return fluids;
}

sFluid Fluids::Get(unsigned long id) {
    // Both sides are compared as unsigned long. Get leaves out entries of id -1, so asking for -1
    // cast to that type gives a default record.
    for (const sFluid& fluid : Get())
        if (static_cast<unsigned long>(fluid.id) == id)
            return fluid;
    return {};
}

sFluidData Fluids::GetTemperature(const std::vector<sFluidData>& rows, const unsigned long& id) {
    // The mark for no row is answered at once with a default record, even if the given list holds
    // rows that have no id yet.
    if (id == static_cast<unsigned long>(-1))
        return {};
    for (const sFluidData& row : rows)
        if (static_cast<unsigned long>(row.id) == id)
            return row;
    return {};
}

// Finds a row that already holds this temperature, leaving out the row being edited: moving row 4
// of the water defaults from 20 to 30 °C finds row 5. The pointer leads into the caller's vector
// and is valid only as long as that vector is unchanged.
const sFluidData* Fluids::OtherRowAt(const std::vector<sFluidData>& rows, double temperature,
                                     int32_t except) {
    const auto found = std::ranges::find_if(rows, [&](const sFluidData& row) {
        return row.id != except && SameTemperature(row.temperature, temperature);
    });
    return found == rows.end() ? nullptr : &*found;
}

void Fluids::Add(sFluid& fluid) {
    VWRecordFormatObj format(GetCreateRF_Fluids());
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    const int32_t id = NextId(format);
    format.AddParamString(FieldName(id), fluid.name, true);
    // The fluid's id must be known before its rows are stored, since each row carries it in its
    // first field. The row records themselves keep their old ids, as AddTemperature takes them as
    // const; a new Get shows the stored ones.
    fluid.id = id;
    for (sFluidData& row : fluid.rows) {
        row.fluid = id;
        AddTemperature(row);
    }
}

// Changes the name only; rows are changed through the temperature methods. An id without a field
// leaves the format untouched.
void Fluids::Edit(sFluid& fluid) {
    VWRecordFormatObj format(GetCreateRF_Fluids());
    const int16_t field = format.GetParamIndex(FieldName(fluid.id));
    if (field < 0)
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    format.SetParamString(field, fluid.name);
}

void Fluids::Remove(const sFluid& fluid) {
    VWRecordFormatObj format(GetCreateRF_Fluids());
    const int16_t field = format.GetParamIndex(FieldName(fluid.id));
    if (field < 0)
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    format.DeleteParam(field);
    // Exactly the rows held by the given record are deleted, so it should be a fluid as Get
    // returned it. Rows left behind would stay in the format without showing up under a fluid.
    for (const sFluidData& row : fluid.rows)
        RemoveTemperature(static_cast<unsigned long>(row.id));
}

// The row's fluid id has to be set beforehand, because a row stored with -1 is skipped on reading.
void Fluids::AddTemperature(const sFluidData& row) {
    VWRecordFormatObj format(GetCreateRF_FluidData());
    if (!format.GetThisObject())
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    AppendRow(format, row);
}

void Fluids::EditTemperature(sFluidData& row) {
    VWRecordFormatObj format(GetCreateRF_FluidData());
    // The lookup by name gives the first of the row's four equally named fields, and the others
    // are reached by offset from it.
    const int16_t first = format.GetParamIndex(FieldName(row.id));
    if (first < 0)
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    format.SetParamLong(first, row.fluid);
    format.SetParamReal(int16_t(first + 1), row.temperature);
    format.SetParamReal(int16_t(first + 2), row.viscosity);
    format.SetParamReal(int16_t(first + 3), row.density);
}

void Fluids::RemoveTemperature(unsigned long id) {
    VWRecordFormatObj format(GetCreateRF_FluidData());
    const int16_t first = format.GetParamIndex(FieldName(static_cast<int32_t>(id)));
    if (first < 0)
        return;
    CUndoSupport undo;
    undo.AddBothSwapObject(format);
    // Deleting from the last field back keeps the remaining indexes right: for a row starting at 8
    // the order is 11, 10, 9, 8. Going forward, each deletion would move the following fields down
    // and the next one would hit the wrong field.
    for (int16_t field = kRowSize - 1; field >= 0; --field)
        format.DeleteParam(int16_t(first + field));
}

void Fluids::TakeWithinLimits() {
    VWRecordFormatObj format(Utility::ExistingFormat(kFluidDataFormat));
    CUndoSupport undo;
    bool recorded = false;
    // Only complete groups of four are visited, so no index runs past the last field.
    for (int16_t first = 0; first + kRowSize <= format.GetParamCount(); first += kRowSize) {
        for (const LimitedField& field : kLimitedFields) {
            const int16_t index = int16_t(first + field.offset);
            const double found = DefinitionFields::RealAt(format, index, 0.0);
            const double taken = WithinLimit(found, field.limit);
            if (taken == found)
                continue;
            // The format is recorded before the first correction and, once that has succeeded, not
            // again. When nothing is out of limits, no undo record is made.
            recorded = recorded || undo.AddBothSwapObject(format);
            // The stored text has to be fetched before the corrected value replaces it, as the
            // report shows both.
            const TXString stored = format.GetParamString(index);
            format.SetParamReal(index, taken);
            const TXString what =
                FluidName(DefinitionFields::LongAt(format, first, -1)) + ", " +
                gSDK->NumberToText(DefinitionFields::RealAt(format, int16_t(first + 1), 0.0)) + " " +
                Units::GetUnitMark(eUnit_Temperature_Celsius) + ": " + TXResStr("Global", field.label);
            VWFC::PluginSupport::ReportReadWithinLimits(what, stored, taken, field.limit.least,
                                                        field.limit.greatest);
        }
    }
}

void Fluids::ReportRepeatedTemperatures() {
    TXString repeated;
    const TXString celsius = Units::GetUnit(eUnit_Temperature_Celsius);
    for (const sFluid& fluid : Get()) {
        // The rows are sorted by temperature: a repeat follows its first row.
        for (std::size_t first = 0; first < fluid.rows.size();) {
            std::size_t end = first + 1;
            // Each row is compared with the first of its run, not with its neighbour, so tiny
            // differences cannot add up along the run. For 10, 20, 20, 30 the run starts at index
            // 1 and ends before 3.
            while (end < fluid.rows.size() &&
                   SameTemperature(fluid.rows[first].temperature, fluid.rows[end].temperature))
                ++end;
            if (end - first > 1) {
                TXString rows;
                for (std::size_t row = first; row < end; ++row)
                    rows += (row == first ? TXString() : TXString("; ")) +
                            gSDK->NumberToText(fluid.rows[row].viscosity) + " " +
                            Units::GetViscosityMark(eUnit_Pressure_Pa, eUnit_Time_Second) + ", " +
                            gSDK->NumberToText(fluid.rows[row].density) + " " +
                            Units::GetDensityMark(eUnit_Weight_Kilogram, eUnit_Volume_CubicMeters);
                // One line per repeated temperature, naming the fluid and listing viscosity and
                // density of each row so that the user can tell them apart.
                repeated += (repeated.IsEmpty() ? TXString() : TXString("\n")) + fluid.name + ", " +
                            gSDK->NumberToText(fluid.rows[first].temperature) + " " + celsius + ": " + rows;
            }
            // Continues after the whole run, so three equal rows give one line and not two.
            first = end;
        }
    }
    if (!repeated.IsEmpty())
        gSDK->AlertInform(TXResStr("Global", "Alert_TemperatureReadRepeated_Title"), repeated, true);
}

} // namespace VWFC::Definitions
