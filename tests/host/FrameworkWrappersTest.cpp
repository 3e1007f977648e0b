// The framework's object wrappers over the stand-in document: parameters of plug-in objects, record formats
// and their field defaults, records, string-table paths and identifiers.

#include "host/CGenericParamProvider.h"
#include "host/TXResStr.h"
#include "host/UUID.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "host/VWRecordObj.h"
#include "support/HostFixture.h"

namespace {

using namespace VWFC::VWObjects;
using VWFC::Tools::CGenericParamProvider;

// Defines a plug-in type with four parameters and places one object of it for each test.
// GoogleTest builds a new fixture per test, so a test may change the pump's parameters or attach
// records without another test seeing it.
class FrameworkWrappersTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The order here sets the parameter indexes that tests rely on: Width is 0 and Count is 1.
        // Shape carries two lists, the choices as stored and the localized ones, which differ in
        // "Round" and "Rund" so that a mix-up shows.
        app.Doc().DefineParametricType(
            {"QV_Pump",
             "Pump",
             {{"Width", 7, "100", {}, {}, "Width"},
              {"Count", 1, "3", {}, {}, "Count"},
              {"Visible", 2, "True", {}, {}, "Visible"},
              {"Shape", 8, "Round", {"Round", "Oval"}, {"Rund", "Oval"}, "Shape"}}});
        pump = app.Doc().CreateParametric("QV_Pump");
    }

    // Null until SetUp has run. The document creates the object, and the fixture only points to it
    // and never deletes it.
    HostObject* pump = nullptr;
};

TEST_F(FrameworkWrappersTest, ObjectWrapper) {
    VWObject object(app.Doc().CreateObject(ObjectKinds::Locus));
    EXPECT_EQ(object.GetType(), ObjectKinds::Locus);
    EXPECT_TRUE(object.SetObjectName("Marker"));
    EXPECT_EQ(object.GetObjectName(), "Marker");
    // The locus already holds "Marker", so the pump is refused the name.
    EXPECT_FALSE(VWObject(pump).SetObjectName("Marker")) << "names are unique";

    const InternalIndex pipes = app.Doc().Classes().Add("Pipes").value();
    EXPECT_TRUE(object.SetObjectClass(pipes));
    EXPECT_EQ(object.GetObjectClass(), pipes);

    object.SetSelected(true);
    EXPECT_TRUE(object.IsSelected());

    // A quarter turn about z with three different offsets. The transposed rotation is another
    // matrix, so swapped rows and columns or mixed-up offsets would fail the comparison.
    const TransformMatrix moved{{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}}, {5, 6, 7}};
    EXPECT_TRUE(object.SetObjectMatrix(moved));
    TransformMatrix read;
    EXPECT_TRUE(object.GetObjectMatrix(read));
    EXPECT_EQ(read, moved);

    // The format alone is not enough: the lookup by its name finds nothing until a record of it is
    // attached to this object.
    VWRecordFormatObj tag("Tag", VWRecordFormatObj::kPlainFormat);
    EXPECT_EQ(object.FindRecordObject("Tag"), nullptr);
    MCObjectHandle record = app.Doc().AttachRecord(object, tag);
    EXPECT_EQ(object.FindRecordObject("Tag"), record);

    // Deleting also clears the wrapper's own handle, and the document no longer finds the object
    // by its name.
    object.DeleteObject();
    EXPECT_EQ(object.GetThisObject(), nullptr);
    EXPECT_EQ(app.Doc().Find("Marker"), nullptr);
}

// Getters on a null handle give zero, empty text or null, and setters give false.
TEST_F(FrameworkWrappersTest, ANullObjectWrapperAnswersEmpty) {
    VWObject object(nullptr);
    TransformMatrix matrix;
    EXPECT_EQ(object.GetType(), 0);
    EXPECT_EQ(object.GetObjectName(), "");
    EXPECT_FALSE(object.SetObjectName("x"));
    EXPECT_FALSE(object.IsSelected());
    EXPECT_FALSE(object.GetObjectMatrix(matrix));
    EXPECT_EQ(object.FindRecordObject("Tag"), nullptr);
    // These two return nothing to check; the test is that they can be called on a null handle. The
    // last lookup shows that the refused name "x" reached no object.
    object.ResetObject();
    object.DeleteObject();
    EXPECT_EQ(app.Doc().Find("x"), nullptr);
}

