// The tagged object's side: where a tag hangs, which provider describes the object, the association that
// ties a tag to it, and the document defaults of new tags.

#include "TagLabelFixture.h"
#include "annotation/CDocumentTagLabelFormat.h"
#include "annotation/CObjTagLabelAssoc.h"
#include "frame/CShapePaneWidgetAttachTag.h"
#include "host/HostRequests.h"
#include "host/VWRecordFormatObj.h"

namespace {

using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWRecordFormatObj;
using Zerazuzuro::Data::CDocumentTagLabelFormat;
using Zerazuzuro::Data::CObjTagLabelAssoc;

// The tests set up objects through the host's sdk, pass them to CObjTagLabelAssoc or
// CDocumentTagLabelFormat, and check either the answer or what the host then holds.
// CDocumentTagLabelFormat finds its record format by name, a fixed prefix followed by the type's
// name, so the tests that touch a format use different type names. The last test runs the whole
// path from the shape pane's attach command: it expects a defaults format, a tag object and an
// association that leads from the pipe to the tag.
class TagLabelAssocTest : public TagLabelFixture {};

TEST_F(TagLabelAssocTest, ReferenceLocationsByKindOfObject) {
    // The middle of this line is (60, 20), so x alone tells a tag hung at the start from one hung
    // at the middle.
    const MCObjectHandle line = sdk.CreateLine({10, 20}, {110, 20});
    const MCObjectHandle box = sdk.CreateRectangle({0, 0}, {40, 30});
    // The height 50 and the last argument 30 must leave no trace in the result, which is the plain
    // 2D point (300, 400).
    const MCObjectHandle stake = sdk.CreateCustomObject("Stake Object", {300, 400, 50}, 30);
    const MCObjectHandle empty = sdk.CreateGroup();
    struct Case {
        const char* what;
        MCObjectHandle object;
        double x;
        double y;
    };
    const Case cases[] = {
        {"a line hangs at its start, not its middle", line, 10, 20},
        {"a rectangle at the centre of its box", box, 20, 15},
        {"a parametric object at its insertion point", stake, 300, 400},
        {"an object without a box at the origin", empty, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The association is made from the object alone, so no tag has to exist before the
        // reference location can be asked for.
        const VWFC::Math::VWPoint2D location = CObjTagLabelAssoc(c.object).GetRefLocation();
        EXPECT_DOUBLE_EQ(location.x, c.x);
        EXPECT_DOUBLE_EQ(location.y, c.y);
    }
}

TEST_F(TagLabelAssocTest, AnObjectWhoseExtensionOffersNoProviderGetsTheFallback) {
    // Both fields have style 3 and hold a plain number, so the different answers below come from
    // the field's name and not from its style.
    const MCObjectHandle object = CreateOfType("QV_HostLike", {
                                                                  {"Flow", 3, "12.5", {}, {}, "Flow"},
                                                                  {"Width", 3, "80", {}, {}, "Width"},
                                                              });
    // The number 531 is what ties this test-made type to the host's tables. It has to be set
    // before the provider is asked, as Flow is held back because of it while Width still answers
    // 80.
    ASSERT_TRUE(sdk.SetObjectVariable(object, kObjectVariable_ParametricInternalNumber,
                                      TVariableBlock(int16_t{531})));
    // Kept in a named local because the provider pointer is used to the end of the test without a
    // reference of the test's own.
    CObjTagLabelAssoc association(object);
    Zerazuzuro::Data::IProviderTagLabel* provider = association.GetProvider();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(association.GetProvider(), provider) << "found once";
    EXPECT_EQ(provider->GetSubType(), "QV_HostLike");
    EXPECT_EQ(provider->GetParamValue("Flow", true), "") << "a number the host's own tables convert";
    EXPECT_EQ(provider->GetParamValue("Width", true), "80");
}

TEST_F(TagLabelAssocTest, OnlyParametricObjectsHaveAProvider) {
    // The handle is valid but belongs to a line. The fallback of the test above must not step in
    // here, so the answer is null.
    CObjTagLabelAssoc association(sdk.CreateLine({0, 0}, {1, 0}));
    EXPECT_FALSE(association.IsValid());
    EXPECT_EQ(association.GetProvider(), nullptr);
}

TEST_F(TagLabelAssocTest, TheAssociationLetsTheObjectResetTheTag) {
    const MCObjectHandle object = sdk.CreateCustomObject("Stake Object", {}, 0);
    const MCObjectHandle tag = sdk.CreateCustomObject("Tag Label", {}, 0);
    // The object comes first and the tag second: the association is then listed on the object,
    // with the tag as its other end.
    CObjTagLabelAssoc::AddAssociation(object, tag);
    ASSERT_EQ(sdk.GetNumAssociations(object), 1);
    int16_t kind = 0;
    MCObjectHandle other = nullptr;
    ASSERT_TRUE(sdk.GetAssociation(object, 0, kind, other));
    EXPECT_EQ(kind, kAssociationKind_Reset);
    EXPECT_EQ(other, tag);
    // Removal takes the same pair in the same order, and the object's count goes from 1 back to 0.
    CObjTagLabelAssoc::RemoveAssociation(object, tag);
    EXPECT_EQ(sdk.GetNumAssociations(object), 0);
}

TEST_F(TagLabelAssocTest, AnExistingDefaultsFormatIsUsedAsItIs) {
    // Made before the defaults class is used, under the very name it looks up for the type QV_Own.
    // With a single field it differs clearly from the fifteen fields of a format that the class
    // makes itself.
    VWRecordFormatObj own("__NNA_Document_TagLabel_FormatQV_Own", VWRecordFormatObj::kPlainFormat);
    own.AddParamString("SymbolName", "Mine", false);
    const CDocumentTagLabelFormat format("QV_Own");
    EXPECT_EQ(format.GetFormat(), own.GetThisObject());
    EXPECT_EQ(VWRecordFormatObj(format.GetFormat()).GetParamCount(), 1) << "no field is added";
    EXPECT_EQ(format.GetSymbolName(), "Mine");
}

TEST_F(TagLabelAssocTest, CopyingTheDefaultsFillsEveryParameterByName) {
    // No format exists for QV_Copy yet, so this makes one, and its Leader Type field can be
    // changed on the next line.
    CDocumentTagLabelFormat format("QV_Copy");
    VWRecordFormatObj(format.GetFormat()).SetParamString("Leader Type", "Bezier");
    // Leader Type starts as Line and must become Bezier. Extra has no counterpart in the format,
    // yet it is written too: the copy goes through the target's parameters, not the format's
    // fields, so "keep?" must not survive.
    const MCObjectHandle target =
        CreateOfType("QV_CopyTarget", {
                                          {"Leader Type", 4, "Line", {}, {}, "Leader"},
                                          {"Extra", 4, "keep?", {}, {}, "Extra"},
                                      });
    VWParametricObj parametric(target);
    format.CopyParametersTo(parametric);
    EXPECT_EQ(parametric.GetParamString("Leader Type"), "Bezier");
    EXPECT_EQ(parametric.GetParamString("Extra"), "") << "no field of that name";
}

// A new metric document: the first tag attached to a pipe makes the pipe type's defaults format.
TEST_F(TagLabelAssocTest, TheFirstTagOfATypeMakesItsDefaultsAndHangsAtTheInsertionPoint) {
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegment, {{1000, 2000, 0}, {5000, 2000, 0}});
    ASSERT_NE(pipe, nullptr);
    // Read before the tag is attached, so the tag's position is compared with where the pipe stood
    // at that moment.
    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(pipe, matrix));
    VWFC::PluginSupport::CShapePaneWidgetAttachTag("Attach Tag").AttachTag(pipe);

