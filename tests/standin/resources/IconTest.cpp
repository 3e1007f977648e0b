#include "host/UIIcon.h"
#include "host/VCOMImpl.h"
#include "support/HostFixture.h"

#include <cstring>
#include <string>

namespace {

using VazavaZerev::UI::IIcon;

class IconTest : public HostFixture {
protected:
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
        size_t imageSize = 0, shownSize = 0;
        ASSERT_EQ(icon->GetImageDataSizes(imageSize, shownSize), kVCOMError_NoError);
        std::string image(imageSize, '\0'), shown(shownSize, '\0');
        ASSERT_EQ(icon->GetImageData(image.data(), shown.data()), kVCOMError_NoError);
        EXPECT_TRUE(image.starts_with("\x89PNG")) << path;
        // The image is 26 by 20 pixels (the header's width and height, big-endian).
        EXPECT_EQ(image.substr(16, 8), std::string("\0\0\0\x1A\0\0\0\x14", 8)) << path;
        EXPECT_EQ(shown, std::string("\x1A\0\0\0\x14\0\0\0", 8)) << path;
    }
}

TEST_F(IconTest, AMissingOrFaultyImageLeavesTheIconEmpty) {
    auto icon = MakeIcon();
    ASSERT_EQ(icon->LoadFromResource("Zeruzid/images/ToolSetIcons/ToolSetIcon_Tools.png", 26, 20),
              kVCOMError_NoError);
    for (const char* path : {"Zeruzid/images/ToolSetIcons/Missing.png", "Zeruzid/Strings/Global.vwstrings",
                             "Other/images/ToolSetIcons/ToolSetIcon_Tools.png"}) {
        EXPECT_EQ(icon->LoadFromResource(path, 26, 20), kVCOMError_Failed) << path;
        EXPECT_FALSE(icon->HasImage()) << path;
        size_t imageSize = 0, shownSize = 0;
        EXPECT_EQ(icon->GetImageDataSizes(imageSize, shownSize), kVCOMError_NotInitialized);
    }
}

} // namespace
