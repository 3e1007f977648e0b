// Every plug-in type the module registers, walked against the one table of parameter limits: each number
// its Object-Info pane lets the user type has a row there, and the texts a user may type into it (below,
// at and far beyond the limits, no number at all, a number in exponent form, a decimal comma) are either
// refused, keeping the value there was, with an alert naming the parameter and its limits when the text was
// a number the host holds, or stored as a finite number (a whole one as the field's reader reads it); after
// each parameter the drawing saves and opens again. The same texts typed into the type's default record (the
// pane's settings mode, whose values new objects take) are refused or stored alike.
// A drawing holding a number outside its row's limits is read with the nearest limit, and says so.

#include "frame/ParameterLimits.h"
#include "host/CGenericParamProvider.h"
#include "host/FieldStyles.h"
#include "host/ModuleExports.h"
#include "host/VWParametricObj.h"
#include "support/HostFixture.h"
#include "support/LimitAlerts.h"
#include "support/RegisteredTypes.h"
#include "support/TypedBeyondNumbers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

const char* const kTyped[] = {"-1", "0", "1e308", "inf", "nan", "1e3", "2,5"};

// Types that read their numbers by rules of their own: the array its counts and distances by the grid and
// frame they make, raising a count below 1 without a word; the guideline takes a half-length not above 0
// as 1000 and draws no axis for one beyond the host's coordinates.
const char* const kReadByTheirOwnLimits[] = {"VW_Array", "QV_Guideline"};

