// The base of the select-similar providers, answering the host from a provider's two lists: the sub-type
// text of styled and unstyled objects, and the record values handed to the host's context by field style.

#include "ShapePaneTestType.h"
#include "frame/QV_ISelectSimilarProvider.h"

#include <string>

namespace {

using namespace ShapePaneTesting;
using VazavaZerev::Extension::ISelectSimilarContext;
using VazavaZerev::Extension::QV_ISelectSimilarProvider;

// Answers the base provider's questions with two lists fixed at construction, so that the tests
// exercise the base class alone. The first list feeds the sub-type text through DefineSubType and
// GetSubType; the second names the record fields that ProcessObject hands to a context.
// RecordingContext stands at the receiving end and turns every value into one line of text, which
// the tests compare with the expected lines. Sub-types are asked of the fixture's plug-in object,
// while field values are read from a record or its format.
class ListedProvider : public QV_ISelectSimilarProvider {
public:
    ListedProvider(TXStringArray subTypeParameters, TXStringArray recordParameters)
        : fSubType(std::move(subTypeParameters)), fRecord(std::move(recordParameters)) {}
    TXStringArray GetSubTypeParameters() override { return fSubType; }
    TXStringArray GetRecordParameters() override { return fRecord; }

private:
    TXStringArray fSubType;
    TXStringArray fRecord;
};

// Every value the provider hands over, as "field kind style value".
class RecordingContext : public ISelectSimilarContext {
public:
    void AddLongValue(const TXString& field, int32_t value, EFieldStyle style) override {
        Add(field, "long", style, std::to_string(value));
    }
    void AddBooleanValue(const TXString& field, bool value, EFieldStyle style) override {
        Add(field, "boolean", style, value ? "true" : "false");
    }
    void AddRealValue(const TXString& field, double value, EFieldStyle style) override {
        // Reals are written with two decimals, so a field value of "1.5" is expected as "1.50".
        Add(field, "real", style, TXString::ToStringReal(value, 2).GetStdString());
    }
    void AddTextValue(const TXString& field, const TXString& value, EFieldStyle style) override {
        Add(field, "text", style, value.GetStdString());
    }
    std::vector<std::string> values;

private:
    void Add(const TXString& field, const char* kind, EFieldStyle style, const std::string& value) {
        // The style is written as its number, which lets a test see both which Add method was
        // called and which style was passed along.
        values.push_back(field.GetStdString() + " " + kind + " " + std::to_string(style) + " " + value);
    }
};

class SelectSimilarProvider : public ShapePaneFixture {
protected:
    void SetUp() override {
        ShapePaneFixture::SetUp();
        // The sub-type text contains parameter values, so two parameters of the fixture's object
        // get known ones before each test.
        const MCObjectHandle record = app.SDK().GetParametricRecord(object);
        app.SDK().SetFieldValue(record, app.SDK().GetFieldIndex(record, "Count"), "7");
        app.SDK().SetFieldValue(record, app.SDK().GetFieldIndex(record, "Note"), "Main duct");
    }
    // The sub-type contains the index of a parameter and not its name. Looking it up here keeps
    // the expected texts free of fixed field positions.
    std::string Index(const char* parameter) {
        return std::to_string(app.SDK().GetFieldIndex(app.SDK().GetParametricRecord(object), parameter));
    }
};

TEST_F(SelectSimilarProvider, AnUnstyledObjectsSubTypeJoinsIndexAndValueOfEachParameter) {
    // Each parameter adds "P", its field index and its value with nothing in between, in the order
    // of the list. Were the index of Count 2, its value 7 would give "P27". An empty list gives an
    // empty text, which still counts as an answer.
    struct Case {
        TXStringArray parameters;
        std::string subType;
    } const cases[] = {
        {{}, ""},
        {TXStringArray{"Count"}, "P" + Index("Count") + "7"},
        {TXStringArray{"Note", "Count"}, "P" + Index("Note") + "Main duct" + "P" + Index("Count") + "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subType);
        ListedProvider provider(c.parameters, {});
        TXString defined;
        EXPECT_EQ(provider.DefineSubType(object, defined), 0);
        EXPECT_EQ(defined.GetStdString(), c.subType);
        // The text starts filled to show that GetSubType replaces what it is given rather than
        // adding to it. DefineSubType is tried with an empty text only.
        TXString asked = "left from before";
        EXPECT_EQ(provider.GetSubType(object, asked), 0);
        EXPECT_EQ(asked.GetStdString(), c.subType);
    }
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

TEST_F(SelectSimilarProvider, AStyledObjectsSubTypeIsTheStylesName) {
    // Creating the style from the object also makes the object follow it. From then on the name
    // alone is the sub-type, and the listed parameter Count has no part in it.
    ASSERT_NE(app.Doc().CreatePluginStyle(object, "Supply air"), nullptr);
    ListedProvider provider(TXStringArray{"Count"}, {});
    TXString subType = "left from before";
    EXPECT_EQ(provider.GetSubType(object, subType), 0);
    EXPECT_EQ(subType.GetStdString(), "Supply air");
    subType.Clear();
    EXPECT_EQ(provider.DefineSubType(object, subType), 0);
    EXPECT_EQ(subType.GetStdString(), "Supply air");
}

TEST_F(SelectSimilarProvider, OnlyPlugInObjectsHaveASubType) {
    ListedProvider provider(TXStringArray{"Count"}, {});
    const MCObjectHandle line = app.SDK().CreateLine({0, 0}, {1, 0});
    // A null handle and a line are both turned down with 1. The text is shared by the two calls
    // and must still read "kept" after them, so a refusal leaves the caller's text alone.
    for (MCObjectHandle other : {MCObjectHandle{}, line}) {
        TXString subType = "kept";
        EXPECT_EQ(provider.GetSubType(other, subType), 1);
        EXPECT_EQ(provider.DefineSubType(other, subType), 1);
        EXPECT_EQ(subType.GetStdString(), "kept");
    }
}

TEST_F(SelectSimilarProvider, HandsTheContextEachFieldByItsStyle) {
    // The fields cover three ways of handing over a value: whole numbers and flags by their own
    // methods, styles 3, 7, 10, 11 and 20 to 22 as reals, and styles 4, 8, 9, 14, 18 and 19 as
    // text. Style 5 belongs to none of them.
    const MCObjectHandle format = app.SDK().CreateRecordFormat("Similar", 1);
    struct Field {
        const char* name;
        EFieldStyle style;
        const char* value;
        const char* handed; // empty when the field is skipped
    } const fields[] = {
        {"Long", 1, "12", "Long long 1 12"},
        {"Flag", 2, "True", "Flag boolean 2 true"},
        {"Real", 3, "1.5", "Real real 3 1.50"},
        {"Coordinate", 7, "250", "Coordinate real 7 250.00"},
        {"X", 10, "-3", "X real 10 -3.00"},
        {"Y", 11, "4", "Y real 11 4.00"},
        {"Angle", 20, "45", "Angle real 20 45.00"},
        {"Area", 21, "2.25", "Area real 21 2.25"},
        {"Volume", 22, "0.5", "Volume real 22 0.50"},
        {"Text", 4, "Riser", "Text text 4 Riser"},
        {"Choice", 8, "Round", "Choice text 8 Round"},
        {"Styled", 9, "Nine", "Styled text 9 Nine"},
        {"Static", 14, "Fixed", "Static text 14 Fixed"},
        {"Eighteen", 18, "Eighteen", "Eighteen text 18 Eighteen"},
        {"Nineteen", 19, "Nineteen", "Nineteen text 19 Nineteen"},
        {"Skipped", 5, "5", ""},
    };
    TXStringArray names;
    std::vector<std::string> expected;
    for (const Field& field : fields) {
        ASSERT_GE(app.SDK().AddField(format, field.name, field.style, field.value, false), 0) << field.name;
        names.Append(field.name);
        // A field without an expected line stays in the provider's list, so the test shows that
        // the provider skips it and not that it was never asked for.
        if (*field.handed)
            expected.push_back(field.handed);
    }
    // No field of the format has this name. It must add no value and must not turn the answer into
    // a failure.
    names.Append("Absent");
    // Nothing is written to the attached record, so it holds the format's default values. That is
    // why record and format can share one list of expected lines.
    const MCObjectHandle record = app.SDK().AttachRecord(app.SDK().CreateLine({0, 0}, {1, 0}), format);
    ASSERT_NE(record, nullptr);
    ListedProvider provider({}, names);

    for (MCObjectHandle recordOrFormat : {record, format}) {
        RecordingContext context;
        EXPECT_EQ(provider.ProcessObject(recordOrFormat, &context), 0);
        EXPECT_EQ(context.values, expected);
    }
}

TEST_F(SelectSimilarProvider, AnswersOneWhenThereIsNothingToProcess) {
    const MCObjectHandle format = app.SDK().CreateRecordFormat("Similar", 1);
    ASSERT_GE(app.SDK().AddField(format, "Long", 1, "12", false), 0);
    const MCObjectHandle record = app.SDK().AttachRecord(app.SDK().CreateLine({0, 0}, {1, 0}), format);
    const MCObjectHandle symbol = app.Doc().CreateSymbolDefinition("Symbol");
    ListedProvider listed({}, TXStringArray{"Long"});
    ListedProvider empty({}, {});
    // The answer hangs on the object and the list: it is 1 without a record or format, or with no
    // field names. A missing context does not change it, so a record alone still gives 0.
    struct Case {
        const char* what;
        QV_ISelectSimilarProvider& provider;
        MCObjectHandle object;
        bool withContext;
        VCOMError answer;
    } const cases[] = {
        {"a record", listed, record, true, 0},
        {"a record without context", listed, record, false, 0},
        {"no object", listed, nullptr, true, 1},
        {"a symbol definition", listed, symbol, true, 1},
        {"a plug-in object", listed, object, true, 1},
        {"an empty list", empty, record, true, 1},
        {"an empty list without context", empty, record, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingContext context;
        EXPECT_EQ(c.provider.ProcessObject(c.object, c.withContext ? &context : nullptr), c.answer);
        // The provider "listed" names one field, so a successful call with a context records
        // exactly one value. All other cases must record none.
        EXPECT_EQ(context.values.size(), c.answer == 0 && c.withContext ? 1u : 0u);
    }
}

// The sanitizer's leak check fails the test when the last release leaves the provider behind.
TEST(SelectSimilarProviderLifetime, TheLastReleaseDeletesTheProvider) {
    // The provider must come from new here, because the last Release deletes it. The count starts
    // at zero: two AddRef calls bring it to 2, and the releases return 1 and then 0. The other
    // tests keep their providers on the stack and so never release them.
    auto* provider = new ListedProvider({}, {});
    provider->AddRef();
    provider->AddRef();
    EXPECT_EQ(provider->Release(), 1u);
    EXPECT_EQ(provider->Release(), 0u);
}

} // namespace
