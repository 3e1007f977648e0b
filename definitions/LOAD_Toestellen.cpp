/*
 * Builds one list of devices in memory, from a text file followed by a worksheet or from another
 * worksheet alone, and looks devices up in it by name. Both loaders empty the list first. Lines of
 * the file go in without a check for doubles, worksheet rows only when their name is not listed
 * yet, so a device of the file wins over a row of the same name. An index from GetID is a position
 * in this list and holds only until the next load.
 */
#include "definitions/LOAD_Toestellen.h"

#include "definitions/ContentFolder.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Explorer.h"

#include <algorithm>

namespace {

namespace Content = VWFC::Definitions::ContentFolder;

constexpr const char* kFile = "Devices.txt";
constexpr const char* kSanitaryWorksheet = "[WS] Sanitair_Toestellen";
constexpr const char* kGasWorksheet = "[WS] Toestellen_gas";
constexpr char16_t kSeparator = u'\t';
// The order is the layout of both sources: the value is the position in a split line, and one less
// than the worksheet column.
enum eField : size_t { kName, kDischarge, kConnection, kMinimumSlope, kTrapSeal, kContinuous };
// The worksheet's rows above this one are its titles.
constexpr int16_t kFirstDeviceRow = 3;

MCObjectHandle WorksheetNamed(const TXString& name) {
    MCObjectHandle object = gSDK->GetNamedObject(name);
    return object && gSDK->GetObjectType(object) == ObjectKinds::Worksheet ? object : nullptr;
}

// What the cell of the field shows in the row; the first field lies in column 1.
WorksheetCellValue Cell(MCObjectHandle worksheet, int16_t row, eField field) {
    WorksheetCellValue value;
    gSDK->GetWorksheetCellValue(worksheet, {row, int16_t(field + 1)}, value);
    return value;
}

// Whether the four numbers of a line of the file are numbers: a spreadsheet that writes a decimal comma
// ("0,3") or puts a number in quotes would otherwise give a device that discharges nothing.
bool HasNumbers(const TXStringArray& fields) {
    // Relies on the four number fields standing next to each other in eField, and on the caller
    // having checked that the line has them.
    for (size_t field = kDischarge; field <= kTrapSeal; ++field)
        if (!fields.GetAt(field).IsNumber())
            return false;
    return true;
}

double Number(MCObjectHandle worksheet, int16_t row, eField field) {
    const WorksheetCellValue value = Cell(worksheet, row, field);
    return value.kind == WorksheetCellValue::kNumber ? value.number : 0;
}

} // namespace

bool LOAD_Toestellen::Load_Sanitair() {
    fDevices.clear();
    TXStringArray lines;
    if (!Explorer::GetFileContent(Content::kSpecifier, Content::kUserFolder, Content::kDrainageDevices, kFile,
                                  lines))
        return false;
    for (size_t i = 1; i < lines.GetSize(); ++i) {
        const TXStringArray fields = lines.GetAt(i).Split(kSeparator);
        // The count comes first because the later tests read those fields. kContinuous is 5, so a
        // line of five fields passes and its device counts as not continuous.
        if (fields.GetSize() < kContinuous || fields.GetAt(kName).IsEmpty() || !HasNumbers(fields))
            continue;
        fDevices.push_back({fields.GetAt(kName), fields.GetAt(kDischarge).atof(),
                            fields.GetAt(kConnection).atof(), fields.GetAt(kMinimumSlope).atof(),
                            fields.GetAt(kTrapSeal).atof(),
                            fields.GetSize() > kContinuous && fields.GetAt(kContinuous) == "1"});
    }
    // The result is not passed on: without the worksheet the user sees the alert, and the devices
    // of the file still count as loaded.
    LoadWorksheet(kSanitaryWorksheet);
    return true;
}

bool LOAD_Toestellen::Load_Gas() {
    fDevices.clear();
    return LoadWorksheet(kGasWorksheet);
}

bool LOAD_Toestellen::LoadWorksheet(const TXString& name) {
    MCObjectHandle worksheet = WorksheetNamed(name);
    int16_t rows = 0;
    int16_t columns = 0;
    if (!worksheet || !gSDK->GetWorksheetRowColumnCount(worksheet, rows, columns)) {
        gSDK->AlertCritical(
            TXString::Format("The selected worksheet %s could not be found.", name.GetStdString().c_str()),
            "");
        return false;
    }
    for (int16_t row = kFirstDeviceRow; row <= rows; ++row) {
        const TXString device = Cell(worksheet, row, kName).text;
        // Listed also sees the rows added earlier in this loop, so of two rows with one name the
        // first stays.
        if (device.IsEmpty() || Listed(device))
            continue;
        fDevices.push_back({device, Number(worksheet, row, kDischarge), Number(worksheet, row, kConnection),
                            Number(worksheet, row, kMinimumSlope), Number(worksheet, row, kTrapSeal),
                            Number(worksheet, row, kContinuous) == 1});
    }
    return true;
}

bool LOAD_Toestellen::Listed(const TXString& name) const {
    return std::ranges::any_of(fDevices,
                               [&](const sDevice& device) { return device.name.EqualNoCase(name); });
}

int32_t LOAD_Toestellen::GetID(const TXString& name) const {
    // Counts down without the unsigned index passing zero: with 3 devices it tests 2, 1, 0. Where
    // the file repeats a name, its later line is found.
    for (size_t i = fDevices.size(); i-- > 0;)
        if (fDevices[i].name.EqualNoCase(name))
            return int32_t(i);
    gSDK->AlertCritical(TXString::Format("The selected device %s could not be found in the worksheet.",
                                         name.GetStdString().c_str()),
                        "");
    return -1;
}