// The same, as a host of their own finds them.
std::vector<std::string> RegisteredTypes() {
    Standin::Application app;
    app.Register(app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
    std::vector<std::string> names = RegisteredTypesIn(app);
    EXPECT_THAT(app.Shutdown(), ::testing::IsEmpty());
    return names;
}

class ParameterLimitTable : public HostFixture, public ::testing::WithParamInterface<std::string> {
protected:
    void TearDown() override {
        app.ObjectInfo().Stop();
        HostFixture::TearDown();
    }

    // Placed as the host's point tool places an object: in an undo event of its own.
    MCObjectHandle Place() {
        gSDK->SupportUndoAndRemove();
        const MCObjectHandle object = gSDK->CreateCustomObject(TXString(GetParam()), {0, 0, 0}, 0);
        gSDK->EndUndoEvent();
        return object;
    }

    // Shows the pane, of an object or of the type's default record; false when it cannot.
    using Show = std::function<bool()>;

    Show ShowObject(MCObjectHandle object) {
        return [this, object] { return app.ObjectInfo().Show(object); };
    }

    Show ShowDefaults() {
        return [this] { return app.ObjectInfo().ShowDefaults(TXString(GetParam())); };
    }

    // A state of an object's pane: the pop-up chosen or the check box ticked in the pane of a newly placed
    // object, or nothing for the pane as it first shows.
    struct PaneState {
        std::string parameter; // empty: as placed
        std::string value;     // a pop-up's choice key, or "TRUE" or "FALSE" for a check box
        bool tick = false;
    };

    // The bound row of the parameter in the pane shown, shown and enabled; null without one.
    const Standin::ObjectInfoRow* EnabledRow(const std::string& parameter) {
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
            if (row->IsBound() && row->Parameter() == TXString(parameter) && row->Record().fVisible &&
                row->Record().fEnabled && !row->Record().fReadOnly)
                return row;
        return nullptr;
    }

    // Brings the pane shown into the state; false when the row is gone or does not take the value.
    bool Enter(const PaneState& state) {
        if (state.parameter.empty())
            return true;
        const Standin::ObjectInfoRow* row = EnabledRow(state.parameter);
        if (!row)
            return false;
        const int32_t id = row->Record().fWidgetID;
        return state.tick ? app.ObjectInfo().Tick(id, state.value == "TRUE")
                          : app.ObjectInfo().Choose(id, TXString(state.value));
    }

    // Shows the pane of the object in the state.
    Show ShowIn(MCObjectHandle object, const PaneState& state) {
        return [this, object, state] { return app.ObjectInfo().Show(object) && Enter(state); };
    }

    // The states the pane first shown leads to in one choice: every other choice of each pop-up, and each
    // check box ticked the other way, of the rows bound to a parameter.
    std::vector<PaneState> StatesOf(const Show& show) {
        std::vector<PaneState> states{{}};
        if (!show())
            return states;
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows()) {
            const SShapePaneWidget& record = row->Record();
            if (!row->IsBound() || !record.fVisible || !record.fEnabled || record.fReadOnly)
                continue;
            const std::string parameter = row->Parameter().GetStdString();
            if (record.fType == kWidgetCheckBox) {
                const bool ticked = VWFC::Tools::CGenericParamProvider(app.ObjectInfo().ShownObject())
                                        .GetParamBool(row->Parameter());
                states.push_back({parameter, ticked ? "FALSE" : "TRUE", true});
            } else if (record.fType == kWidgetPopUp) {
                const std::string current = Stored(app.ObjectInfo().ShownObject(), parameter);
                for (const Standin::PaneChoice& choice : row->Choices())
                    if (choice.key.GetStdString() != current)
                        states.push_back({parameter, choice.key.GetStdString()});
            }
        }
        app.ObjectInfo().Hide();
        return states;
    }

    // The rows of numbers the pane lets the user type into, as shown.
    std::vector<std::string> TypableNumbers(const Show& show) {
        std::vector<std::string> parameters;
        if (!show())
            return parameters;
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows()) {
            const SShapePaneWidget& record = row->Record();
            if (row->IsBound() && record.fVisible && record.fEnabled && !record.fReadOnly &&
                FieldStyle::IsNumeric(row->ParameterStyle()))
                parameters.push_back(row->Parameter().GetStdString());
        }
        app.ObjectInfo().Hide();
        return parameters;
    }

    // The rows of numbers the pane lets the user type into for an object of the type, each with the first
    // state of the pane that shows it.
    std::vector<std::pair<std::string, PaneState>> TypableNumbersOfAnObject() {
        std::vector<std::pair<std::string, PaneState>> found;
        const MCObjectHandle first = Place();
        EXPECT_NE(first, nullptr);
        if (!first)
            return found;
        const std::vector<PaneState> states = StatesOf(ShowObject(first));
        gSDK->DeleteObject(first);
        for (const PaneState& state : states) {
            const MCObjectHandle object = Place();
            for (const std::string& parameter : TypableNumbers(ShowIn(object, state)))
                if (std::ranges::find(found, parameter, &std::pair<std::string, PaneState>::first) ==
                    found.end())
                    found.emplace_back(parameter, state);
            gSDK->DeleteObject(object);
        }
        return found;
    }

    // The parameter's row, the pane showing what holds the values (shown again when it shows another).
    const Standin::ObjectInfoRow* ShownRow(MCObjectHandle holder, const Show& show,
                                           const std::string& parameter) {
        if (app.ObjectInfo().ShownObject() != holder && !show())
            return nullptr;
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
            if (row->IsBound() && row->Parameter() == TXString(parameter) && row->Record().fEnabled)
                return row;
        return nullptr;
    }

    const VWFC::PluginSupport::ParameterLimit* LimitOf(const std::string& parameter) {
        const VWFC::PluginSupport::ParameterLimit* limit =
            VWFC::PluginSupport::LimitOf(TXString(GetParam()), TXString(parameter));
        if (!limit)
            ADD_FAILURE() << GetParam() << " " << parameter << ": no limit in the table";
        return limit;
    }

    // The number the row reads in the text, as the host reads what is typed into it.
    std::optional<double> Read(const Standin::ObjectInfoRow& row, const char* typed) {
        if (const std::optional<EMeasureKind> measure = row.Measure())
            return app.SDK().ReadMeasure(typed, *measure).value;
        double number = 0;
        return app.SDK().TextToNumber(typed, number) ? std::optional(number) : std::nullopt;
    }

    // Whether the stored text already holds the number typed: nothing changes, and nothing is to be told.
    bool AlreadyHeld(const std::string& stored, const std::optional<double>& number) {
        double held = 0;
        return number && app.SDK().TextToNumber(TXString(stored), held) && held == *number;
    }

    void ExpectReadWithinLimits(
        const std::function<std::optional<double>(const VWFC::PluginSupport::ParameterLimit&)>& outside);

    // The parameter's text as an object, or the default record, holds it.
    std::string Stored(MCObjectHandle holder, const std::string& parameter) {
        return VWFC::Tools::CGenericParamProvider(holder).GetParamString(TXString(parameter)).GetStdString();
    }

    // Types each text into the parameter's row of the pane `show` shows, whose values `object` holds.
    void TypeEach(MCObjectHandle object, const Show& show, const std::string& parameter,
                  const VWFC::PluginSupport::ParameterLimit& limit) {
        const std::string range = VWFC::PluginSupport::LimitsText(limit.least, limit.greatest).GetStdString();
        for (const char* typed : kTyped) {
            SCOPED_TRACE(parameter + " typed as " + typed);
            const Standin::ObjectInfoRow* row = ShownRow(object, show, parameter);
            if (!row)
                continue; // an earlier value changed which rows may be edited
            const std::optional<double> number = Read(*row, typed);
            const int32_t id = row->Record().fWidgetID;
            const std::string before = Stored(object, parameter);
            app.ClearAlerts();
            app.ObjectInfo().TypeText(id, typed);
            ASSERT_TRUE(app.Doc().Contains(object)) << "the object went";
            const TXString after(Stored(object, parameter));
            const bool within = number && *number >= limit.least && *number <= limit.greatest;
            if (!within) {
                EXPECT_EQ(after.GetStdString(), before) << "taken outside " << range;
                // Beyond its coordinates the host itself holds no number a user types.
                const bool told = !app.ObjectInfo().RefusedBecause().IsEmpty() ||
                                  AlreadyHeld(before, number) ||
                                  (number && std::abs(*number) > kMaxLegalWorldCoord);
                if (number && !told)
                    EXPECT_THAT(RefusalsShown(app), Contains(HasSubstr(row->Record().fLabel.GetStdString())));
                continue;
            }
            double stored = 0;
            EXPECT_TRUE(app.SDK().TextToNumber(after, stored) && std::isfinite(stored))
                << after.GetStdString();
            if (FieldStyle::ValueKindOf(row->ParameterStyle()) == FieldStyle::ValueKind::Integer)
                EXPECT_EQ(after.atoi(), stored) << "read otherwise than checked: " << after.GetStdString();
        }
    }
};

