/*
 * Drives the host's icon object through its interface alone: load an image by resource path, ask
 * for its byte counts, then fetch the bytes into buffers of those counts. One load call is given
 * the size to show the image at, the other takes the image's own size, which can be read back
 * afterwards. A failed load leaves the icon without an image, and asking for its sizes is then
 * answered as not initialized.
 */
#include "host/UIIcon.h"
#include "host/VCOMImpl.h"
#include "support/HostFixture.h"

#include <cstring>
#include <string>

namespace {

using VazavaZerev::UI::IIcon;

class IconTest : public HostFixture {
protected:
    // The query fills a pointer to the base interface, so the cast to IIcon is needed, and an
    // instance of another type would come back as a null pointer. The check is an EXPECT because
    // an ASSERT returns without a value and would not compile in a function that returns one.
    VCOMPtr<IIcon> MakeIcon() {
        IVWUnknown* instance = nullptr;
        EXPECT_EQ(app.QueryInterface(VazavaZerev::UI::IID_Icon, &instance), kVCOMError_NoError);
        return VCOMPtr<IIcon>(dynamic_cast<IIcon*>(instance));
    }
};

TEST_F(IconTest, LoadsAPluginImageFoundWithoutLetterCase) {
    for (const char* name : {"Tools", "DuctingEngineering", "PipingEngineering", "ElectricalEngineering",
                             "Connectors", "Systems"}) {
        auto icon = MakeIcon();
        const std::string path = std::string("Zeruzid/images/ToolSetIcons/ToolSetIcon_") + name + ".png";
        ASSERT_EQ(icon->LoadFromResource(TXString(path), 26, 20), kVCOMError_NoError) << path;
        ASSERT_TRUE(icon->HasImage());
        // The sizes come first because GetImageData takes two bare pointers and no lengths: the
        // buffers must already hold that many bytes.
        size_t imageSize = 0, shownSize = 0;
        ASSERT_EQ(icon->GetImageDataSizes(imageSize, shownSize), kVCOMError_NoError);
        std::string image(imageSize, '\0'), shown(shownSize, '\0');
        ASSERT_EQ(icon->GetImageData(image.data(), shown.data()), kVCOMError_NoError);
        EXPECT_TRUE(image.starts_with("\x89PNG")) << path;
        // The image is 26 by 20 pixels (the header's width and height, big-endian).
        EXPECT_EQ(image.substr(16, 8), std::string("\0\0\0\x1A\0\0\0\x14", 8)) << path;
        // The shown size is two 32-bit numbers, low byte first: 0x1A is 26 and 0x14 is 20. The
        // explicit length of 8 keeps the zero bytes, at which a plain C string would end.
        EXPECT_EQ(shown, std::string("\x1A\0\0\0\x14\0\0\0", 8)) << path;
    }
}

TEST_F(IconTest, AMissingOrFaultyImageLeavesTheIconEmpty) {
    auto icon = MakeIcon();
    ASSERT_EQ(icon->LoadFromResource("Zeruzid/images/ToolSetIcons/ToolSetIcon_Tools.png", 26, 20),
              kVCOMError_NoError);
    // The same icon is used throughout, so the first failure must drop the image loaded above. The
    // paths stand for three causes: no such file, a file that is not an image, and a first folder
    // the host does not know.
    for (const char* path : {"Zeruzid/images/ToolSetIcons/Missing.png", "Zeruzid/Strings/Global.vwstrings",
                             "Other/images/ToolSetIcons/ToolSetIcon_Tools.png"}) {
        EXPECT_EQ(icon->LoadFromResource(path, 26, 20), kVCOMError_Failed) << path;
        EXPECT_FALSE(icon->HasImage()) << path;
        size_t imageSize = 0, shownSize = 0;
        EXPECT_EQ(icon->GetImageDataSizes(imageSize, shownSize), kVCOMError_NotInitialized);
    }
}

TEST_F(IconTest, TheHostsStoreyImagesLoadAtTheirOwnSize) {
    for (const char* name : {"MetricStory.png", "MetricStoryD.png"}) {
        auto icon = MakeIcon();
        const std::string path = std::string("Vazavazerev/Images/NavOrgWindow/StoryPreview/") + name;
        ASSERT_EQ(icon->LoadImageFromResource(TXString(path)), kVCOMError_NoError) << path;
        int32_t width = 0, height = 0;
        ASSERT_EQ(icon->GetImageSize(width, height), kVCOMError_NoError);
        EXPECT_EQ(width, 30) << path;
        EXPECT_EQ(height, 25) << path;
        size_t imageSize = 0, shownSize = 0;
        ASSERT_EQ(icon->GetImageDataSizes(imageSize, shownSize), kVCOMError_NoError);
        std::string image(imageSize, '\0'), shown(shownSize, '\0');
        ASSERT_EQ(icon->GetImageData(image.data(), shown.data()), kVCOMError_NoError);
        // No size was passed to the load, so the shown size must follow the image: 0x1E is 30 and
        // 0x19 is 25.
        EXPECT_EQ(shown, std::string("\x1E\0\0\0\x19\0\0\0", 8)) << path;
    }
    // This icon never held an image, so the failed load has no earlier size to leave behind.
    auto icon = MakeIcon();
    EXPECT_EQ(icon->LoadImageFromResource("Vazavazerev/Images/NavOrgWindow/StoryPreview/Missing.png"),
              kVCOMError_Failed);
    int32_t width = 0, height = 0;
    EXPECT_EQ(icon->GetImageSize(width, height), kVCOMError_NotInitialized);
    // A size of 0 is no size to show an image at, not the image's own.
    EXPECT_EQ(icon->LoadFromResource("Vazavazerev/Images/NavOrgWindow/StoryPreview/MetricStory.png", 0, 0),
              kVCOMError_Failed);
}

} // namespace
