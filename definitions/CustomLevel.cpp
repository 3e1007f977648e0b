/*
 * Stores named elevations as pairs of fields in one record format of the drawing and moves plug-in
 * objects to them. Each lookup by id, pop-up list and object update goes through the full read in
 * Get, so even these may write back a height that lies outside its limits. Add makes the format
 * when needed, while Get and Edit work only on one that exists. Removal blanks a pair instead of
 * deleting it, which keeps the positions in step and the ids unique.
 */
#include "definitions/CustomLevel.h"

#include "definitions/DefinitionFields.h"
#include "frame/NameChecks.h"
#include "frame/UndoSupport.h"
#include "host/MathUtils.h"
#include "host/TXResStr.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "services/UtilityLayers.h"
#include "services/UtilityRecords.h"

#include <algorithm>

using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// Every loop steps by this, so a pair must stay whole: the third level's name is at position 4 and
// its offset at 5.
constexpr int16_t kGroupSize = 2; // name, offset
constexpr const char* kCustomLevelsFormat = "CustomLevels";
constexpr double kHeightTolerance = 0.001;

} // namespace

MCObjectHandle CustomLevel::GetCreateRF_CustomLevels() {
    return Utility::GetFormat(kCustomLevelsFormat, false);
}

// A read makes nothing: a drawing without the format has no levels, and the first level added makes it.
std::vector<sReferenceLevel> CustomLevel::Get() {
    // A height outside its limits is the one change a read makes: it is written back within them.
    VWRecordFormatObj format(Utility::ExistingFormat(kCustomLevelsFormat));
    std::vector<sReferenceLevel> listed;
    for (int16_t k = 0; k < format.GetParamCount(); k += kGroupSize) {
        // A drawing may hold a name that the level editor would refuse: a line break in it would split the
        // level's row in every list.
        const sReferenceLevel level{
            format.GetParamName(k).atoi(),
            Zeruzid::NameChecks::WithControlCharactersAsSpaces(format.GetParamString(k)),
            DefinitionFields::RealWithinLimitAt(format, int16_t(k + 1), 0.0, "_OFFSET")};
        if (DefinitionFields::IsListed(level.id, level.name))
            listed.push_back(level);
    }
    // Stable, so levels of equal height stay in the order of their fields in the format.
    std::ranges::stable_sort(
        listed, [](const sReferenceLevel& a, const sReferenceLevel& b) { return a.offset > b.offset; });
    return listed;
}

sReferenceLevel CustomLevel::Get(const int& id) {
    for (const sReferenceLevel& level : Get())
        if (level.id == id)
            return level;
    return {};
}

std::vector<std::pair<TXString, TXString>> CustomLevel::GetMap() {
    std::vector<std::pair<TXString, TXString>> map{{"-1", TXResStr("Global", "choice_None")}, {"0", "-"}};
    for (const sReferenceLevel& level : Get())
        map.emplace_back(TXString::ToStringInt(level.id), level.name);
    return map;
}

// When no group can be appended the level keeps the id it came with, which is the caller's only
// sign of the failure.
void CustomLevel::Add(sReferenceLevel& level) {
    VWRecordFormatObj format(GetCreateRF_CustomLevels());
    const int32_t id =
        DefinitionFields::AppendGroup(format, kGroupSize, [&](VWRecordFormatObj& f, const TXString& name) {
            f.AddParamString(name, level.name, true);
            f.AddParamReal(name + "_OFFSET", level.offset, true);
        });
    if (id == -1)
        return;
    level.id = id;
}

bool CustomLevel::Edit(const sReferenceLevel& level) {
    VWRecordFormatObj format(Utility::ExistingFormat(kCustomLevelsFormat));
    for (int16_t k = 0; k < format.GetParamCount(); k += kGroupSize) {
        if (format.GetParamName(k).atoi() != level.id)
            continue;
        CUndoSupport undo;
        undo.AddBeforeSwapObject(format);
        format.SetParamString(k, level.name);
        format.SetParamReal(int16_t(k + 1), level.offset);
        undo.AddAfterSwapObject(format);
        return true;
    }
    return false;
}

// The caller's level is blanked too. The empty name is what makes Get pass over the pair from then
// on.
bool CustomLevel::Remove(sReferenceLevel& level) {
    level.name.Clear();
    level.offset = 0.0;
    return Edit(level);
}

// Does nothing without an object or when the object has no such parameter. Otherwise the
// parameter's text is read as an id and looked up among the listed levels.
void CustomLevel::HandleReferenceLevel(VWParametricObj* object, const TXString& parameterName) {
    if (!object || object->GetParamIndex(parameterName) < 0)
        return;
    const int id = object->GetParamString(parameterName).atoi();
    const sReferenceLevel level = Get(id);
    if (DefinitionFields::IsListed(level.id, level.name)) {
        // An object without a layer or a readable matrix is left alone, and so is one already
        // within 0.001 of the height, which avoids a needless write. Otherwise only z changes; x,
        // y and the rotation stay.
        TransformMatrix matrix;
        if (!Utility::GetLayer(*object) || !object->GetObjectMatrix(matrix) ||
            Math::MathUtils::Equalish(matrix.offset.z, level.offset, kHeightTolerance))
            return;
        matrix.offset.z = level.offset;
        object->SetObjectMatrix(matrix);
    } else if (id != -1) {
        // A parameter of "7" whose level was removed becomes "-1". One that already holds "-1" is
        // not written again.
        object->SetParamString(parameterName, "-1");
    }
}

} // namespace VWFC::Definitions