    const MCObjectHandle formatHandle = sdk.GetNamedObject("__NNA_Document_TagLabel_FormatQV_PipeComponent");
    ASSERT_NE(formatHandle, nullptr);
    const VWRecordFormatObj format(formatHandle);
    // The defaults live in a plain record format that the user does not see in the document.
    EXPECT_FALSE(format.GetFormatVisibility());
    EXPECT_FALSE(format.IsParametric());
    struct Field {
        const char* name;
        EFieldStyle style;
        const char* value;
    };
    // The order of the rows is part of the check, since fields are read by index. Moving, adding
    // or dropping a field in the class needs the same change here.
    const Field fields[] = {
        {"Horizontal Position", 4, "Auto"},
        {"Leader Type", 4, "Line"},
        {"Custom Leader Length", 2, "False"},
        {"Leader Length", 3, "0"},
        {"Leader Radius", 3, "0"},
        {"AssociationOffX", 7, "0"},
        {"AssociationOffY", 7, "0"},
        {"BezierLenFactor1", 3, "-1"},
        {"BezierLenFactor2", 3, "-1"},
        {"BezierOffset1", 7, "0"},
        {"BezierOffset2", 7, "0"},
        {"ShoulderOffX", 7, "0"},
        {"ShoulderOffY", 7, "0"},
        {"IsForUpdate", 2, "True"},
        {"SymbolName", 4, ""},
    };
    ASSERT_EQ(format.GetParamCount(), int16_t(std::size(fields)));
    for (int16_t index = 0; index < int16_t(std::size(fields)); ++index) {
        SCOPED_TRACE(fields[index].name);
        EXPECT_EQ(format.GetParamName(index), fields[index].name);
        EXPECT_EQ(format.GetParamStyle(index), fields[index].style);
        // Letter case is ignored, so a host that writes a boolean as FALSE still matches "False".
        EXPECT_TRUE(format.GetParamString(index).EqualNoCase(fields[index].value))
            << format.GetParamString(index).GetStdString();
    }

    int16_t kind = 0;
    MCObjectHandle tag = nullptr;
    // Exactly one association is required, and the tag is reached only through it, which shows
    // that attaching linked the two.
    ASSERT_EQ(sdk.GetNumAssociations(pipe), 1);
    ASSERT_TRUE(sdk.GetAssociation(pipe, 0, kind, tag));
    EXPECT_EQ(sdk.GetParametricName(tag), "Tag Label");
    TransformMatrix tagMatrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(tag, tagMatrix));
    // Only x and y are compared; the tag's height is left open.
    EXPECT_DOUBLE_EQ(tagMatrix.offset.x, matrix.offset.x);
    EXPECT_DOUBLE_EQ(tagMatrix.offset.y, matrix.offset.y);
}

} // namespace
