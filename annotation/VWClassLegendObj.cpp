/*
 * Turns a class legend's parameters and stored class list into the members its drawing uses, and
 * reads and replaces that list. The constructor goes through GetClasses and falls back to the None
 * class, so the list in memory holds at least one index while the stored one may be empty.
 * SetClasses changes the stored data alone: a wrapper built before the call goes on with the list
 * it read. The list of the old record has its own reader, which the constructor does not use.
 */
#include "annotation/VWClassLegendObj.h"

#include "frame/UndoSupport.h"
#include "host/VWClass.h"
#include "host/VWDataSerializerSimple.h"
#include "host/VWRecordObj.h"

namespace VWFC::VWObjects {

using VWFC::PluginSupport::sStyleParameter;
using VWFC::Tools::VWDataSerializerSimple;

namespace {

// A field of the old record holding this ends the list.
constexpr int32_t kOldListEnd = -1;

} // namespace

VWClassLegendObj::VWClassLegendObj(MCObjectHandle legend) : VWParametricObj(legend) {
    if (IsParametricObject(legend)) {
        fTextPosition = GetParamString("TextPosition").atoi();
        fBarHeight = GetParamReal("BarHeight");
        fShowFrame = GetParamBool("ShowFrame");
        fFilterTexts = GetParamString("Filter").Split(';');
        fUseDescription = GetParamBool("UseDescription");
    }
    fClasses = GetClasses();
    if (fClasses.empty())
        fClasses.push_back(VWClass::GetNoneClassIndex());
}

ClassLegendPoints VWClassLegendObj::ControlPointsOf(const VWParamAccess& values) {
    return {{values.GetParamReal("CONTROLPOINT01X"), values.GetParamReal("CONTROLPOINT01Y")},
            {values.GetParamReal("CONTROLPOINT02X"), values.GetParamReal("CONTROLPOINT02Y")}};
}

bool VWClassLegendObj::IsClassOfDrawing(InternalIndex classIndex) {
    return !VWClass(classIndex).GetName().IsEmpty();
}

bool VWClassLegendObj::IsClassLegendObj(MCObjectHandle object) {
    return IsParametricObject(object, kUniversalName);
}

std::vector<sStyleParameter> VWClassLegendObj::GetStyleMap() {
    return {
        {"Class", 1},           {"BarLength", 1},       {"BarHeight", 1},       {"RowHeight", 1},
        {"Margin", 1},          {"ShowFrame", 1},       {"UseDescription", 1},  {"Filter", 1},
        {"TextPosition", 1},    {"__ManageClasses", 1}, {"CONTROLPOINT01X", 2}, {"CONTROLPOINT01Y", 2},
        {"CONTROLPOINT02X", 2}, {"CONTROLPOINT02Y", 2}, {"__Version", 2},
    };
}

VWClassLegendObj::ClassList VWClassLegendObj::GetClasses() const {
    VWDataSerializerSimple data(fObject, kClassListTag);
    data.Load();
    ClassList classes;
    // The number of classes read so far is the index of the next value: after two classes the loop
    // asks for value 2. The first index without a value ends the list, so the values must be
    // stored without gaps.
    for (int32_t value = 0; data.GetValueOutSint32(kClassListGroup, uint32_t(classes.size()), value);)
        classes.push_back(value);
    return classes;
}

void VWClassLegendObj::SetClasses(const ClassList& classes) {
    CUndoSupport undo;
    undo.AddBeforeSwapObject(fObject);
    VWDataSerializerSimple data(fObject, kClassListTag);
    data.Load();
    // Without the clearing, three classes stored over five would leave values 3 and 4 behind, and
    // GetClasses would read them as two more rows.
    data.Clear();
    for (size_t i = 0; i < classes.size(); ++i)
        data.SetValueSint32(kClassListGroup, uint32_t(i), classes[i]);
    data.Save();
    undo.AddAfterSwapObject(fObject);
}

VWClassLegendObj::ClassList VWClassLegendObj::deprecated_GetClassList() const {
    const VWRecordObj record(fObject, kOldClassRecord, false);
    ClassList classes;
    for (int16_t field = 0; field < record.GetParamCount(); ++field) {
        const int32_t value = record.GetParamLong(field);
        // The end mark is tested before the class test, so fields holding 5, 9, -1, 7 give at most
        // 5 and 9; the 7 is not read.
        if (value == kOldListEnd)
            break;
        if (IsClassOfDrawing(value))
            classes.push_back(value);
    }
    return classes;
}

} // namespace VWFC::VWObjects
