// Text alignment taken from parameters, and the minimum text size.

#include "services/UtilityText.h"
#include "support/HostFixture.h"

namespace {

class UtilityTextTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // VAlign holds the text "5 rows", so the 5 expected below shows that the integer is taken
        // from the start of the value and the rest is ignored.
        app.Doc().DefineParametricType(
            {"QV_Label", "Label", {{"HAlign", 4, "3", {}, {}, "H"}, {"VAlign", 4, "5 rows", {}, {}, "V"}}});
        label = app.Doc().CreateParametric("QV_Label");
        text = app.Doc().CreateObject(ObjectKinds::Text);
    }

    double Size() {
        TVariableBlock block;
        // The size starts at -1, which no test expects, so a variable that cannot be read does not
        // pass for a font size.
        double size = -1;
        app.Doc().GetObjectVariable(text, 17, block);
        block.GetReal(size);
        return size;
    }

    HostObject* label = nullptr;
    HostObject* text = nullptr;
};

TEST_F(UtilityTextTest, AlignmentFromTheIntegerValuesOfTheParameters) {
    Utility::AlignTextFromParameters(label, text, "HAlign", "VAlign");
    EXPECT_EQ(text->textJustification, 3);
    EXPECT_EQ(text->textVerticalAlignment, 5);
}

TEST_F(UtilityTextTest, AMissingParameterLeavesItsAlignment) {
    const int16_t vertical = text->textVerticalAlignment;
    Utility::AlignTextFromParameters(label, text, "HAlign", "Missing");
    EXPECT_EQ(text->textJustification, 3);
    EXPECT_EQ(text->textVerticalAlignment, vertical);

    // From here on the horizontal value is the 3 set above. A line, which has no such parameters,
    // and a missing text object must both leave everything as it is.
    const int16_t horizontal = text->textJustification;
    Utility::AlignTextFromParameters(app.Doc().CreateObject(ObjectKinds::Line), text, "HAlign", "VAlign");
    Utility::AlignTextFromParameters(label, nullptr, "HAlign", "VAlign");
    EXPECT_EQ(text->textJustification, horizontal);
    EXPECT_EQ(text->textVerticalAlignment, vertical);
}

TEST_F(UtilityTextTest, MinimumFontSize) {
    // A size below the limit of 8 becomes 10, the last argument, and not 8 itself: 6 gives 10. The
    // limit counts as large enough, so 8 stays 8, and 12 is untouched.
    const std::pair<double, double> cases[] = {{6, 10}, {8, 8}, {12, 12}};
    for (const auto& [size, expected] : cases) {
        app.Doc().SetObjectVariable(text, 17, TVariableBlock(size));
        Utility::SetMinimumFontSize(text, 8, 10);
        EXPECT_EQ(Size(), expected) << size;
    }
}

} // namespace
