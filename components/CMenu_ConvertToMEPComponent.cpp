#include "components/CMenu_ConvertToMEPComponent.h"

#include "components/ComponentsIdentifiers.h"
#include "components/MEPAdjacency.h"
#include "components/VWMEPComponentObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "services/Alerts.h"
#include "services/UtilityLayers.h"
#include "services/UtilitySelection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace Zeruzid {

using VWFC::VWObjects::VWMEPComponentObj;

namespace {

// The host's object variable that is set to false on a source before it is converted.
constexpr int16_t kObjectVariableConvertible = 1160;

// Height differences from the layer below this (millimetres) are not carried over.
constexpr double kMinElevationMove = 1.0;

constexpr const char* kHostErrorTable = "Vazavazerev/Strings/950 General Errors and Warnings.vwstrings";
constexpr const char* kHostObjectNames = "Vazavazerev/Strings/4501 Localized Object Names.vwstrings";

// The kinds that become components; the first seven are named when other objects were met.
constexpr std::array kConvertibleKinds{
    ObjectKinds::Line,      ObjectKinds::Rectangle, ObjectKinds::Oval,      ObjectKinds::Polygon,
    ObjectKinds::Arc,       ObjectKinds::Polyline,  ObjectKinds::Polygon3D, ObjectKinds::RoundedRectangle,
    ObjectKinds::NurbsCurve};
constexpr size_t kNamedKinds = 7;

// What became of one source.
enum class eConversion { kConverted, kNotMade, kNoLength };

bool IsConvertible(ObjectKind kind) {
    return std::ranges::find(kConvertibleKinds, kind) != kConvertibleKinds.end();
}

// The host's name of the kind; its object names are keyed by kind plus one.
TXString KindName(ObjectKind kind) {
    return TXResource(kHostObjectNames, TXString(std::to_string(kind + 1)));
}

// The host's names of the kinds it can convert, one to a line, each after three blanks.
TXString ConvertibleKindNames() {
    TXString names;
    for (size_t i = 0; i < kNamedKinds; ++i) {
        if (i > 0)
            names += "\n";
        names += "   ";
        names += KindName(kConvertibleKinds[i]);
    }
    return names;
}

void ReportRejectedObjects() {
    VWFC::Definitions::Alerts::InvalidObjectsSelected();
    gSDK->AlertCritical(TXResource(kHostErrorTable, "42"), ConvertibleKindNames());
}

// The sources left because they have no length, each by its kind and its name when it has one, one to a
// line after three blanks.
void ReportSourcesWithoutLength(const std::vector<MCObjectHandle>& sources) {
    TXString advice = TXResStr("ConvertToMEPComponent", "Alert_NoLength_Advice");
    for (const MCObjectHandle source : sources) {
        advice += "\n   ";
        advice += KindName(gSDK->GetObjectType(source));
        const TXString name = gSDK->GetObjectName(source);
        if (!name.IsEmpty())
            advice += " \"" + name + "\"";
    }
    gSDK->AlertCritical(TXResStr("ConvertToMEPComponent", "Alert_NoLength_Title"), advice);
}

// A curve no longer than the distance within which component ends meet would make a component without
// length.
bool HasLength(MCObjectHandle curve) {
    return gSDK->NurbsCurveGetLength(curve) > kConnectionTolerance;
}

// The component along the curve made of the source, in the source's layer and at the source's height above
// that layer; null, with the curve deleted, when the host makes none.
MCObjectHandle MakeComponent(MCObjectHandle source, MCObjectHandle curve, const TXString& universalName,
                             MEP::eComponentType kind) {
    const MCObjectHandle layer = Utility::GetLayer(source);
    TransformMatrix matrix;
    gSDK->GetObjectModelMatrix(source, matrix);
    const MCObjectHandle component = gSDK->CreateCustomObjectPath(universalName, curve);
    if (!component) {
        gSDK->DeleteObject(curve);
        return nullptr;
    }
    VWFC::VWObjects::VWParametricObj(component).SetParamString("ComponentType",
                                                               TXString(std::to_string(int32_t(kind))));
    if (layer)
        gSDK->AddObjectToContainer(component, layer);
    const double dz = matrix.offset.z - Utility::GetLayerElevation(source);
    if (std::abs(dz) >= kMinElevationMove)
        gSDK->MoveObject(component, {0, 0, dz});
    return component;
}

// Replaces the source by its component once that exists.
eConversion ConvertToComponent(MCObjectHandle source, const TXString& universalName,
                               MEP::eComponentType kind) {
    const MCObjectHandle curve = gSDK->ConvertToNurbs(source, true);
    if (!curve)
        return eConversion::kNotMade;
    if (!HasLength(curve)) {
        gSDK->DeleteObject(curve);
        return eConversion::kNoLength;
    }
    const MCObjectHandle component = MakeComponent(source, curve, universalName, kind);
    if (!component)
        return eConversion::kNotMade;
    gSDK->DeleteObject(source);
    gSDK->ResetObject(component);
    return eConversion::kConverted;
}

// A source without component stays as it was.
eConversion Convert(MCObjectHandle source, const TXString& universalName, MEP::eComponentType kind) {
    TVariableBlock convertible;
    const bool hadFlag = gSDK->GetObjectVariable(source, kObjectVariableConvertible, convertible);
    gSDK->SetObjectVariable(source, kObjectVariableConvertible, TVariableBlock(false));
    const eConversion conversion = ConvertToComponent(source, universalName, kind);
    if (conversion != eConversion::kConverted && hadFlag)
        gSDK->SetObjectVariable(source, kObjectVariableConvertible, convertible);
    return conversion;
}

} // namespace

