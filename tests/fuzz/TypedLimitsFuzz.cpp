// Texts typed into the rows of numbers of the Object-Info pane of an object of any registered plug-in type,
// the pane brought into other states on the way by its pop-ups and check boxes. The input picks the type,
// then each step a row and a text (one of the texts users mistype, or any text). Each text is either
// taken, the parameter then holding a finite number within the row of the limit table (and within its
// bounding parameter while that is above 0), or refused, the parameter keeping its value; a number refused
// is told, by the pane's reason or an alert naming the row's label, unless the parameter held it already or
// it lies beyond the host's coordinates, where the host holds no number. The drawing then saved, opened and
// regenerated as a host opens it holds every parameter typed into as it was before the save.

#include "FuzzHost.h"
#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/FieldStyles.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "tests/support/RegisteredTypes.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using VWFC::PluginSupport::ParameterLimit;

// What users type: numbers below, at and far beyond limits, no number, units, a decimal comma.
constexpr std::array kTyped = {"-1",  "0",   "1",    "250", "1e3",    "1e308",   "-1e308",
                               "inf", "nan", "2,5",  "-0",  "1e-300", "1e100",   "abc",
                               "",    "5 m", "0x10", "45°", "0.4",    "99999999"};
constexpr int kMostSteps = 12;

// The host of the run, on an empty drawing with the shipped content, and the types it knows.
struct Typing {
    Fuzz::Fixture fixture{Fuzz::Host::Content::Shipped};
    std::vector<std::string> types = RegisteredTypesIn(fixture.Host().App());
};

Typing& Shared() {
    static Typing typing;
    return typing;
}

bool Editable(const Standin::ObjectInfoRow& row) {
    const SShapePaneWidget& record = row.Record();
    return row.IsBound() && record.fVisible && record.fEnabled && !record.fReadOnly;
}

std::string Stored(MCObjectHandle object, const TXString& parameter) {
    return VWFC::Tools::CGenericParamProvider(object).GetParamString(parameter).GetStdString();
}

// The number the row reads in the text, as the host reads what is typed into it.
std::optional<double> Read(Standin::Application& app, const Standin::ObjectInfoRow& row,
                           const TXString& typed) {
    if (const std::optional<EMeasureKind> measure = row.Measure())
        return app.SDK().ReadMeasure(typed, *measure).value;
    double number = 0;
    return app.SDK().TextToNumber(typed, number) ? std::optional(number) : std::nullopt;
}

std::optional<double> Number(Standin::Application& app, const std::string& stored) {
    double number = 0;
    return app.SDK().TextToNumber(TXString(stored), number) ? std::optional(number) : std::nullopt;
}

// Whether the pane gave its reason for refusing the text, or an alert it brought names the label.
bool Told(Standin::Application& app, const TXString& label) {
    return !app.ObjectInfo().RefusedBecause().IsEmpty() ||
           std::ranges::any_of(app.Alerts(), [&label](const Standin::AlertRecord& alert) {
               return alert.advice.GetStdString().find(label.GetStdString()) != std::string::npos;
           });
}

// Types the text into the row and checks what the parameter then holds; answers the parameter.
TXString TypeInto(Standin::Application& app, const std::string& type, HostObject* object,
                  const Standin::ObjectInfoRow& row, const TXString& typed) {
    const TXString parameter = row.Parameter();
    const TXString label = row.Record().fLabel;
    const bool whole = FieldStyle::ValueKindOf(row.ParameterStyle()) == FieldStyle::ValueKind::Integer;
    const ParameterLimit* limit = VWFC::PluginSupport::LimitOf(TXString(type), parameter);
    Fuzz::Check(limit != nullptr, "every row of a number the pane lets the user type has its limits");
    const std::optional<double> number = Read(app, row, typed);
    const std::string before = Stored(object, parameter);
    app.ClearAlerts();
    app.ObjectInfo().TypeText(row.Record().fWidgetID, typed);
    Fuzz::Check(app.Doc().Contains(object), "the object stays when a text is typed into its pane");
    const std::string after = Stored(object, parameter);
    if (after != before) {
        const std::optional<double> held = Number(app, after);
        Fuzz::Check(held && std::isfinite(*held), "a text taken is stored as a finite number");
        Fuzz::Check(*held >= limit->least && *held <= limit->greatest,
                    "a number taken lies within its limits");
        if (whole)
            Fuzz::Check(TXString(after).atoi() == *held, "a whole number is stored as its field reads it");
        if (*limit->notAbove) {
            const std::optional<double> bound = Number(app, Stored(object, limit->notAbove));
            Fuzz::Check(!bound || *bound <= 0 || *held <= *bound, "a number taken lies within its bound");
        }
    } else if (number && Number(app, before) != number && std::abs(*number) <= kMaxLegalWorldCoord) {
        Fuzz::Check(Told(app, label), "a number refused is told, naming the row");
    }
    return parameter;
}

