// The names a scenario gave its objects, kept beside the saved drawing ("names.json": each name with the
// reference number of its object) so that a later run that opens the drawing names the objects as the first
// run did.

#include "ScenarioPlayer.h"
#include "StepFields.h"

#include "standin/drawing_files/JsonText.h"
#include "standin/files/WholeFile.h"

#include <fstream>

namespace VzHost {

std::string SaveGivenNames(ScenarioPlayer& player, const std::filesystem::path& file) {
    return Standin::SaveWholeFile(file, player.GivenNumbers().dump(2) + "\n");
}

void OpenGivenNames(ScenarioPlayer& player, const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return;
    std::ifstream text(file, std::ios::binary);
    nlohmann::json names;
    try {
        names = Standin::ParseJsonText(text, 2);
    } catch (const Standin::JsonTextError& failure) {
        throw ScenarioError(file.string() + ": " + failure.what());
    }
    if (!names.is_object())
        throw ScenarioError(file.string() + ": the names are no object of names and reference numbers");
    player.TakeNumberedNames(names, file.string());
}

nlohmann::json ScenarioPlayer::GivenNumbers() {
    nlohmann::json numbers = nlohmann::json::object();
    for (const auto& [name, given] : fGivenNames.All())
        if (HostObject* object = FindNamed(name))
            numbers[name] = fApp.Doc().ReferenceNumber(object);
    return numbers;
}

void ScenarioPlayer::TakeNumberedNames(const nlohmann::json& names, const std::string& file) {
    for (const auto& [name, number] : names.items()) {
        if (!number.is_number_integer())
            throw ScenarioError(file + ": " + Quoted(name) + " names no reference number");
        if (HostObject* object = fApp.Doc().FindByReferenceNumber(number.get<int32_t>()))
            fGivenNames.Give(name, object);
    }
}

} // namespace VzHost
