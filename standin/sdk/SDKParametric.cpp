// Parametric objects: their type's universal name, their parametric record and their creation.

#include "standin/application/Application.h"
#include "standin/dialogs/DefaultParameterDialog.h"
#include "standin/document/FiniteValues.h"
#include "standin/document/HostParametricTypes.h"
#include "standin/tools/SpecialGroups.h"

namespace Standin {

TXString HostSDK::GetParametricName(MCObjectHandle object) {
    return object && object->kind == ObjectKinds::Parametric ? object->universalName : TXString();
}

IExtensionParametric* HostSDK::GetParametricExtension(MCObjectHandle object) {
    return object && object->kind == ObjectKinds::Parametric
               ? fApp.ParametricTypes().Find(object->universalName)
               : nullptr;
}

IExtensionParametric* HostSDK::GetParametricExtensionOfFormat(MCObjectHandle format) {
    return Doc().Contains(format) && format->kind == ObjectKinds::RecordFormat && format->format.parametric
               ? fApp.ParametricTypes().Find(format->name)
               : nullptr;
}

IParametricEventSink* HostSDK::GetParametricEventSinkOfFormat(MCObjectHandle format) {
    return fApp.ParametricTypes().EventSinkOf(GetParametricExtensionOfFormat(format));
}

MCObjectHandle HostSDK::GetParametricRecord(MCObjectHandle object) {
    return Document::ParametricRecord(object);
}

MCObjectHandle HostSDK::GetParametricFormat(const TXString& universalName) {
    return Doc().ParametricFormat(universalName);
}

// The object is placed at the location, turned about the z axis by the rotation, recorded as created in
// the open undo event and added to the drawing: the object's sink and the object-update supports get its
// states 13 and 0, before anything regenerates it, so that what they write (a number cleared or given) is
// what its first regeneration reads. Then it is regenerated when a module's extension defines its type and
// it is still in the drawing.
MCObjectHandle HostSDK::CreateCustomObject(const TXString& universalName, const WorldPt3& location,
                                           double rotationDegrees) {
    if (!IsFinite(location) || !IsFinite(rotationDegrees))
        return nullptr;
    HostParametricTypes::Know(Doc(), universalName);
    HostObject* object = fApp.ParametricTypes().Create(universalName);
    if (!object)
        return nullptr;
    object->matrix = Document::PlacementMatrix(location, rotationDegrees);
    if (Doc().Journal().IsOpen())
        Doc().RecordUndo(UndoRecordKind::AfterSwap, object);
    fApp.ObjectUpdates().ObjectAdded(object);
    if (Doc().Contains(object) && fApp.ParametricTypes().Find(universalName))
        fApp.Regenerations().Reset(object);
    return Doc().Contains(object) ? object : nullptr;
}

// Like CreateCustomObject, but on the given path and without the regeneration: the caller configures the
// object and resets it.
MCObjectHandle HostSDK::CreateCustomObjectPath(const TXString& universalName, MCObjectHandle path) {
    HostObject* object = fApp.ParametricTypes().CreateOnPath(universalName, path);
    if (!object)
        return nullptr;
    if (Doc().Journal().IsOpen())
        Doc().RecordUndo(UndoRecordKind::AfterSwap, object);
    fApp.ObjectUpdates().ObjectAdded(object);
    return Doc().Contains(object) ? object : nullptr;
}

bool HostSDK::DefineCustomObject(const TXString& universalName, int16_t mode) {
    HostParametricTypes::Know(Doc(), universalName);
    if (!fApp.ParametricTypes().EnsureType(universalName))
        return false;
    HostObject* format = Doc().ParametricFormat(universalName);
    if (!format)
        return false;
    return mode != 1 || DefaultParameterDialog(fApp, format).Run();
}

MCObjectHandle HostSDK::GetCustomObjectPath(MCObjectHandle object) {
    return Document::PathOf(object);
}

bool HostSDK::SetCustomObjectPath(MCObjectHandle object, MCObjectHandle path) {
    return Doc().SetPath(object, path);
}

MCObjectHandle HostSDK::GetCustomObjectProfileGroup(MCObjectHandle object) {
    return Document::RoleMember(object, MemberRole::ProfileGroup);
}

bool HostSDK::SetCustomObjectProfileGroup(MCObjectHandle object, MCObjectHandle group) {
    Log("SetCustomObjectProfileGroup(" + Document::Label(object) + ", " +
        (group ? Document::Label(group) : std::string("none")) + ")");
    return Doc().SetProfileGroup(object, group);
}

// The group entered is recorded (Application::Requests().enteredGroups) with the title the provider gives it
// and the object it belongs to.
bool HostSDK::EnterSpecialGroup(MCObjectHandle object, int16_t kind) {
    constexpr int16_t kProfileGroupKind = 4;
    if (kind != kProfileGroupKind || !Doc().Contains(object))
        return false;
    const std::optional<EnteredGroup> entered =
        Standin::EnterSpecialGroup(fApp, object, SpecialGroupKind::Profile);
    if (!entered)
        return false;
    fApp.Requests().enteredGroups.push_back(entered->titles[1].GetStdString() + " of " +
                                            Document::Label(object));
    return true;
}

void HostSDK::PrepareCustomSelectionGroup(int32_t option) {
    fApp.Requests().selectionGroupPreparations.push_back(option);
}

bool HostSDK::SetCustomObjectSelectionGroup(MCObjectHandle object, MCObjectHandle group) {
    return Doc().SetSelectionGroup(object, group);
}

MCObjectHandle HostSDK::GetCustomObjectSelectionGroup(MCObjectHandle object) {
    return Document::RoleMember(object, MemberRole::SelectionGroup);
}

bool HostSDK::SetCustomObjectWallHoleGeometry(MCObjectHandle object, MCObjectHandle geometry) {
    return Doc().SetWallHoleGeometry(object, geometry);
}

MCObjectHandle HostSDK::GetCustomObjectWallHoleGeometry(MCObjectHandle object) {
    return Document::RoleMember(object, MemberRole::WallHoleGeometry);
}

MCObjectHandle HostSDK::GetSpecialMember(MCObjectHandle object) {
    return Doc().Contains(object) ? HostParametricTypes::SpecialMember(object) : nullptr;
}

bool HostSDK::GetCustomObjectControlPoint(MCObjectHandle object, int32_t index, WorldPt3& point) {
    const HostObject* record = Document::ParametricRecord(object);
    if (!record || index < 0)
        return false;
    const TXString name = TXString::Format("ControlPoint%02d", index + 1);
    const int16_t x = Document::FieldIndex(record, name + "X");
    const int16_t y = Document::FieldIndex(record, name + "Y");
    if (x < 0 || y < 0)
        return false;
    double values[2] = {0, 0};
    for (const int i : {0, 1})
        if (!TextToNumber(Document::FieldValue(record, i == 0 ? x : y).value_or(TXString()), values[i]))
            values[i] = 0;
    point = {values[0], values[1], 0};
    return true;
}

} // namespace Standin