// In every state of the pane one choice leads to (the modes of a component, a void's own dimensions, a
// round duct's rows), each number row it shows.
TEST_P(ParameterLimitTable, EveryNumberTypedIsRefusedWithItsLimitsOrStoredFinite) {
    for (const auto& [parameter, state] : TypableNumbersOfAnObject()) {
        SCOPED_TRACE(parameter +
                     (state.parameter.empty() ? "" : " with " + state.parameter + " " + state.value));
        const VWFC::PluginSupport::ParameterLimit* limit = LimitOf(parameter);
        if (!limit)
            continue;
        const MCObjectHandle object = Place();
        ASSERT_NE(object, nullptr);
        TypeEach(object, ShowIn(object, state), parameter, *limit);
        app.ObjectInfo().Hide();
        ExpectSavesAndReopens(app.Doc());
        gSDK->DeleteObject(object);
    }
}

// Typed into the default record, whose values the tool's next object takes: that object then regenerates,
// and the drawing saves and opens again.
TEST_P(ParameterLimitTable, EveryNumberTypedForTheTypesDefaultsIsRefusedWithItsLimitsOrStoredFinite) {
    const std::vector<std::string> parameters = TypableNumbers(ShowDefaults());
    const MCObjectHandle defaults = gSDK->GetParametricFormat(TXString(GetParam()));
    ASSERT_NE(defaults, nullptr);
    for (const std::string& parameter : parameters) {
        SCOPED_TRACE(parameter);
        if (const VWFC::PluginSupport::ParameterLimit* limit = LimitOf(parameter))
            TypeEach(defaults, ShowDefaults(), parameter, *limit);
    }
    app.ObjectInfo().Hide();
    EXPECT_NE(Place(), nullptr);
    ExpectSavesAndReopens(app.Doc());
}

// A number outside its limits, as a damaged or foreign drawing holds it, is read within them (the nearest
// limit, or what the object makes of it) and reported once. `outside` gives the number for a limit, none
// where the limit is not finite.
void ParameterLimitTable::ExpectReadWithinLimits(
    const std::function<std::optional<double>(const VWFC::PluginSupport::ParameterLimit&)>& outside) {
    if (std::ranges::find(kReadByTheirOwnLimits, GetParam()) != std::end(kReadByTheirOwnLimits))
        GTEST_SKIP() << "read by limits of its own";
    for (const VWFC::PluginSupport::ParameterLimit& limit : VWFC::PluginSupport::LimitsOfType(GetParam())) {
        const MCObjectHandle object = Place();
        ASSERT_NE(object, nullptr);
        VWFC::VWObjects::VWParametricObj params(object);
        const std::optional<double> held = outside(limit);
        if (!held || params.GetParamIndex(limit.name) < 0) {
            gSDK->DeleteObject(object);
            continue;
        }
        SCOPED_TRACE(limit.name);
        ASSERT_TRUE(params.SetParamString(limit.name, TXString::Format("%.0f", *held)));
        app.ClearAlerts();
        gSDK->ResetObject(object);
        const double read = params.GetParamReal(limit.name);
        EXPECT_TRUE(read >= limit.least && read <= limit.greatest) << read;
        EXPECT_EQ(ReadingsReported(app).size(), 1u);
        gSDK->DeleteObject(object);
    }
}

