/*
 * Declares the void object type to the host: its parameters, its popup choices, its event sink and
 * its providers. The constant tables go to the base class on construction, while the sink and the
 * providers come from the overrides below.
 */
#include "voids/VoidObject.h"

#include "components/ParameterTableRows.h"
#include "frame/DefaultRecordLimits.h"
#include "frame/ObjectVersion.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderShapePane.h"
#include "voids/CProviderSelectSimilar_VoidObject.h"
#include "voids/CProviderShapePane_VoidObject.h"
#include "voids/VWVoidObj.h"
#include "voids/Void_EventSink.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using namespace ParameterRows;

namespace {

// These numbers tie a popup row in kParameters to its choices in kChoices, so both tables must use
// the same one.
constexpr int16_t kShapeList = 128;
constexpr int16_t kStatusList = 129;
constexpr int16_t kDisciplineList = 130;

// An object on a 3D path.
const SParametricDef kDefinition{{"ProvisionForVoids", "localized_name"},
                                 {.objectType = kParametricObjectType_3DPath}};

// The field names identify the parameters, while the second text only labels them, which is why ID
// and strID can share a label. A default of -1 stands for no number, host, source, clipper or
// shape yet. Status and __PrevStatus share one choice list, so a value means the same in both. The
// empty row at the end closes the table and must stay last.
const SParametricParamDef kParameters[] = {
    Row("Class", "param_Class", kFieldClassesPopup),
    Row("ID", "param_ID", kFieldLongInt, "-1"),
    Row("strID", "param_ID", kFieldStaticText, "-1"),
    Row("Discipline", "param_Discipline", kFieldPopUp, "0", kDisciplineList),
    Row("CustomSettings", "param_CustomSettings", kFieldBoolean, "0"),
    Row("__Host", "param_Host", kFieldLongInt, "-1"),
    Row("__Source", "param_Source", kFieldLongInt, "-1"),
    Row("__Clipper", "param_Clip", kFieldLongInt, "-1"),
    Row("Status", "param_Status", kFieldPopUp, "0", kStatusList),
    Row("__PrevStatus", "param_Status", kFieldPopUp, "0", kStatusList),
    Row("Length", "param_Length", kFieldCoordDisp, "0"),
    Row("CustomDimensions", "param_CustomDimensions", kFieldBoolean, "0"),
    Row("Shape", "param_Shape", kFieldPopUp, "-1", kShapeList),
    Row("GrossWidth", "param_Width", kFieldCoordDisp, "0"),
    Row("GrossHeight", "param_Height", kFieldCoordDisp, "0"),
    Row("NetWidth", "param_Width", kFieldCoordDisp, "0"),
    Row("NetHeight", "param_Height", kFieldCoordDisp, "0"),
    Row("__DocumentIdentifier", "param_DoNotChange", kFieldStaticText),
    Row("__Version", "param_DoNotChange", kFieldStaticText, kObjectVersion),
    {},
};

// The second text is the value a parameter holds for the choice: a Status of "1" shows as
// accepted. Shape starts at "-1", which matches none of its three choices. Renumbering a choice
// would change the meaning of voids already drawn. Here too the empty row ends the table.
const SParametricParamChcsDef kChoices[] = {
    {kShapeList, "0", {"Global", "choice_Round"}},
    {kShapeList, "1", {"Global", "param_Rectangular"}},
    {kShapeList, "2", {"Global", "choice_Oval"}},
    {kStatusList, "0", {"Global", "param_Status_Pending"}},
    {kStatusList, "1", {"Global", "param_Status_Accepted"}},
    {kStatusList, "2", {"Global", "param_Status_Rejected"}},
    {kDisciplineList, "0", {"ProvisionForVoids", "Discipline_Other"}},
    {kDisciplineList, "1", {"ProvisionForVoids", "Discipline_Plumbing"}},
    {kDisciplineList, "2", {"ProvisionForVoids", "Discipline_Mechanical"}},
    {kDisciplineList, "3", {"ProvisionForVoids", "Discipline_Electrical"}},
    {},
};

} // namespace

Void::Void(CallBackBlock* callbackBlock)
    : VWExtensionParametric(callbackBlock, kDefinition, kParameters, kChoices) {}

TXString Void::GetUniversalName() {
    // Taken from VWVoidObj so that the registered type and the code working on its objects share
    // one name.
    return VWFC::VWObjects::VWVoidObj::kUniversalName;
}

VWParametric_EventSink* Void::CreateParametricEventSink(IVWUnknown* parent) {
    // Each call makes a new sink and hands it over; no pointer to it is kept here.
    return new Void_EventSink(parent);
}

void Void::DefineSinks() {
    // The pane is wrapped in DefaultsLimitedPane, whereas the select-similar provider is offered
    // as it is.
    OfferSink<VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_VoidObject>>(
        VazavaZerev::Extension::IID_ProviderShapePane);
    OfferSink<CProviderSelectSimilar_VoidObject>(VazavaZerev::Extension::IID_ProviderSelectSimilar);
}

} // namespace Zeruzid
