// Unique numbers and pop-up choices of plug-in object parameters, and cutting numbers to decimals.

#include "services/UtilityParameters.h"
#include "services/UtilityNumbers.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks Utility's numbering, choice and rounding helpers by setting up plug-in objects in a
// drawing and reading their parameters back. SetUp registers two types that both have a UID
// parameter, so a test can tell numbering within one type from numbering across types. Pump, Set
// and Get work on the parametric record directly, which keeps the functions under test out of both
// the preparation and the checking. A saved drawing serves as a clean start for each numbering
// case and as proof that bad input changed nothing. The rounding test needs no drawing and runs
// without the fixture.
class UtilityParametersTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType(
            {"QV_Pump",
             "Pump",
             {{"UID", 1, "0", {}, {}, "Number"},
              {"Shape", 8, "Oval", {"Round", "Rectangular", "Oval"}, {"Rund", "Eckig", "Oval"}, "Shape"},
              {"Note", 4, "", {}, {}, "Note"}}});
        app.Doc().DefineParametricType({"QV_Other", "Other", {{"UID", 1, "0", {}, {}, "Number"}}});
    }

    HostObject* Pump(const char* uid = "0") {
        HostObject* pump = app.Doc().CreateParametric("QV_Pump");
        Set(pump, "UID", uid);
        return pump;
    }

    // Writes the field without resetting the object, so the regenerations count seen later comes
    // from the function under test alone.
    void Set(HostObject* object, const char* parameter, const char* value) {
        HostObject* record = Standin::Document::ParametricRecord(object);
        app.Doc().SetFieldValue(record, Standin::Document::FieldIndex(record, parameter), value);
    }

    // A field that cannot be read gives the same "" as an empty one, so a comparison with ""
    // cannot tell the two apart.
    static std::string Get(HostObject* object, const char* parameter) {
        const HostObject* record = Standin::Document::ParametricRecord(object);
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, parameter))
            .value_or("")
            .GetStdString();
    }
};

// The entries of others become the UIDs of pumps made first, and own is the UID the numbered pump
// holds before the call.
struct NumberingCase {
    const char* what;
    std::vector<const char*> others;
    const char* own;
    const char* expected;
};

// Numbers are searched upwards from 1 among the other pumps. With 1, 2 and 4 held the answer is 3;
// with 2, 900 and 2147483647 held it is 1, so large values must not push the result up. Repeated
// values count once, and texts beyond the 32-bit range, such as 2147483648, must not disturb the
// search.
TEST_F(UtilityParametersTest, GiveUniqueNumberTakesTheSmallestFreeNumber) {
    const NumberingCase cases[] = {
        {"a gap", {"1", "2", "4"}, "0", "3"},
        {"only values of 0 or below", {"0", "-3"}, "0", "1"},
        {"the object's own value is ignored", {"1", "2"}, "2", "3"},
        {"no other objects", {}, "7", "1"},
        {"every number up to the count taken", {"3", "1", "2"}, "0", "4"},
        {"numbers far above the count", {"2", "900", "2147483647"}, "0", "1"},
        {"a number taken twice", {"1", "1", "2"}, "0", "3"},
        {"numbers repeated and past the range of whole numbers",
         {"3", "1", "1", "2", "3", "2147483648", "99999999999"},
         "0",
         "4"},
    };
    // Reloading this snapshot before each case removes the pumps of the case before, whose numbers
    // would otherwise count as taken.
    const auto empty = app.Doc().Save();
    for (const NumberingCase& c : cases) {
        SCOPED_TRACE(c.what);
        app.Doc().Load(empty);
        for (const char* other : c.others)
            Pump(other);
        app.Doc().CreateParametric("QV_Other"); // another type with the same parameter does not count
        HostObject* object = Pump(c.own);
        EXPECT_TRUE(Utility::GiveUniqueNumber(object, "UID", false));
        EXPECT_EQ(Get(object, "UID"), c.expected);
        // With false as the last argument the number is written but the object is not reset.
        EXPECT_EQ(object->regenerations, 0);
    }
}