TEST_F(FrameworkWrappersTest, ParametersByNameOrIndex) {
    VWParametricObj object(pump);
    EXPECT_EQ(object.GetParametricName(), "QV_Pump");
    EXPECT_EQ(object.GetParamCount(), 4);
    EXPECT_EQ(object.GetParamIndex("count"), 1) << "letter case ignored";
    EXPECT_EQ(object.GetParamIndex("Missing"), -1);
    EXPECT_EQ(object.GetParamReal("Width"), 100.0);
    // The int16_t argument selects the overload that takes an index instead of a name; index 1 is
    // Count, whose default text "3" reads as 3.
    EXPECT_EQ(object.GetParamLong(int16_t{1}), 3);
    EXPECT_TRUE(object.GetParamBool("Visible"));
    EXPECT_EQ(object.GetParamChoices("Shape"), TXStringArray({"Round", "Oval"}));
    EXPECT_EQ(object.GetParamLocalizedChoices("Shape"), TXStringArray({"Rund", "Oval"}));

    // Values set by type are read back as text as well: 12.25 is stored as "12.25", without
    // padding zeros.
    EXPECT_TRUE(object.SetParamReal("Width", 12.25));
    EXPECT_TRUE(object.SetParamBool("Visible", false));
    EXPECT_TRUE(object.SetParamLong("Count", -4));
    EXPECT_EQ(object.GetParamString("Width"), "12.25");
    EXPECT_FALSE(object.GetParamBool("Visible"));
    EXPECT_EQ(object.GetParamLong("Count"), -4);
    // An unknown name is refused and not added as a new parameter.
    EXPECT_FALSE(object.SetParamString("Missing", "x"));
}

// A line can be wrapped too, but then it has no parameters: the count is 0, reads are empty and
// writes are refused.
TEST_F(FrameworkWrappersTest, OtherObjectsHaveNoParameters) {
    HostObject* line = app.Doc().CreateObject(ObjectKinds::Line);
    VWParametricObj object(line);
    EXPECT_FALSE(VWParametricObj::IsParametricObject(line));
    EXPECT_TRUE(VWParametricObj::IsParametricObject(pump, "QV_Pump"));
    EXPECT_FALSE(VWParametricObj::IsParametricObject(pump, "QV_Valve"));
    EXPECT_FALSE(object.HasParams());
    EXPECT_EQ(object.GetParamCount(), 0);
    EXPECT_EQ(object.GetParamString("Width"), "");
    EXPECT_FALSE(object.SetParamString("Width", "1"));
}

TEST_F(FrameworkWrappersTest, BooleanTexts) {
    VWParametricObj object(pump);
    // The word "true" in either letter case shown and numbers other than zero read as true, so
    // "-2.5" is true. Empty text and other words read as false, even "yes".
    const std::pair<const char*, bool> texts[] = {{"TRUE", true}, {"true", true},   {"1", true},
                                                  {"-2.5", true}, {"False", false}, {"0", false},
                                                  {"", false},    {"yes", false}};
    for (const auto& [text, expected] : texts) {
        object.SetParamString("Visible", text);
        EXPECT_EQ(object.GetParamBool("Visible"), expected) << text;
    }
}

