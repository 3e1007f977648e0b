// The plan picture as a viewer that is not a browser draws it: rendered by rsvg-convert into pixels, a duct
// drawn in its class's pen shows the class's colour along its centre line, as wide as the class's weight.

#include "standin/DocumentFixture.h"
#include "standin/plan/PlanSvg.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// An RGB picture read from a PNG file; empty when it cannot be read.
struct Pixels {
    explicit Pixels(const std::filesystem::path& file) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, file.c_str()))
            return;
        image.format = PNG_FORMAT_RGB;
        rgb.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
            rgb.clear();
            return;
        }
        width = image.width;
        height = image.height;
    }

    // "#rrggbb" of the pixel at (x, y) from the upper left.
    std::string At(unsigned x, unsigned y) const {
        const png_byte* pixel = &rgb[(std::size_t(y) * width + x) * 3];
        char text[8];
        std::snprintf(text, sizeof text, "#%02x%02x%02x", pixel[0], pixel[1], pixel[2]);
        return text;
    }

    unsigned width = 0;
    unsigned height = 0;
    std::vector<png_byte> rgb;
};

class PlanRenderingTest : public DocumentFixture {};

TEST_F(PlanRenderingTest, AClassWeightedDuctShowsItsClassColourAlongItsCentreLine) {
    SClassAttributes supply;
    supply.penColorFore = {0x1919, 0x4b4b, 0xe6e6}; // #194be6
    supply.lineWeight = 50;                         // mils: 4.8 px on screen
    const InternalIndex supplyClass = sdk.AddClass("M-Supply air");
    ASSERT_TRUE(sdk.SetClassAttributes(supplyClass, supply));
    // A 10 m duct 400 mm wide seen from above: its sides and its centre line.
    for (const double y : {-200.0, 0.0, 200.0}) {
        HostObject* line = doc.CreateObject(ObjectKinds::Line);
        line->points = {{0, y, 0}, {10000, y, 0}};
        doc.SetObjectClass(line, supplyClass);
        sdk.SetObjectAttributesByClass(line, kClassAttribute_All);
    }

    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "plan-rendering";
    std::filesystem::create_directories(folder);
    const std::filesystem::path svg = folder / "plan.svg";
    const std::filesystem::path png = folder / "plan.png";
    ASSERT_TRUE(Standin::SavePlanSvg(doc, svg.string()));
    const std::string render =
        std::string(ZERUZID_RSVG_CONVERT) + " -o '" + png.string() + "' '" + svg.string() + "'";
    ASSERT_EQ(std::system(render.c_str()), 0) << render;
    const Pixels pixels(png);
    ASSERT_FALSE(pixels.rgb.empty()) << png;

    // The drawing shows the 10 m across 800 px, its margin of 5 % of that on either side, from (0, 0); y = 0
    // (the centre line) lies at the middle of the height the drawing takes.
    const double pixelsPerMillimetre = 800 / (10000 * 1.1);
    const unsigned centre = unsigned(std::lround((200 + 10000 * 0.05) * pixelsPerMillimetre));
    for (const double x : {1000.0, 5000.0, 9000.0}) {
        const unsigned column = unsigned(std::lround((x + 500) * pixelsPerMillimetre));
        SCOPED_TRACE("x " + std::to_string(x));
        EXPECT_EQ(pixels.At(column, centre), "#194be6");
        // 4.8 px wide: a pixel off the middle is still the class's colour.
        EXPECT_EQ(pixels.At(column, centre + 1), "#194be6");
        EXPECT_EQ(pixels.At(column, centre - 1), "#194be6");
    }
}

} // namespace