TEST_F(UtilityParametersTest, GiveUniqueNumberResetsOnRequest) {
    HostObject* object = Pump();
    EXPECT_TRUE(Utility::GiveUniqueNumber(object, "uid", true)) << "parameter names ignore letter case";
    EXPECT_EQ(Get(object, "UID"), "1");
    EXPECT_EQ(object->regenerations, 1);
}

// New pumps numbered one after another while the user deletes, undoes, pastes and reopens the drawing: each
// takes the smallest number no other pump holds, as a walk of every pump finds it, and no two pumps numbered
// since the last paste share one.
TEST_F(UtilityParametersTest, NumbersStayUniqueAfterUndoPasteAndReopen) {
    Standin::HostSDK& sdk = app.SDK();
    // Works out the expected number independently: it collects the UIDs of all pumps but the given
    // one and counts up from 1 to the first gap, so 1, 3, 4 and 5 give 2. A UID of 0 does no harm
    // because counting starts at 1, but std::stoi throws on text that is no number, so each pump
    // needs a numeric UID.
    const auto walked = [&](HostObject* except) {
        std::set<int32_t> held;
        for (HostObject* other : app.Doc().Traverse(TraversalOptions::AllDrawing))
            if (other != except && other->universalName == "QV_Pump")
                held.insert(std::stoi(Get(other, "UID")));
        int32_t number = 1;
        while (held.contains(number))
            ++number;
        return std::to_string(number);
    };
    // The expected number is computed before the call, while the new pump still holds 0, and that
    // pump is left out of the walk.
    const auto numbered = [&] {
        HostObject* pump = Pump();
        const std::string expected = walked(pump);
        EXPECT_TRUE(Utility::GiveUniqueNumber(pump, "UID", false));
        EXPECT_EQ(Get(pump, "UID"), expected);
        return pump;
    };
    // Wraps a change in one named undo event, so that a single UndoLastEvent takes it back. The
    // event must be opened before the change and named before it is closed.
    const auto inEvent = [&](const char* name, const std::function<void()>& change) {
        sdk.SupportUndoAndRemove();
        change();
        sdk.NameUndoEvent(name);
        sdk.EndUndoEvent();
    };
    std::vector<HostObject*> pumps;
    for (int k = 0; k < 5; ++k)
        pumps.push_back(numbered());
    EXPECT_EQ(Get(pumps.back(), "UID"), "5");

    inEvent("Delete", [&] { sdk.DeleteObject(pumps[1]); });
    HostObject* after = numbered();
    EXPECT_EQ(Get(after, "UID"), "2") << "the number the deleted pump left";
    // This pump holds 2, the number that the undo gives back to pumps[1]. It has to go first, or
    // two pumps would hold 2 and the next free number would no longer show that the restored pump
    // is counted.
    sdk.DeleteObject(after);
    ASSERT_TRUE(app.Doc().UndoLastEvent());
    EXPECT_EQ(Get(numbered(), "UID"), "6") << "the deleted pump is back with its number";

    // The copy starts with the 3 of pumps[2]. Its own value is ignored but the original's counts,
    // and as 1 to 6 are all held, it gets 7.
    HostObject* copy = static_cast<HostObject*>(sdk.DuplicateObject(pumps[2]));
    EXPECT_TRUE(Utility::GiveUniqueNumber(copy, "UID", false));
    EXPECT_EQ(Get(copy, "UID"), "7") << "the copy shares none with its original";

    // The handles collected above are not used past this point, since the drawing's content is
    // loaded anew.
    app.Doc().Load(app.Doc().Save());
    EXPECT_EQ(Get(numbered(), "UID"), "8") << "the drawing reopened";
}