void CMenu_ConvertToMEPComponent::ConvertSelectedObjectsToMEPComponent(const TXString& universalName,
                                                                       MEP::eComponentType kind) {
    const std::vector<MCObjectHandle> selected = Utility::SelectedObjectsOrAlert();
    if (selected.empty())
        return;
    CUndoSupport undo(kUndoMethod, "Convert To MEP Component");
    bool rejected = false;
    std::vector<MCObjectHandle> withoutLength;
    for (MCObjectHandle object : selected) {
        if (!IsConvertible(gSDK->GetObjectType(object))) {
            gSDK->SetSelected(object, false);
            rejected = true;
            continue;
        }
        undo.AddBothSwapObject(object);
        if (Convert(object, universalName, kind) == eConversion::kNoLength)
            withoutLength.push_back(object);
    }
    if (rejected)
        ReportRejectedObjects();
    if (!withoutLength.empty())
        ReportSourcesWithoutLength(withoutLength);
}

void CMenu_ConvertToMEPComponent_EventSink::DoInterface(int32_t item) {
    static constexpr std::pair<MEP::eDiscipline, MEP::eComponentType> kItems[] = {
        {MEP::kPiping, MEP::kSegmentGroup},
        {MEP::kPiping, MEP::kFlexibleSegment},
        {MEP::kDucting, MEP::kSegmentGroup},
        {MEP::kDucting, MEP::kFlexibleSegment},
        {MEP::kElectrical, MEP::kSegmentGroup}};
    if (item < 1 || item > int32_t(std::size(kItems)))
        return;
    const auto& [discipline, kind] = kItems[item - 1];
    const TXString universalName = VWMEPComponentObj::GetComponentName(discipline);
    if (!universalName.IsEmpty())
        CMenu_ConvertToMEPComponent::ConvertSelectedObjectsToMEPComponent(universalName, kind);
}

CMenu_ConvertToMEPComponent::CMenu_ConvertToMEPComponent(CallBackBlock* callbackBlock)
    : VWExtensionMenu(callbackBlock, "ConvertToMEPComponent", 0,
                      {"ConvertToMEPComponent", "menu_title", "menu_category", "menu_help", 21, 28, 0},
                      {{"menu1", "menu_help"},
                       {"menu2", "menu_help"},
                       {"menu3", "menu_help"},
                       {"menu4", "menu_help"},
                       {"menu5", "menu_help"}}) {}

const VWIID& CMenu_ConvertToMEPComponent::_GetIID() {
    return IID_CMenu_ConvertToMEPComponent;
}

VWFC::PluginSupport::VWMenu_EventSink* CMenu_ConvertToMEPComponent::CreateMenuEventSink() {
    return new CMenu_ConvertToMEPComponent_EventSink(this);
}

} // namespace Zeruzid
