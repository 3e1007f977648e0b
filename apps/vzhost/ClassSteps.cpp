// The step that sets up a class as a user does in the class settings.
//
//   {"step": "set-class", "class": "M-Supply air", "description": "Supply air", "fillPattern": 2,
//    "fillFore": "#00a000", "penFore": "#006000", "lineWeight": 14}
//
// makes the class when the drawing has none of that name and sets the attributes given (the others keep what
// the class had), which are saved with the drawing and which the module reads; then, as after a user's edit
// of the classes, the host sends the notification "CLAS". The host's class dialog is one undo event "Set
// Class", which gives back the classes and what the module did on the notification.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/dialogs/ColorText.h"
#include "standin/document/HostUndoEvent.h"

#include <regex>

namespace VzHost {

namespace {

constexpr int16_t kMostOpacity = 100;

// "#rrggbb" as the host's 16-bit channels; none for another text.
std::optional<TRGBColor> ParseColor(const std::string& text) {
    static const std::regex kHex("#([0-9a-fA-F]{2})([0-9a-fA-F]{2})([0-9a-fA-F]{2})");
    std::smatch parts;
    if (!std::regex_match(text, parts, kHex))
        return std::nullopt;
    auto channel = [&parts](size_t part) {
        return uint16_t(std::stoi(parts[part].str(), nullptr, 16) * 257);
    };
    return TRGBColor{channel(1), channel(2), channel(3)};
}

void ReadColor(const nlohmann::json& step, const char* field, TRGBColor& color) {
    if (!Has(step, field))
        return;
    const std::optional<TRGBColor> parsed =
        step[field].is_string() ? ParseColor(step[field].get<std::string>()) : std::nullopt;
    if (!parsed)
        Refuse(field, "a colour \"#rrggbb\"", step[field]);
    color = *parsed;
}

void ReadInRange(const nlohmann::json& step, const char* field, int16_t lowest, int16_t highest,
                 int16_t& value) {
    if (!Has(step, field))
        return;
    value = IntegerOf<int16_t>(step[field], field);
    if (value < lowest || value > highest)
        Refuse(field, "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest),
               step[field]);
}

// The class's attributes under the step's field names.
nlohmann::json AttributesJson(const SClassAttributes& attributes) {
    using Standin::ColorText;
    return {{"description", attributes.description.GetStdString()},
            {"fillPattern", attributes.fillPattern},
            {"fillFore", ColorText(attributes.fillColorFore)},
            {"fillBack", ColorText(attributes.fillColorBack)},
            {"penPattern", attributes.penPattern},
            {"penFore", ColorText(attributes.penColorFore)},
            {"penBack", ColorText(attributes.penColorBack)},
            {"lineWeight", attributes.lineWeight},
            {"opacity", attributes.opacity},
            {"arrowAtStart", attributes.arrowAtStart},
            {"arrowAtEnd", attributes.arrowAtEnd}};
}

SClassAttributes ReadAttributes(const nlohmann::json& step, SClassAttributes attributes) {
    attributes.description =
        TXString(TextOr(step, "description", attributes.description.GetStdString()).c_str());
    ReadInRange(step, "fillPattern", INT16_MIN, INT16_MAX, attributes.fillPattern);
    ReadColor(step, "fillFore", attributes.fillColorFore);
    ReadColor(step, "fillBack", attributes.fillColorBack);
    ReadInRange(step, "penPattern", INT16_MIN, INT16_MAX, attributes.penPattern);
    ReadColor(step, "penFore", attributes.penColorFore);
    ReadColor(step, "penBack", attributes.penColorBack);
    ReadInRange(step, "lineWeight", 0, INT16_MAX, attributes.lineWeight);
    ReadInRange(step, "opacity", 0, kMostOpacity, attributes.opacity);
    attributes.arrowAtStart = BooleanOr(step, "arrowAtStart", attributes.arrowAtStart);
    attributes.arrowAtEnd = BooleanOr(step, "arrowAtEnd", attributes.arrowAtEnd);
    return attributes;
}

} // namespace

// Prints the pen colour, then every attribute that differs from a new class's.
nlohmann::json ScenarioPlayer::SetClass(const nlohmann::json& step) {
    const std::string name = Text(step, "class");
    const Standin::HostUndoEvent event(fApp.Doc(), "Set Class");
    Standin::ClassList& classes = fApp.Doc().Classes();
    const auto index = classes.Add(TXString(name.c_str()));
    if (!index)
        Refuse("class", "a class's name", step["class"]);
    classes.SetAttributes(*index, ReadAttributes(step, classes.Get(*index)->attributes));
    fApp.ObjectUpdates().SendNotification(MakeOSType("CLAS"), 0);

    const nlohmann::json shown = AttributesJson(classes.Get(*index)->attributes);
    const nlohmann::json fresh = AttributesJson(SClassAttributes{});
    fConsole << "  class " << name << ": pen " << shown["penFore"].get<std::string>();
    for (const auto& [field, value] : shown.items())
        if (field != "penFore" && value != fresh[field])
            fConsole << ", " << field << " " << value.dump();
    fConsole << "\n";
    nlohmann::json report = {{"class", name}};
    report.update(shown);
    return report;
}

} // namespace VzHost