// Indexes start at 0, so the default Oval is 2. A text outside the list gives 0, the same answer
// as Round; only -1 tells a caller that there is no list to choose from.
TEST_F(UtilityParametersTest, ChoiceIndexOfTheCurrentValue) {
    HostObject* object = Pump();
    EXPECT_EQ(Utility::GetParamChoiceIndex(object, "Shape"), 2);
    Set(object, "Shape", "Round");
    EXPECT_EQ(Utility::GetParamChoiceIndex(object, "Shape"), 0);
    Set(object, "Shape", "Triangular");
    EXPECT_EQ(Utility::GetParamChoiceIndex(object, "Shape"), 0) << "a value that is no choice gives 0";
    EXPECT_EQ(Utility::GetParamChoiceIndex(object, "Note"), -1) << "no choices";
}

// Each choice has two texts, taken from the two lists of the definition: index 1 gives Rectangular
// from the first and Eckig from the second. Valid indexes here are 0 to 2, and both 3 and -1 give
// an empty text.
TEST_F(UtilityParametersTest, ChoiceTextsByIndex) {
    HostObject* object = Pump();
    EXPECT_EQ(Utility::GetParamChoiceString(object, "Shape", 1), "Rectangular");
    EXPECT_EQ(Utility::GetParamUniversalChoiceString(object, "Shape", 1), "Eckig");
    EXPECT_EQ(Utility::GetParamChoiceString(object, "Shape", 3), "");
    EXPECT_EQ(Utility::GetParamChoiceString(object, "Shape", -1), "");
    EXPECT_EQ(Utility::GetParamUniversalChoiceString(object, "Note", 0), "");
}

TEST_F(UtilityParametersTest, BadInputAnswersEmptyAndChangesNothing) {
    // A lone pump would be renumbered from 5 to 1, so any numbering that went through by mistake
    // would show in the saved drawing.
    HostObject* pump = Pump("5");
    HostObject* line = app.Doc().CreateObject(ObjectKinds::Line);
    const auto before = app.Doc().Save();

    EXPECT_FALSE(Utility::GiveUniqueNumber(pump, "Missing", true));
    EXPECT_FALSE(Utility::GiveUniqueNumber(line, "UID", true));
    EXPECT_FALSE(Utility::GiveUniqueNumber(nullptr, "UID", true));
    EXPECT_EQ(Utility::GetParamChoiceIndex(pump, "Missing"), -1);
    EXPECT_EQ(Utility::GetParamChoiceIndex(line, "Shape"), -1);
    EXPECT_EQ(Utility::GetParamChoiceIndex(nullptr, "Shape"), -1);
    EXPECT_EQ(Utility::GetParamChoiceString(pump, "Missing", 0), "");
    EXPECT_EQ(Utility::GetParamChoiceString(line, "Shape", 0), "");
    EXPECT_EQ(Utility::GetParamUniversalChoiceString(nullptr, "Shape", 0), "");

    EXPECT_EQ(app.Doc().Save(), before);
    EXPECT_EQ(pump->regenerations, 0);
}

struct PrecisionCase {
    double value;
    unsigned decimals;
    double expected;
};

// Values are cut towards minus infinity, not towards zero: 2.78 to one decimal gives 2.7, but
// -1.005 to two gives -1.01. A bare floor is not enough, because 4.35 * 100 is slightly below 435
// in binary and would give 4.34. The allowance for this must stay small, as 4349.999 still has to
// become 4349.
TEST(SetPrecision, CutsDownToTheDecimals) {
    const PrecisionCase cases[] = {
        {3.14159, 2, 3.14}, {-1.005, 2, -1.01}, {2.78, 1, 2.7},    {2.78, 0, 2.0},
        {-2.78, 0, -3.0},   {12.5, 3, 12.5},    {1.239, 2, 1.23},  {-1.231, 2, -1.24},
        {4.35, 2, 4.35},    {0.29, 2, 0.29},    {-0.29, 2, -0.29}, {4349.999, 0, 4349.0},
    };
    for (const PrecisionCase& c : cases) {
        // SetPrecision changes its argument in place, so it gets a copy of the constant case.
        double value = c.value;
        Utility::SetPrecision(value, c.decimals);
        EXPECT_DOUBLE_EQ(value, c.expected) << c.value << " to " << c.decimals << " decimals";
    }
}

} // namespace