// Below the least, and below 0, which an object may start with.
TEST_P(ParameterLimitTable, ANumberBelowItsLimitsInADrawingIsReadWithinThemAndReported) {
    ExpectReadWithinLimits([](const VWFC::PluginSupport::ParameterLimit& limit) -> std::optional<double> {
        if (!std::isfinite(limit.least))
            return std::nullopt;
        return limit.least - std::max(1.0, std::abs(limit.least)) - 1;
    });
}

// Above the greatest: a flow of 1e300 among them.
TEST_P(ParameterLimitTable, ANumberAboveItsLimitsInADrawingIsReadWithinThemAndReported) {
    ExpectReadWithinLimits([](const VWFC::PluginSupport::ParameterLimit& limit) -> std::optional<double> {
        if (!std::isfinite(limit.greatest))
            return std::nullopt;
        return std::max(1e300, limit.greatest + std::max(1.0, std::abs(limit.greatest)));
    });
}

// Every row of the table names a parameter of a type that lists it (types of one family share their rows:
// a cable carrier's compartments are among every component's), and every type the table lists is one the
// module registers: a misspelt row would check nothing, unseen.
class ParameterLimitTableRows : public HostFixture {};

TEST_F(ParameterLimitTableRows, EveryRowNamesAParameterOfARegisteredTypeThatListsIt) {
    const std::vector<std::string> registered = RegisteredTypesIn(app);
    std::set<const VWFC::PluginSupport::ParameterLimit*> rows, found;
    for (const VWFC::PluginSupport::TypeLimits& type : VWFC::PluginSupport::RegisteredTypeLimits()) {
        SCOPED_TRACE(type.universalName);
        EXPECT_THAT(registered, Contains(std::string(type.universalName)));
        const MCObjectHandle object = gSDK->CreateCustomObject(TXString(type.universalName), {0, 0, 0}, 0);
        ASSERT_NE(object, nullptr);
        const VWFC::VWObjects::VWParametricObj params(object);
        for (const VWFC::PluginSupport::ParameterLimit& limit : type.limits) {
            rows.insert(&limit);
            if (params.GetParamIndex(limit.name) >= 0)
                found.insert(&limit);
        }
        gSDK->DeleteObject(object);
    }
    for (const VWFC::PluginSupport::ParameterLimit* row : rows)
        EXPECT_TRUE(found.contains(row)) << row->name << ": no type that lists it has such a parameter";
}

INSTANTIATE_TEST_SUITE_P(EveryRegisteredType, ParameterLimitTable, ::testing::ValuesIn(RegisteredTypes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

// The check finds its rows' parameters once for a type and keeps them while the parameters stand where
// they were found: once a field before them is gone and another added at the end, with as many fields as
// before, each is read where it stands now.
using TypeLimitsRead = HostFixture;

TEST_F(TypeLimitsRead, AnotherVersionOfATypesParametersIsReadWhereTheyStand) {
    const MCObjectHandle legend = gSDK->CreateCustomObject("QV_ClassLegend", {0, 0, 0}, 0);
    ASSERT_NE(legend, nullptr);
    VWFC::PluginSupport::ReadWithinTypeLimits(legend);
    const MCObjectHandle format = gSDK->GetParametricFormat("QV_ClassLegend");
    VWFC::VWObjects::VWParametricObj params(legend);
    const int16_t fields = params.GetParamCount();
    const int16_t barHeight = params.GetParamIndex("BarHeight");
    ASSERT_GT(barHeight, 0);
    const TXString after = params.GetParamString(barHeight + 1);

    ASSERT_TRUE(gSDK->DeleteField(format, 0));
    ASSERT_GE(gSDK->AddField(format, "Added", FieldStyle::kText, "", false), 0);
    ASSERT_EQ(params.GetParamCount(), fields);
    ASSERT_TRUE(params.SetParamString("BarHeight", "-5"));
    VWFC::PluginSupport::ReadWithinTypeLimits(legend);
    EXPECT_EQ(params.GetParamReal("BarHeight"), VWFC::PluginSupport::kLeastSize);
    EXPECT_EQ(params.GetParamString(barHeight), after) << "the parameter now where BarHeight stood";
}

} // namespace
