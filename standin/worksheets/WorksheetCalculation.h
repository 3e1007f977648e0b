#pragma once
// Works out a worksheet's formulas for drawing objects: the objects a database row lists, the value each of
// its cells shows for each of them, and the values of plain cells. One calculation serves one recalculation
// or one reading; it remembers which routine each script file names for its own life only, so that an edited
// script file counts at the next recalculation.

#include "standin/worksheets/WorksheetFormula.h"
#include "standin/worksheets/WorksheetSubrows.h"

#include "standin/document/HostObject.h"

#include <map>
#include <optional>

namespace Standin {

class Application;
struct WorksheetCriterion;

class WorksheetCalculation {
public:
    explicit WorksheetCalculation(Application& app) : fApp(app) {}

    // What the formula shows for the object; null for a plain cell, where a field or a script shows the
    // error text, as there is no object to work it out for.
    WorksheetCellValue Value(const WorksheetFormula& formula, HostObject* object);
    // Lists the sub-rows of every database row of the worksheet anew, sorted and merged by its operators,
    // and drops those of rows that are database rows no more.
    void Recalculate(HostObject& worksheet);
    // The objects a database row of the criterion lists, in the drawing's order.
    std::vector<HostObject*> ListedObjects(const WorksheetCriterion& criterion) const;

private:
    // A script file of ours names a routine of a script-function library; the row's object goes into the
    // routine's first object parameter.
    struct ScriptRoutineCall {
        TXString library;
        int32_t index = 0;
        std::string objectParameter;
    };

    std::vector<WorksheetSubrow> Subrows(const WorksheetContent& content, int16_t row);
    WorksheetCellValue FieldValue(const WorksheetFormula& formula, const HostObject& object);
    WorksheetCellValue ScriptValue(const WorksheetFormula& formula, HostObject* object);
    TXString ClassName(const HostObject& object) const;
    std::optional<ScriptRoutineCall> RoutineOfFile(int32_t folder, const TXString& file);

    Application& fApp;
    std::map<std::pair<int32_t, std::string>, std::optional<ScriptRoutineCall>> fScriptFiles;
};

} // namespace Standin
