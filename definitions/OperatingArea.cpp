/*
 * Keeps a list of areas as tagged data on an object and turns the active ones into shapes in a
 * container. Writing and reading share seven groups and must agree on group and value type for
 * each field. No count is stored: entries run from index 0 without gaps, and reading ends at the
 * first index that lacks a value. Both writing methods record the object for undo before and after
 * the change, while drawing leaves the stored list alone.
 */
#include "definitions/OperatingArea.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"
#include "host/VWDataSerializerSimple.h"

#include <cmath>

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;

namespace VWFC::Definitions {

namespace {

constexpr OSType kAreasTag = MakeOSType("QVOA");
// These numbers are part of the stored data: after a change to one, Read would fail at entry 0 of
// objects saved earlier and their areas would vanish.
const GroupID kNameGroup(int16_t{1}, int16_t{-1});
const GroupID kTypeGroup(int16_t{2}, int16_t{-1});
const GroupID kRadiusGroup(int16_t{3}, int16_t{-1});
const GroupID kAngleGroup(int16_t{4}, int16_t{-1});
const GroupID kDirectionGroup(int16_t{5}, int16_t{-1});
const GroupID kActiveGroup(int16_t{6}, int16_t{-1});
const GroupID kClassGroup(int16_t{7}, int16_t{-1});

// Answers false at the first value that is absent, which is also how the end of the list shows.
// The area may then be partly filled, so the caller must drop it.
bool Read(const VWDataSerializerSimple& serializer, uint32_t i, sOperatingArea& area) {
    int16_t type = 0;
    if (!serializer.GetValueOutTXString(kNameGroup, i, area.name) ||
        !serializer.GetValueOutSint16(kTypeGroup, i, type) ||
        !serializer.GetValueOutDouble(kRadiusGroup, i, area.radius) ||
        !serializer.GetValueOutDouble(kAngleGroup, i, area.angle) ||
        !serializer.GetValueOutDouble(kDirectionGroup, i, area.direction) ||
        !serializer.GetValueOutBool(kActiveGroup, i, area.active) ||
        !serializer.GetValueOutTXString(kClassGroup, i, area.className))
        return false;
    area.type = type;
    return true;
}

// The shape of one area, made in the active layer; null for an area type that draws nothing.
MCObjectHandle CreateShape(const sOperatingArea& area, const VWFC::Math::VWPoint2D& position) {
    // The sign of the radius is ignored: −500 at (1000, 2000) gives the corners (500, 1500) and
    // (1500, 2500).
    const double r = std::abs(area.radius);
    const WorldPt corner{position.x - r, position.y - r};
    const WorldPt opposite{position.x + r, position.y + r};
    switch (area.type) {
    case sOperatingArea::kCircle:
        return gSDK->CreateOval(corner, opposite);
    case sOperatingArea::kSector:
    case sOperatingArea::kDiamond:
        return gSDK->CreateArc(corner, opposite, area.direction, area.angle);
    default:
        return nullptr;
    }
}

} // namespace

bool OperatingArea::Get(const MCObjectHandle& object, std::vector<sOperatingArea>& out) {
    if (!object)
        return false;
    VWDataSerializerSimple serializer(object, kAreasTag);
    serializer.Load();
    for (uint32_t i = 0;; ++i) {
        sOperatingArea area;
        if (!Read(serializer, i, area))
            break;
        out.push_back(area);
    }
    return !out.empty();
}

void OperatingArea::Save(const MCObjectHandle& object, const std::vector<sOperatingArea>& areas) {
    if (!object)
        return;
    CUndoSupport undo(kUndoMethod, TXResStr("MEPSettings", "OperatingArea_Manage"));
    undo.AddBeforeSwapObject(object);
    VWDataSerializerSimple serializer(object, kAreasTag);
    // Entries beyond the new list must not remain: with two areas saved over five, index 2 has to
    // be empty for Get to stop there.
    serializer.Clear();
    for (uint32_t i = 0; i < areas.size(); ++i) {
        const sOperatingArea& area = areas[i];
        serializer.SetValueTXString(kNameGroup, i, area.name);
        serializer.SetValueSint16(kTypeGroup, i, int16_t(area.type));
        serializer.SetValueDouble(kRadiusGroup, i, area.radius);
        serializer.SetValueDouble(kAngleGroup, i, area.angle);
        serializer.SetValueDouble(kDirectionGroup, i, area.direction);
        serializer.SetValueBool(kActiveGroup, i, area.active);
        serializer.SetValueTXString(kClassGroup, i, area.className);
    }
    serializer.Save();
    undo.AddAfterSwapObject(object);
}

void OperatingArea::Activate(const MCObjectHandle& object, bool active) {
    if (!object)
        return;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(object);
    VWDataSerializerSimple serializer(object, kAreasTag);
    // Only the active flags are replaced below, so the other groups are loaded first to be saved
    // back with them.
    serializer.Load();
    for (uint32_t i = 0; serializer.HasValue(kActiveGroup, i); ++i)
        serializer.SetValueBool(kActiveGroup, i, active);
    serializer.Save();
    undo.AddAfterSwapObject(object);
}

void OperatingArea::Draw(MCObjectHandle object, MCObjectHandle container, VWFC::Math::VWPoint2D position) {
    if (!object || !container)
        return;
    std::vector<sOperatingArea> areas;
    Get(object, areas);
    for (const sOperatingArea& area : areas) {
        if (!area.active)
            continue;
        MCObjectHandle shape = CreateShape(area, position);
        if (!shape)
            continue;
        gSDK->AddObjectToContainer(shape, container);
        // Without a class name the shape keeps the class it was created with.
        if (!area.className.IsEmpty()) {
            gSDK->SetObjectClass(shape, VWFC::VWObjects::VWClass(area.className).GetClassIndex());
            gSDK->ResetObject(shape);
        }
    }
}

} // namespace VWFC::Definitions
