// The step that stores an insulation or lining definition with its thickness ranges, as the discipline's
// settings dialog stores what its insulation and lining pages edit: the definition as the next group of
// fields of the hidden format "<Discipline>_Insulation" or "<Discipline>_Lining" (name under the id, then
// the class, and a lining's roughness), its ranges appended to the format's tagged list "QVIR" (entry i of
// group 1 the definition's id, group 2 the size the range starts at, group 3 the thickness).

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <sstream>

namespace VzHost {

namespace {

using Json = nlohmann::json;

// The id after the last group's, as the definitions take them.
int32_t NextId(const HostObject* format, size_t groupSize) {
    const size_t count = format->format.fields.size();
    if (count % groupSize != 0)
        throw ScenarioError("the format " + Quoted(format->name.GetStdString()) + " holds no whole groups");
    return count == 0 ? 1 : format->format.fields[count - groupSize].name.atoi() + 1;
}

std::string MillimetreText(double value) {
    std::ostringstream text;
    text << value << " mm";
    return text.str();
}

} // namespace

Json ScenarioPlayer::SetInsulation(const Json& step) {
    const std::string key = Text(step, "discipline");
    const std::string discipline = key == "pipe" ? "Piping" : key == "duct" ? "Ducting" : "";
    if (discipline.empty())
        throw ScenarioError("discipline: " + Quoted(key) +
                            " is none of pipe, duct (cable carriers have none)");
    const bool lining = BooleanOr(step, "lining", false);
    const std::string name = Text(step, "name");
    if (name.empty())
        throw ScenarioError("name: a definition needs a name");

    std::vector<std::pair<double, double>> ranges;
    ForEachEntry(step, "ranges", [&](const Json& range, size_t) {
        ranges.emplace_back(NumberOf(Required(range, "from"), "from"),
                            NumberOf(Required(range, "thickness"), "thickness"));
    });

    Standin::Document& document = fApp.Doc();
    HostObject* format = HiddenFormat(document, discipline + (lining ? "_Lining" : "_Insulation"));
    const int32_t id = NextId(format, lining ? 3 : 2);
    const TXString idText = TXString::ToStringInt(id);
    const auto field = [&](const TXString& fieldName, EFieldStyle style, const TXString& value) {
        Standin::FieldDefinition definition;
        definition.name = fieldName;
        definition.style = style;
        definition.defaultValue = value;
        document.AddField(format, definition);
    };
    field(idText, 4, TXString(name));
    field(idText + "_CLASS", 1, "-1");
    if (lining)
        field(idText + "_ROUGHNESS", 3, TXString::ToStringReal(NumberOr(step, "roughness", 0), 4));

    Standin::HostSDK& sdk = fApp.SDK();
    const OSType tag = MakeOSType("QVIR");
    int32_t at = sdk.GetTaggedValueCount(format, tag, TaggedListGroup(1));
    std::string listed;
    for (const auto& [from, thickness] : ranges) {
        sdk.SetTaggedValue(format, tag, TaggedListGroup(1), at, TVariableBlock(id));
        sdk.SetTaggedValue(format, tag, TaggedListGroup(2), at, TVariableBlock(from));
        sdk.SetTaggedValue(format, tag, TaggedListGroup(3), at, TVariableBlock(thickness));
        ++at;
        listed += (listed.empty() ? "" : ", ") + std::string("from ") + MillimetreText(from) + " " +
                  MillimetreText(thickness);
    }
    fConsole << (lining ? "lining " : "insulation ") << id << " " << Quoted(name) << " of "
             << format->name.GetStdString() << ": " << (listed.empty() ? "no ranges" : listed) << "\n";
    return {{"id", id}, {"name", name}, {"format", format->name.GetStdString()}, {"ranges", ranges.size()}};
}

} // namespace VzHost