TEST_F(FrameworkWrappersTest, RecordFormatsAndRecords) {
    VWRecordFormatObj created("Tag", VWRecordFormatObj::kPlainFormat);
    ASSERT_NE(created.GetThisObject(), nullptr);
    // Adding a field returns its index, so the first gives 0 and the second 1.
    EXPECT_EQ(created.AddParamString("Zone", "North", true), 0);
    EXPECT_EQ(created.AddParamLong("Level", 2, true), 1);
    EXPECT_TRUE(created.SetFormatVisibility(false));
    EXPECT_FALSE(created.GetFormatVisibility());
    EXPECT_FALSE(created.IsParametric());

    // Given kPlainFormat the constructor creates a format and ends up null if the name is taken;
    // given the name alone it opens the existing one.
    EXPECT_EQ(VWRecordFormatObj("Tag", VWRecordFormatObj::kPlainFormat).GetThisObject(), nullptr)
        << "name taken";
    VWRecordFormatObj opened("Tag");
    EXPECT_EQ(opened.GetThisObject(), created.GetThisObject());
    EXPECT_TRUE(VWRecordFormatObj::IsRecordFormatObject(opened, "Tag"));
    EXPECT_EQ(opened.GetParamStyle("Level"), 1);
    // The default changes from 2 to 5 before a record is attached, so the 5 read from the record
    // below can only come from the changed format.
    EXPECT_TRUE(opened.SetParamLong("Level", 5));

    app.Doc().CreateSymbolDefinition("Symbol");
    EXPECT_EQ(VWRecordFormatObj("Symbol").GetThisObject(), nullptr) << "not a record format";

    // With false the constructor only looks for a record; with true it attaches one if there is
    // none. This check has to come before the one that attaches.
    VWRecordObj missing(pump, "Tag", false);
    EXPECT_EQ(missing.GetThisObject(), nullptr);
    VWRecordObj record(pump, "Tag", true);
    ASSERT_NE(record.GetThisObject(), nullptr);
    EXPECT_EQ(record.GetRecordFormat(), created.GetThisObject());
    EXPECT_EQ(record.GetParamLong("Level"), 5) << "a new record takes the format's defaults";
    EXPECT_EQ(VWRecordObj(pump, "Tag", true).GetThisObject(), record.GetThisObject()) << "no second record";
    EXPECT_EQ(VWRecordObj(pump, "Symbol", true).GetThisObject(), nullptr);
}

// "Width" exists both on the pump and in the record, with different texts, so each result tells
// which of the two was read.
TEST_F(FrameworkWrappersTest, GenericProviderReadsTheNamedRecord) {
    VWRecordFormatObj tag("Tag", VWRecordFormatObj::kPlainFormat);
    tag.AddParamString("Width", "from the record", true);
    // The wrapper is a temporary, but the record it attaches stays on the pump for the lookups
    // below.
    VWRecordObj(pump, "Tag", true);

    EXPECT_EQ(CGenericParamProvider(pump).GetParamString("Width"), "100");
    EXPECT_EQ(CGenericParamProvider(pump, "QV_Pump").GetParamString("Width"), "100");
    EXPECT_EQ(CGenericParamProvider(pump, "Tag").GetParamString("Width"), "from the record");
    // A record name that is not found gives no parameters; the provider does not fall back to the
    // pump's own.
    EXPECT_FALSE(CGenericParamProvider(pump, "Other").HasParams());
    EXPECT_FALSE(CGenericParamProvider(nullptr).HasParams());
}

TEST(TXResStrTest, TablePaths) {
    // A bare name gets both the folder and the ending, "10000 *" gets only the folder, and a path
    // that already has both stays as it is.
    EXPECT_EQ(TXResStr::TablePath("Global"), "Zeruzid/Strings/Global.vwstrings");
    EXPECT_EQ(TXResStr::TablePath("10000 *"), "Zeruzid/Strings/10000 *");
    EXPECT_EQ(TXResStr::TablePath("Vazavazerev/Strings/600 VanillaAlert.vwstrings"),
              "Vazavazerev/Strings/600 VanillaAlert.vwstrings");
}

TEST_F(FrameworkWrappersTest, MissingStringsAreEmptyAndReported) {
    EXPECT_EQ(TXResStr("Global", "No_Such_Key"), "");
    // The caller only sees an empty text, so the host's list is what tells a missing string from
    // one that is really empty.
    EXPECT_THAT(app.MissingStrings(), ::testing::SizeIs(1));
}

TEST_F(FrameworkWrappersTest, UUIDTextForms) {
    const VWFC::Tools::UUID first;
    const VWFC::Tools::UUID second;
    EXPECT_NE(first, second);
    const std::string braced = first.ToString(true).GetStdString();
    const std::string plain = first.ToString(false).GetStdString();
    EXPECT_EQ(braced, "{" + plain + "}");
    const auto parsed = VWIIDFromText(plain);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(VWIIDToText(*parsed, true), braced);
    // The first byte must be the highest of data1: for a text starting "12345678", data1 is
    // 0x12345678 and the shift leaves 0x12. Bytes copied in little-endian order would give 0x78
    // instead.
    EXPECT_EQ(parsed->data1 >> 24, first.GetBytes()[0]) << "the bytes in text order";
}

} // namespace
