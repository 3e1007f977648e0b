// Field values follow the record's field style: a number through the object-update supports' unit
// translation, a pop-up as the text shown for its choice, a boolean as 1 or 0, a text as it is.

#include "standin/worksheets/WorksheetCalculation.h"

#include "host/FieldStyles.h"
#include "standin/application/Application.h"
#include "standin/document/FieldChoices.h"
#include "standin/document/ViewportGroups.h"
#include "standin/files/HostPaths.h"
#include "standin/worksheets/WorksheetCriterion.h"

#include <fstream>
#include <sstream>

namespace Standin {

namespace {

using namespace VWFC::PluginSupport;

// Fills in the number together with its display text, so the two agree; a changed number needs a
// new value made here.
WorksheetCellValue Number(double number) {
    return {WorksheetCellValue::kNumber, number, WorksheetNumberText(number)};
}

WorksheetCellValue Text(const TXString& text) {
    return {WorksheetCellValue::kText, 0, text};
}

WorksheetCellValue Error() {
    return Text(kWorksheetErrorText);
}

// A boolean field holds "TRUE" or "FALSE" in any letter case, or a number (true unless 0).
double BooleanNumber(const TXString& value) {
    return value.EqualNoCase("TRUE") || ReadWorksheetNumber(value).value_or(0) != 0 ? 1 : 0;
}

WorksheetCellValue ScriptResult(const VWFC::PluginSupport::VWPluginLibraryArgument& result) {
    switch (result.GetType()) {
    case kPluginLibraryArgType_Integer:
        return Number(result.GetArgumentShort());
    case kPluginLibraryArgType_LongInteger:
    case kPluginLibraryArgType_LongIntegerOut:
        return Number(result.GetArgumentLong());
    case kPluginLibraryArgType_Boolean:
        return Number(result.GetArgumentBool() ? 1 : 0);
    case kPluginLibraryArgType_Text:
    case kPluginLibraryArgType_TextOut:
        return Text(result.GetArgumentString());
    default:
        // A result of another type gives a default value, not the error text, which is kept for
        // calls that could not be made.
        return {};
    }
}

// Returns the content without surrounding white space, so a final line break does not spoil the
// comparison with routine names: "  Area\r\n" has its first kept character at 2 and its last at 5,
// giving the 4 characters "Area". A file that cannot be opened gives an empty string, like a blank
// one.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::string read = text.str();
    const size_t first = read.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return read.substr(first, read.find_last_not_of(" \t\r\n") - first + 1);
}

// The layer that holds the object, through the groups and objects it lies in.
TXString LayerName(const HostObject& object) {
    const HostObject* layer = Document::LayerOf(&object);
    return layer ? layer->name : TXString();
}

} // namespace

TXString WorksheetCalculation::ClassName(const HostObject& object) const {
    // A class index without an entry gives an empty name, not an error.
    const ClassEntry* entry = fApp.Doc().Classes().Get(object.classIndex);
    return entry ? entry->name : TXString();
}

// Numbers, texts and empty formulas need no object; the kinds that read from an object give the
// error value when it is null.
WorksheetCellValue WorksheetCalculation::Value(const WorksheetFormula& formula, HostObject* object) {
    using Kind = WorksheetFormula::Kind;
    switch (formula.kind) {
    case Kind::Empty:
        return {};
    case Kind::Number:
        return Number(formula.number);
    case Kind::Text:
        return Text(formula.text);
    case Kind::Field:
        return object ? FieldValue(formula, *object) : Error();
    case Kind::Script:
        return object ? ScriptValue(formula, object) : Error();
    case Kind::Count:
        // Each object counts as 1; Subrows marks these columns separately for the summary step.
        return object ? Number(1) : Error();
    case Kind::Layer:
        return object ? Text(LayerName(*object)) : Error();
    case Kind::Class:
        return object ? Text(ClassName(*object)) : Error();
    case Kind::Error:
        break;
    }
    return Error();
}

WorksheetCellValue WorksheetCalculation::FieldValue(const WorksheetFormula& formula,
                                                    const HostObject& object) {
    const HostObject* record = WorksheetRecord(object, formula.text);
    // The index stays -1 without a record, so the field is looked up only in a record that exists.
    // A missing record or field gives a default value instead of an error, so objects without the
    // record can share a list with those that have it.
    const int16_t index = record ? Document::FieldIndex(record, formula.field) : int16_t{-1};
    const FieldDefinition* field = index >= 0 ? Document::Field(record, index) : nullptr;
    if (!field)
        return {};
    // A field without a stored value is treated as empty text, which then becomes 0 for a numeric
    // field.
    const TXString value = Document::FieldValue(record, index).value_or(TXString());
    if (field->style == FieldStyle::kBoolean)
        return Number(BooleanNumber(value));
    if (field->style == FieldStyle::kPopup)
        return Text(ShownValue(*field, value));
    if (!FieldStyle::IsNumeric(field->style))
        return Text(value);
    // An empty or unreadable number shows 0, as the host keeps such a field.
    double number = ReadWorksheetNumber(value).value_or(0);
    // The translation changes the number in place and must come before Number, which builds the
    // shown text from it.
    fApp.ObjectUpdates().TranslateWorksheetUnits(number, record->recordFormat, field->name);
    return Number(number);
}