// A step that brings the pane into another state: the pop-up's choice or the check box ticked the other way.
void ChangeState(Standin::Application& app, HostObject* object, const Standin::ObjectInfoRow& row,
                 uint8_t pick) {
    Standin::ObjectInfoPane& pane = app.ObjectInfo();
    const int32_t id = row.Record().fWidgetID;
    if (row.Record().fType == kWidgetCheckBox) {
        pane.Tick(id, !VWFC::Tools::CGenericParamProvider(object).GetParamBool(row.Parameter()));
    } else if (!row.Choices().empty()) {
        pane.Choose(id, row.Choices()[pick % row.Choices().size()].key);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    Typing& shared = Shared();
    Fuzz::Run run(shared.fixture);
    Standin::Application& app = run.Host().App();
    const std::string& type =
        shared.types[input.ConsumeIntegralInRange<std::size_t>(0, shared.types.size() - 1)];

    app.SDK().SupportUndoAndRemove();
    HostObject* object = app.SDK().CreateCustomObject(TXString(type), {0, 0, 0}, 0);
    app.SDK().EndUndoEvent();
    Fuzz::Check(object != nullptr, "every registered type can be placed");
    Standin::ObjectInfoPane& pane = app.ObjectInfo();

    std::vector<TXString> typedInto;
    for (int step = 0; step < kMostSteps && input.remaining_bytes() > 0; ++step) {
        Fuzz::Check(pane.Show(object), "the pane of a placed object shows");
        const bool typing = input.ConsumeIntegralInRange(0, 3) > 0;
        std::vector<const Standin::ObjectInfoRow*> rows;
        for (const Standin::ObjectInfoRow* row : pane.Rows())
            if (Editable(*row) &&
                (typing ? FieldStyle::IsNumeric(row->ParameterStyle())
                        : row->Record().fType == kWidgetCheckBox || row->Record().fType == kWidgetPopUp))
                rows.push_back(row);
        if (rows.empty())
            continue;
        const Standin::ObjectInfoRow& row = *rows[input.ConsumeIntegral<uint8_t>() % rows.size()];
        if (!typing) {
            ChangeState(app, object, row, input.ConsumeIntegral<uint8_t>());
            continue;
        }
        const TXString typed(input.ConsumeBool() ? std::string(input.PickValueInArray(kTyped))
                                                 : input.ConsumeRandomLengthString(24));
        typedInto.push_back(TypeInto(app, type, object, row, typed));
    }
    pane.Hide();
    Fuzz::Check(app.Doc().Contains(object), "the object stays");

    std::map<TXString, std::string> held;
    for (const TXString& parameter : typedInto)
        held[parameter] = Stored(object, parameter);
    Fuzz::Check(run.Host().Open(nlohmann::json::parse(app.Doc().SaveText())), "the saved drawing opens");
    run.Host().RegenerateOpened([](const HostObject&) { return true; });
    // The drawing holds no other object of the type.
    HostObject* reopened = nullptr;
    for (HostObject* each : app.Doc().Traverse(TraversalOptions::AllDrawing))
        if (!reopened && each->kind == ObjectKinds::Parametric &&
            VWFC::PluginSupport::LimitedTypeOf(each) == TXString(type))
            reopened = each;
    Fuzz::Check(reopened != nullptr, "the object is in the drawing opened again");
    for (const auto& [parameter, value] : held)
        Fuzz::Check(Stored(reopened, parameter) == value, "a value taken reads back the same once reopened");
    run.CheckLetGo();
    return 0;
}
