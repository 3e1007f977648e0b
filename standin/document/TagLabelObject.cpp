/*
 * Draws the text of a tag from values of the object it is attached to, and supplies the parameter
 * table of the tag's type. Regenerate finds the tagged object through the document's associations,
 * lets ValuesText ask the provider of that object's type for the values, and creates a text inside
 * the tag only when something came back. The provider keeps the object it is asked about as state,
 * so SetObject comes before the other calls on it, and the reference from QueryProvider is
 * released after the last of them.
 */
#include "standin/document/TagLabelObject.h"

#include "host/HostRequests.h"
#include "host/ProviderTagLabel.h"
#include "standin/application/Application.h"

namespace Standin {

namespace TagLabelObject {

namespace {

constexpr OSType kAssociationsTag = MakeOSType("TgLb");
constexpr int32_t kGeneralGroup = 0x1000;
constexpr int32_t kEntryNameValue = 2;

// The first association of the reset kind wins and later ones are ignored; null tells Regenerate
// that there is nothing to show.
HostObject* TaggedObject(const Document& document, const HostObject* tag) {
    for (const Association& association : document.AssociationsOf(tag))
        if (association.kind == kAssociationKind_ResetBy)
            return association.other;
    return nullptr;
}

// The parameter names of the tag's general associations, in entry order.
std::vector<TXString> NamedParameters(const HostObject* tag) {
    std::vector<TXString> names;
    const auto data = tag->tagged.find(kAssociationsTag);
    if (data == tag->tagged.end())
        return names;
    for (int32_t entry = 0;; ++entry) {
        // The entry number fills the upper 16 bits and the group the lower 16, so entry 2 is
        // looked up under 0x00021000.
        const int32_t group = int32_t(uint32_t(uint16_t(entry)) << 16 | kGeneralGroup);
        // Value 0 is what makes an entry count as present. Entries behind a gap are not reached.
        if (!data->second.count({group, 0}))
            break;
        // An entry without a name, or with an empty one, is passed over but does not end the list.
        const auto name = data->second.find({group, kEntryNameValue});
        if (name != data->second.end() && !name->second.GetTXString().IsEmpty())
            names.push_back(name->second.GetTXString());
    }
    return names;
}

TXString ValuesText(Application& app, const HostObject* tag, HostObject* tagged) {
    if (tagged->kind != ObjectKinds::Parametric)
        return {};
    IExtensionParametric* extension = app.ParametricTypes().Find(tagged->universalName);
    IVWUnknown* sink = extension ? extension->QueryProvider(Zerazuzuro::Data::IID_ProviderTagLabel) : nullptr;
    // The cast gives null for a null sink and for an object that does not implement the provider
    // interface; the text then stays empty.
    auto* provider = dynamic_cast<Zerazuzuro::Data::IProviderTagLabel*>(sink);
    TXString text;
    if (provider) {
        provider->SetObject(tagged);
        std::vector<TXString> names = NamedParameters(tag);
        if (names.empty() && provider->GetParamsCount() > 0)
            names.push_back(provider->GetParamUniversalName(0));
        // The line break depends on the text so far, not on the position: the values "", "A", "B"
        // give two lines, while "A", "", "B" keep an empty line in the middle.
        for (const TXString& name : names)
            text += (text.IsEmpty() ? TXString() : TXString("\n")) + provider->GetParamValue(name, true);
    }
    // Released through the pointer that was queried, because a reference is held even when the
    // cast to the provider failed.
    if (sink)
        sink->Release();
    return text;
}

} // namespace

ParametricTypeDefinition Definition() {
    return HostTypeDefinition(kUniversalName, "Tag",
                              {{"Horizontal Position", 4, "Auto", "Horizontal position"},
                               {"Leader Type", 4, "Line", "Leader"},
                               {"Custom Leader Length", 2, "False", "Custom leader length"},
                               {"Leader Length", 3, "0", "Leader length"},
                               {"Leader Radius", 3, "0", "Leader radius"},
                               {"AssociationOffX", 7, "0", "Association offset X"},
                               {"AssociationOffY", 7, "0", "Association offset Y"},
                               {"BezierLenFactor1", 3, "-1", "Bezier length factor 1"},
                               {"BezierLenFactor2", 3, "-1", "Bezier length factor 2"},
                               {"BezierOffset1", 7, "0", "Bezier offset 1"},
                               {"BezierOffset2", 7, "0", "Bezier offset 2"},
                               {"ShoulderOffX", 7, "0", "Shoulder offset X"},
                               {"ShoulderOffY", 7, "0", "Shoulder offset Y"},
                               {"IsForUpdate", 2, "True", "Update"},
                               {"SymbolName", 4, "", "Symbol"}});
}

void Regenerate(Application& app, HostObject* tag) {
    Document& document = app.Doc();
    HostObject* tagged = TaggedObject(document, tag);
    const TXString text = tagged ? ValuesText(app, tag, tagged) : TXString();
    if (text.IsEmpty())
        return;
    HostObject* block = document.CreateObject(ObjectKinds::Text, tag);
    block->points = {{0, 0, 0}};
    block->text = text;
}

} // namespace TagLabelObject

} // namespace Standin
