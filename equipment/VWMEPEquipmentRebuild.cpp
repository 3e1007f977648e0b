// The rebuild of an equipment object from its symbol: the placed instance, the connectors (kept, or copied
// afresh from the symbol, what other objects held of the old ones carried to the new or removed), their
// control points and snap loci, and the bounds.

#include "equipment/VWMEPEquipmentObj.h"

#include "annotation/VWMEPLabelObj.h"
#include "connectors/ConnectorReferences.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/OperatingArea.h"
#include "electrical/VWDeviceObj.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityContents.h"
#include "services/UtilityResources.h"
#include "services/UtilitySnapLoci.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr int16_t kSymbolInstanceVariable = 1160;
constexpr int16_t kFirstButton = 1;
constexpr int32_t kAtInsertionPoint = 1;
constexpr int32_t kAlignTop = 0;
constexpr int32_t kAlignBottom = 2;
// Connector points on one of the object's own location points are moved aside by this much in x and y
// (world units are millimetres).
constexpr double kSeparation = 10;
constexpr int32_t kMaxSeparationPasses = 5;

bool ConfirmReload() {
    return gSDK->AlertQuestion(TXResStr("MEPSystem", "Alert_RemoveConnectors_Title"),
                               TXResStr("MEPSystem", "Alert_RemoveConnectors_Advice"), kFirstButton,
                               TXResStr("Dialog", "Yes"), TXResStr("Dialog", "No"), "", "") == kFirstButton;
}

// Whether the definition holds a connector object that a reload would copy.
bool HoldsConnector(MCObjectHandle definition) {
    if (!definition)
        return false;
    for (MCObjectHandle member = gSDK->FirstMemberObj(definition); member; member = gSDK->NextObject(member))
        if (VWMEPEquipmentObj::IsConnectorMember(member))
            return true;
    return false;
}

// Takes each connector that belongs to a system out of it (the connector and the system's record recorded
// into the open undo event), so that no system keeps a member the reload is about to delete.
void LeaveSystems(const std::vector<MCObjectHandle>& connectors) {
    for (const MCObjectHandle connector : connectors) {
        if (!VWMEPConnectorObj::IsAssignedToSystem(connector))
            continue;
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        if (wrapper)
            wrapper->RemoveFromSystem();
    }
}

// Copies the definition's connector objects into the group; true when one was copied.
bool CopySymbolConnectors(MCObjectHandle definition, MCObjectHandle group) {
    bool copied = false;
    for (MCObjectHandle member = gSDK->FirstMemberObj(definition); member;
         member = gSDK->NextObject(member)) {
        if (!VWMEPEquipmentObj::IsConnectorMember(member))
            continue;
        // The copy lands beside the member; it leaves the definition at once, so the walk never meets it.
        const MCObjectHandle copy = gSDK->DuplicateObject(member);
        if (copy && gSDK->AddObjectToContainer(copy, group))
            copied = true;
        else if (copy)
            gSDK->DeleteObject(copy);
    }
    return copied;
}

// Whether the connector kind gets a snap locus for the disciplines (every kind for an empty list).
bool TakesSnapLocus(const std::vector<MEP::eDiscipline>& disciplines, MEP::eConnectorType kind) {
    if (disciplines.empty())
        return true;
    const auto has = [&disciplines](MEP::eDiscipline discipline) {
        return std::ranges::find(disciplines, discipline) != disciplines.end();
    };
    return (has(MEP::kPiping) && kind == MEP::kConnectorPipe) ||
           (has(MEP::kDucting) && kind == MEP::kConnectorDuct) ||
           (has(MEP::kElectrical) && kind == MEP::kConnectorElectrical);
}

// Moves the first connector point lying on a location point aside, pass after pass, until a pass moves
// none or the passes run out.
void SeparateFromLocations(std::vector<VWPoint3D>& points, const std::vector<VWPoint2D>& locations) {
    for (int32_t pass = 0; pass < kMaxSeparationPasses; ++pass) {
        bool moved = false;
        for (const VWPoint2D& location : locations) {
            const auto on = std::ranges::find_if(points, [&location](const VWPoint3D& point) {
                return VWPoint2D(point.x, point.y).Equal(location);
            });
            if (on != points.end()) {
                on->x += kSeparation;
                on->y += kSeparation;
                moved = true;
                break;
            }
        }
        if (!moved)
            return;
    }
}

