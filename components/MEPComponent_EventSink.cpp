#include "components/MEPComponent_EventSink.h"

#include "components/VWMEPComponentObj.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/ExtendedPropertyList.h"

#include <algorithm>
#include <memory>

namespace Zeruzid {

using VWFC::VWObjects::VWMEPComponentObj;

namespace {

// In the order the host is told them.
constexpr sExtendedProperty kProperties[] = {
    ByteProperty(1, 2),         BooleanProperty(2, false),  ByteProperty(3, 3),
    BooleanProperty(4, false),  BooleanProperty(5, false),  BooleanProperty(6, false),
    BooleanProperty(7, true),   BooleanProperty(8, false),  BooleanProperty(9, true),
    ByteProperty(10, 0),        ByteProperty(11, 8),        BooleanProperty(14, true),
    BooleanProperty(15, false), BooleanProperty(17, true),  BooleanProperty(18, true),
    BooleanProperty(19, true),  BooleanProperty(20, true),  BooleanProperty(21, true),
    BooleanProperty(22, false), BooleanProperty(23, false), ByteProperty(24, 3),
    BooleanProperty(25, true),  BooleanProperty(26, false), BooleanProperty(27, false),
    BooleanProperty(28, false), BooleanProperty(29, false), BooleanProperty(30, false),
    BooleanProperty(31, false), BooleanProperty(35, false), BooleanProperty(36, false),
    BooleanProperty(38, false), BooleanProperty(39, true),  BooleanProperty(40, false),
    BooleanProperty(41, true),  BooleanProperty(42, false), BooleanProperty(44, true),
    BooleanProperty(45, false), BooleanProperty(47, true),  ByteProperty(81, 2),
    BooleanProperty(57, true)};

constexpr const char* kNotInWorksheets[] = {"ComponentType", "Flow",      "AdditionalFlow",
                                            "Material",      "strFamily", "strFamilyType"};

} // namespace

MEPComponent_EventSink::MEPComponent_EventSink(IVWUnknown* parent, MEP::eDiscipline discipline)
    : VWParametric_EventSink(parent), fDiscipline(discipline) {}

// Without the material service the wrapper stays without materials: it then only settles the object's
// identifier, class, record and stale insulation ids, and the object keeps its drawn contents.
EventResult MEPComponent_EventSink::Recalculate() {
    // Declared first, deleted last: the service reference is released before the wrapper goes.
    const std::unique_ptr<VWMEPComponentObj> component(
        VWMEPComponentObj::NEW_GetMEPComponentPointer(GetParametricHandle(), fDiscipline, fComponentType));
    if (!component)
        return kParametricEventResult_Done;
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(IID_IMEPMaterialSupport);
    if (materials)
        component->SetMaterials(materials->GetMaterials(fDiscipline));
    return component->RecalculateObject(true);
}

EventResult MEPComponent_EventSink::OnInitXProperties(int32_t objectTypeID) {
    DeclareExtendedProperties(objectTypeID, kProperties);
    return kParametricEventResult_Done;
}

TXString MEPComponent_EventSink::OnGetToolName() const {
    switch (fDiscipline) {
    case MEP::kPiping:
        return "qf_PipeComponent Tool";
    case MEP::kDucting:
        return "qf_DuctComponent Tool";
    case MEP::kElectrical:
        return "qf_Cable Carrier Tool";
    default:
        return {};
    }
}

bool MEPComponent_EventSink::AllowWorksheetEdit(const TXString& parameterName) {
    return std::ranges::none_of(
        kNotInWorksheets, [&parameterName](const char* name) { return parameterName.EqualNoCase(name); });
}

} // namespace Zeruzid