WorksheetCellValue WorksheetCalculation::ScriptValue(const WorksheetFormula& formula, HostObject* object) {
    const auto routine = RoutineOfFile(formula.folder, formula.text);
    if (!routine)
        return Error();
    // The object is the only argument passed, under the name of the routine's first handle
    // parameter as found by RoutineOfFile.
    const ScriptCall call =
        fApp.CallScriptRoutineAt(routine->library, routine->index, {{routine->objectParameter, object}});
    return call.done ? ScriptResult(call.result) : Error();
}

// Finds the routine whose name is the trimmed content of the file, and remembers the outcome by
// folder and file name. Cells and objects that use the same file therefore read it once, and a
// change to the file goes unnoticed while the entry is kept.
std::optional<WorksheetCalculation::ScriptRoutineCall>
WorksheetCalculation::RoutineOfFile(int32_t folder, const TXString& file) {
    const auto key = std::make_pair(folder, file.GetStdString());
    if (const auto known = fScriptFiles.find(key); known != fScriptFiles.end())
        return known->second;
    // The entry is created empty before the search, so a failure is remembered as well: each early
    // return leaves an empty result that later calls find at once.
    std::optional<ScriptRoutineCall>& found = fScriptFiles[key];
    const auto path = FileBelow(fApp.Filing(), folder, file);
    if (!path)
        return found;
    const TXString routineName(FileText(*path));
    for (const ScriptRoutine& routine : fApp.ScriptRoutines()) {
        if (routine.name != routineName)
            continue;
        // The first handle parameter receives the object. A routine without one cannot be called
        // for an object, so the result stays empty.
        for (const auto& parameter : routine.signature.params)
            if (parameter.type == kPluginLibraryArgType_Handle) {
                found = ScriptRoutineCall{routine.library, routine.index, parameter.name};
                break;
            }
        // The first routine with the name settles the search, even if it has no handle parameter;
        // later ones of the same name are not tried.
        break;
    }
    return found;
}

std::vector<HostObject*> WorksheetCalculation::ListedObjects(const WorksheetCriterion& criterion) const {
    // Objects nested in others are visited only when the criterion asks for them, by adding the
    // descend flag to the traversal option.
    const int16_t option = TraversalOptions::AllDrawing |
                           (criterion.inObjects ? TraversalOptions::DescendEverywhere : int16_t{0});
    std::vector<HostObject*> listed;
    // The viewport annotation test applies only when the criterion excludes references, and it
    // runs before the criterion itself. The list keeps the traversal order.
    for (HostObject* object : fApp.Doc().Traverse(option))
        if (!(criterion.notInReferences && LiesInViewportGroup(object, kViewportGroupKind_Annotations)) &&
            PassesWorksheetCriterion(criterion, *object))
            listed.push_back(object);
    return listed;
}

std::vector<WorksheetSubrow> WorksheetCalculation::Subrows(const WorksheetContent& content, int16_t row) {
    // Column 0 of the row holds the criterion and the formulas start at column 1, so entry 0 of a
    // subrow belongs to column 1. An unreadable criterion gives no subrows.
    const auto criterion = ReadWorksheetCriterion(content.Formula({row, 0}));
    if (!criterion)
        return {};
    std::vector<WorksheetFormula> formulas;
    std::vector<bool> counting;
    // The formulas are parsed once per column here rather than once per object. The counting flags
    // follow the same order, so both share their index with the subrow values.
    for (int16_t column = 1; column <= content.columns; ++column) {
        formulas.push_back(ReadWorksheetFormula(content.Formula({row, column})));
        counting.push_back(formulas.back().kind == WorksheetFormula::Kind::Count);
    }
    std::vector<WorksheetSubrow> subrows;
    for (HostObject* object : ListedObjects(*criterion)) {
        WorksheetSubrow& subrow = subrows.emplace_back();
        for (const WorksheetFormula& formula : formulas)
            subrow.push_back(Value(formula, object));
    }
    // Sorting runs before summarizing, and both work on the list in place with the row's
    // operators. A row without operators keeps one subrow per listed object, in traversal order.
    const auto operators = content.operators.find(row);
    if (operators != content.operators.end()) {
        SortWorksheetSubrows(subrows, operators->second);
        SummarizeWorksheetSubrows(subrows, operators->second, counting);
    }
    return subrows;
}

void WorksheetCalculation::Recalculate(HostObject& worksheet) {
    WorksheetContent& content = worksheet.worksheet;
    // Clearing first removes the subrows of rows whose column 0 no longer holds a criterion, since
    // the loop writes only to rows that have one now.
    content.subrows.clear();
    for (const auto& [cell, formula] : content.cells)
        if (cell.second == 0 && IsWorksheetCriterion(formula))
            content.subrows[cell.first] = Subrows(content, cell.first);
}

} // namespace Standin