VWPoint2D RotateAbout(const VWPoint2D& point, const VWPoint2D& centre, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const VWPoint2D offset = point - centre;
    return centre + VWPoint2D(offset.x * std::cos(radians) - offset.y * std::sin(radians),
                              offset.x * std::sin(radians) + offset.y * std::cos(radians));
}

} // namespace

int32_t VWMEPEquipmentObj::ReCreate(bool askReload) {
    Utility::ForceClass(fObject, GetParamString("Class"), false);
    const MCObjectHandle definition = Utility::SymbolDefinitionNamed(fSymbolName);
    // A symbol without connectors has nothing to put in place of the object's: they stay, unasked.
    const bool reload = askReload && (fConnectors.empty() || (HoldsConnector(definition) && ConfirmReload()));
    std::optional<ConnectorReferences> references;
    if (reload) {
        LeaveSystems(fConnectors);
        references.emplace(fConnectors);
    }
    Utility::ClearParametricObjectContents(fObject, false, reload);
    if (fShowOperatingAreas)
        VWFC::Definitions::OperatingArea::Draw(fObject, fObject, VWPoint2D(0, 0));

    // Without a reload the group stays as it is (or absent); a reload fills a fresh one.
    MCObjectHandle group = gSDK->GetCustomObjectProfileGroup(fObject);
    if (!group && reload)
        group = gSDK->CreateGroup();
    bool copied = false;
    if (definition) {
        const MCObjectHandle instance = gSDK->PlaceSymbol(definition, WorldPt{0, 0}, 0);
        if (instance) {
            gSDK->AddObjectToContainer(instance, fObject);
            gSDK->SetObjectVariable(instance, kSymbolInstanceVariable, TVariableBlock(int16_t(0)));
            AlignGeometry(instance);
        }
        if (reload && group)
            copied = CopySymbolConnectors(definition, group);
        if (reload && !copied && fDiscipline == MEP::kElectrical) {
            const int32_t family = VWDeviceObj::DefaultElectricalFamily(VWDeviceObj::GetDeviceType(fObject));
            const MCObjectHandle connector = VWElectricalConnectorObj::Create(family);
            if (connector && group && gSDK->AddObjectToContainer(connector, group))
                copied = true;
            else if (connector)
                gSDK->DeleteObject(connector);
        }
    }
    if (const MCObjectHandle secondary = Utility::SymbolDefinitionNamed(fSecondarySymbolName)) {
        const MCObjectHandle instance = gSDK->PlaceSymbol(secondary, fControlPoint.AsWorldPt(), fRotation);
        if (instance)
            gSDK->AddObjectToContainer(instance, fObject);
    }
    if (reload && group) {
        if (copied) {
            gSDK->ResetObject(group);
            gSDK->SetCustomObjectProfileGroup(fObject, group);
        } else {
            gSDK->DeleteObject(group);
        }
    }
    LoadConnectors();
    if (references)
        references->Carry(fConnectors);
    // Counted after a reload, so that the warning of connectors in no system speaks of those the object has.
    SetParamLong("NumUnassignedConnectors", fNumUnassignedConnectors);
    DrawSnaps(fSnapDisciplines);
    if (definition || !Utility::SymbolDefinitionNamed(fSecondarySymbolName)) {
        const MCObjectHandle locus = gSDK->CreateLocus3D(WorldPt3{0, 0, 0});
        if (locus)
            gSDK->AddObjectToContainer(locus, fObject);
    }
    return 0;
}

int32_t VWMEPEquipmentObj::RecalculateObject() {
    const bool hasReload = GetParamIndex("__ReloadConnectors") >= 0;
    const bool reload = hasReload && GetParamBool("__ReloadConnectors");
    const int32_t result = ReCreate(reload);
    if (reload)
        SetParamBool("__ReloadConnectors", false);
    if (const MCObjectHandle label = VWMEPLabelObj::CompanionOf(GetThisObject()))
        gSDK->ResetObject(label);
    if (NeedsIfcData())
        ManageIFCData();
    return result;
}

