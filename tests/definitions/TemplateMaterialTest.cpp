// Template materials: a size list kept on a document object as tagged data, through saving and loading
// the drawing.

#include "definitions/TemplateMaterial.h"
#include "MaterialExpectations.h"
#include "host/VWDataSerializerSimple.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

namespace {

using ::testing::IsEmpty;

// Each test starts with a new group object named "Template", so sizes can be written to it and
// read back through the pointer or, after a load, by name.
class TemplateMaterialTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        object = app.Doc().CreateObject(ObjectKinds::Group);
        app.Doc().SetName(object, "Template");
    }

    // The second size sets no article and no maximum length, and each of the three flags is set to
    // false in just one of the two sizes. A value carried over from one size to the other
    // therefore shows up in the comparison.
    static std::vector<sMEPSize> Sizes() {
        sMEPSize small;
        small.article = "CU-15";
        small.nominal = "15";
        small.outer = 15;
        small.inner = 13;
        small.thickness = 1;
        small.maxLength = 5000;
        small.useAsHeight = false;
        sMEPSize large;
        large.nominal = "108";
        large.outer = 108;
        large.inner = 103;
        large.thickness = 2.5;
        large.useForSizing = false;
        large.useInLists = false;
        return {small, large};
    }

    HostObject* object = nullptr;
};

TEST_F(TemplateMaterialTest, SizesComeBackFromTheObject) {
    cTemplateMaterial::Set(object, Sizes());
    ExpectSameSizes(cTemplateMaterial::Get(object), Sizes());
}

TEST_F(TemplateMaterialTest, SizesSurviveSavingAndLoadingTheDrawing) {
    cTemplateMaterial::Set(object, Sizes());
    const nlohmann::json saved = app.Doc().Save();
    app.Doc().Load(saved);
    // The pointer from SetUp was taken before the load, so the object is looked up again by the
    // name it was given there.
    HostObject* loaded = app.Doc().Find("Template");
    ASSERT_NE(loaded, nullptr);
    ExpectSameSizes(cTemplateMaterial::Get(loaded), Sizes());
}

TEST_F(TemplateMaterialTest, SettingFewerSizesLeavesNoneOfTheOldOnes) {
    cTemplateMaterial::Set(object, Sizes());
    // The list shrinks from two sizes to one and then to none. If Set only overwrote the leading
    // entries, the old second size would still be read here.
    cTemplateMaterial::Set(object, {Sizes()[1]});
    ExpectSameSizes(cTemplateMaterial::Get(object), {Sizes()[1]});
    cTemplateMaterial::Set(object, {});
    EXPECT_THAT(cTemplateMaterial::Get(object), IsEmpty());
}

TEST_F(TemplateMaterialTest, ReadingStopsAtTheFirstSizeThatCannotBeReadWhole) {
    // The third size is a readable copy of the first. Reading must end at the damaged second one,
    // not skip it, so the expected list holds one size and not two.
    std::vector<sMEPSize> three = Sizes();
    three.push_back(Sizes()[0]);
    cTemplateMaterial::Set(object, three);
    // The second size's maximum length becomes a text, so it no longer reads as a number.
    VWFC::Tools::VWDataSerializerSimple data(object, MakeOSType("QVMS"));
    data.SetValueTXString(VWFC::Tools::GroupID(1u), 0xFFFF0005, "long");
    data.Save();
    ExpectSameSizes(cTemplateMaterial::Get(object), {three[0]});
}

TEST_F(TemplateMaterialTest, ANullObjectHasNoSizes) {
    EXPECT_THAT(cTemplateMaterial::Get(nullptr), IsEmpty());
}

} // namespace
