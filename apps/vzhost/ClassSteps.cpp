// The step that sets up a class as a user does in the class settings.
//
//   {"step": "set-class", "class": "Power", "penFore": "#c00000"}
//
// makes the class when the drawing has none of that name and sets its pen foreground colour, which is saved
// with the drawing and which the module reads (the panel dialog colours a circuit's family type by it).

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include "standin/dialogs/ColorText.h"

#include <regex>

namespace VzHost {

namespace {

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

} // namespace

nlohmann::json ScenarioPlayer::SetClass(const nlohmann::json& step) {
    const std::string name = Text(step, "class");
    const auto index = fApp.Doc().Classes().Add(TXString(name.c_str()));
    if (!index)
        Refuse("class", "a class's name", step["class"]);
    if (Has(step, "penFore")) {
        const std::optional<TRGBColor> color =
            step["penFore"].is_string() ? ParseColor(step["penFore"].get<std::string>()) : std::nullopt;
        if (!color)
            Refuse("penFore", "a colour \"#rrggbb\"", step["penFore"]);
        fApp.Doc().Classes().SetPenFore(*index, *color);
    }
    const std::string penFore = Standin::ColorText(fApp.Doc().Classes().Get(*index)->penFore);
    fConsole << "  class " << name << ": pen " << penFore << "\n";
    return {{"class", name}, {"penFore", penFore}};
}

} // namespace VzHost