void VWMEPEquipmentObj::AlignGeometry(MCObjectHandle object) const {
    if (fVerticalAlignment == kAtInsertionPoint)
        return;
    const WorldCube cube = gSDK->GetObjectCube(object);
    const bool empty =
        cube.lower.x > cube.upper.x || cube.lower.y > cube.upper.y || cube.lower.z > cube.upper.z;
    const double top = empty ? 0 : cube.upper.z;
    const double bottom = empty ? 0 : cube.lower.z;
    if (fVerticalAlignment == kAlignTop)
        gSDK->MoveObject(object, WorldPt3{0, 0, -top});
    else if (fVerticalAlignment == kAlignBottom)
        gSDK->MoveObject(object, WorldPt3{0, 0, -bottom});
}

void VWMEPEquipmentObj::DrawSnaps(const std::vector<MEP::eDiscipline>& disciplines) {
    for (int32_t index = gSDK->GetCustomControlPointCount(fObject) - 1; index >= 0; --index)
        gSDK->RemoveCustomControlPoint(fObject, index);
    std::vector<VWPoint3D> points;
    for (const MCObjectHandle connector : fConnectors) {
        MEP::eDiscipline discipline = MEP::kDisciplineNone;
        const MEP::eConnectorType kind = VWMEPConnectorObj::GetType(connector, discipline);
        TransformMatrix matrix;
        gSDK->GetEntityMatrix(connector, matrix);
        const VWPoint3D point(matrix.offset);
        points.push_back(point);
        if (TakesSnapLocus(disciplines, kind))
            if (const MCObjectHandle locus = Utility::CreateMasterSnapLocus(point.AsWorldPt3(), true))
                gSDK->AddObjectToContainer(locus, fObject);
    }
    if (points.empty())
        return;
    std::vector<VWPoint2D> locations;
    const int16_t count = GetParamCount();
    for (int16_t index = 0; index + 1 < count; ++index) {
        const EFieldStyle style = GetParamStyle(index);
        if ((style == FieldStyle::kCoordinateX || style == FieldStyle::kControlPoint) &&
            GetParamStyle(int16_t(index + 1)) == FieldStyle::kCoordinateY) {
            locations.emplace_back(GetParamReal(index), GetParamReal(int16_t(index + 1)));
            ++index;
        }
    }
    if (!locations.empty())
        SeparateFromLocations(points, locations);
    for (size_t i = 0; i < points.size(); ++i)
        if (gSDK->CreateCustomControlPoint(fObject, int32_t(i)) < 0)
            return;
    for (size_t i = 0; i < points.size(); ++i)
        gSDK->SetCustomControlPoint(fObject, int32_t(i), points[i].AsWorldPt3());
}

VWRectangle2D VWMEPEquipmentObj::Get2DBoundingBox() const {
    const WorldRect bounds = gSDK->GetObjectBounds(fObject);
    VWRectangle2D rectangle(bounds);
    const MCObjectHandle secondary = Utility::SymbolDefinitionNamed(fSecondarySymbolName);
    if (!secondary)
        return rectangle;
    const WorldRect symbol = gSDK->GetObjectBounds(secondary);
    VWPoint2D first = VWPoint2D(symbol.left, symbol.top) + fControlPoint;
    VWPoint2D second = VWPoint2D(symbol.right, symbol.bottom) + fControlPoint;
    if (std::abs(fRotation) > 0.1) {
        first = RotateAbout(first, fControlPoint, fRotation);
        second = RotateAbout(second, fControlPoint, fRotation);
    }
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(fObject, matrix);
    const VWTransformMatrix toWorld(matrix);
    const VWPoint3D a = toWorld.PointTransform(VWPoint3D(first.x, first.y, 0));
    const VWPoint3D b = toWorld.PointTransform(VWPoint3D(second.x, second.y, 0));
    return VWRectangle2D(VWPoint2D(a.x, a.y), VWPoint2D(b.x, b.y));
}

} // namespace VWFC::VWObjects
