// The step that shows the drawing's voids as a reviewer reads them: each void's number, status, discipline,
// shape and sizes, the host it stands in and the clip it cut there, its IFC entity and its latest comment.

#include "ConsoleTable.h"
#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <cmath>
#include <ctime>

namespace VzHost {

namespace {

using Json = nlohmann::json;

constexpr const char* kVoidType = "QV_Void";
constexpr OSType kCommentsTag = MakeOSType("QVVC");
// The comment rows' values: date, owner's identifier, name and company, text.
constexpr int kDateValue = 1;
constexpr int kOwnerNameValue = 3;
constexpr int kTextValue = 5;
constexpr int32_t kNoDate = -1;

std::string Millimetres(const std::string& value) {
    return std::to_string(std::lround(std::atof(value.c_str())));
}

// "Ø 200" for a round void, "300 × 180" for the others.
std::string SizeText(const HostObject* opening, const char* width, const char* height) {
    if (Parameter(opening, "Shape") == "0")
        return "Ø " + Millimetres(Parameter(opening, width));
    return Millimetres(Parameter(opening, width)) + " × " + Millimetres(Parameter(opening, height));
}

const TVariableBlock* CommentValue(const HostObject* opening, int value, int32_t row) {
    const auto tag = opening->tagged.find(kCommentsTag);
    if (tag == opening->tagged.end())
        return nullptr;
    const auto found = tag->second.find({TaggedListGroup(value), row});
    return found == tag->second.end() ? nullptr : &found->second;
}

struct LatestComment {
    std::string date = "(none)";
    std::string owner;
    std::string text;
};

// The last dated row of the void's comments; the rows end at the first without a date.
LatestComment LatestCommentOf(const HostObject* opening) {
    LatestComment latest;
    for (int32_t row = 0;; ++row) {
        const TVariableBlock* date = CommentValue(opening, kDateValue, row);
        int32_t seconds = kNoDate;
        if (!date || !date->GetInt32(seconds))
            return latest;
        if (seconds == kNoDate)
            continue;
        const std::time_t moment = seconds;
        std::tm parts{};
        gmtime_r(&moment, &parts);
        char text[32] = {};
        std::strftime(text, sizeof text, "%F %T", &parts);
        latest.date = text;
        const TVariableBlock* owner = CommentValue(opening, kOwnerNameValue, row);
        const TVariableBlock* comment = CommentValue(opening, kTextValue, row);
        latest.owner = owner ? owner->GetTXString().GetStdString() : std::string();
        latest.text = comment ? comment->GetTXString().GetStdString() : std::string();
    }
}

} // namespace

Json ScenarioPlayer::VoidTable(const Json&) {
    ConsoleTable table({"void", "ID", "status", "discipline", "shape", "net", "gross", "host", "clipper",
                        "IFC", "comment date", "owner", "comment"});
    // A reference of -1 names nothing.
    auto referenced = [this](const HostObject* opening, const char* parameter) {
        const int32_t number = std::atoi(Parameter(opening, parameter).c_str());
        return number == -1 ? std::string("(none)") : ReferencedName(number);
    };
    for (const HostObject* opening : DrawnObjects(fApp.Doc(), [](const HostObject* object) {
             return object->kind == ObjectKinds::Parametric && object->universalName.EqualNoCase(kVoidType);
         })) {
        TXString entity;
        if (!fApp.IFC().GetEntity(const_cast<HostObject*>(opening), entity))
            entity = "(none)";
        const LatestComment comment = LatestCommentOf(opening);
        table.Add({ShownName(opening), Parameter(opening, "strID"), ShownParameter(opening, "Status"),
                   ShownParameter(opening, "Discipline"), ShownParameter(opening, "Shape"),
                   SizeText(opening, "NetWidth", "NetHeight"), SizeText(opening, "GrossWidth", "GrossHeight"),
                   referenced(opening, "__Host"), referenced(opening, "__Clipper"), entity.GetStdString(),
                   comment.date, comment.owner, comment.text});
    }
    table.Print(fConsole);
    return {{"voids", table.Report()}};
}

} // namespace VzHost
