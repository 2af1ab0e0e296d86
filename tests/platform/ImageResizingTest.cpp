/*
 * Checks resizedCopy, which takes an image that is either a PixelImage or a SymbolImage and
 * returns a copy of the same kind at a target size. Pixel images are resampled: shrinking blends
 * the source pixels each new pixel covers, with premultiplied colour, and enlarging repeats the
 * nearest pixel. A symbol instead takes the width as its point size, and a pixel image whose pixel
 * count does not match its size is returned as it was. The halves helper builds two-colour test
 * images.
 */
#include "platform/ImageResizing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace barlo {
namespace {

// Left half one colour, right half another.
PixelImage halves(int width, int height, std::uint32_t left, std::uint32_t right) {
    // Pixels are stored row by row, so the loops push exactly width * height entries.
    PixelImage image{.width = width, .height = height, .pixels = {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The split is at width / 2 with integer division, so with width 2 column 0 is left
            // and column 1 is right; with an odd width the right side gets the extra column.
            image.pixels.push_back(x < width / 2 ? left : right);
        }
    }
    return image;
}

TEST(ImageResizing, PixelsAreResampledToTheNewSizeKeepingWhereColoursStand) {
    constexpr std::uint32_t red = 0xffff0000;
    constexpr std::uint32_t blue = 0xff0000ff;
    const auto resized = std::get<PixelImage>(resizedCopy(halves(64, 64, red, blue), {16, 16}));

    ASSERT_EQ(resized.width, 16);
    ASSERT_EQ(resized.height, 16);
    ASSERT_EQ(resized.pixels.size(), 256U);
    // The shrink is 64 to 16, a factor of 4: column 2 covers source columns 8 to 11, which are
    // left (red), and column 13 covers 52 to 55, which are right (blue).
    EXPECT_EQ(resized.pixels[16 * 8 + 2], red);
    EXPECT_EQ(resized.pixels[16 * 8 + 13], blue);
}

TEST(ImageResizing, ShrinkingBlendsThePixelsEachNewPixelCovers) {
    constexpr std::uint32_t opaqueWhite = 0xffffffff;
    constexpr std::uint32_t transparent = 0x00000000;
    // 2x2 to 1x1: two opaque white pixels and two transparent ones are averaged per channel,
    // giving half of 0xff, which the test expects as 0x80 in every channel.
    const auto resized = std::get<PixelImage>(resizedCopy(halves(2, 2, opaqueWhite, transparent), {1, 1}));
    ASSERT_EQ(resized.pixels.size(), 1U);
    EXPECT_EQ(resized.pixels[0], 0x80808080U) << "half covered, premultiplied";
}

TEST(ImageResizing, EnlargingRepeatsTheNearestPixel) {
    constexpr std::uint32_t red = 0xffff0000;
    constexpr std::uint32_t blue = 0xff0000ff;
    // From 2x1 to 4x2, each source column is doubled and the single row is repeated, giving red
    // red blue blue in both rows.
    const auto resized = std::get<PixelImage>(resizedCopy(halves(2, 1, red, blue), {4, 2}));
    const std::vector<std::uint32_t> expected{red, red, blue, blue, red, red, blue, blue};
    EXPECT_EQ(resized.pixels, expected);
}

TEST(ImageResizing, ASymbolTakesTheSizeAsItsPointSize) {
    const SymbolImage symbol{.name = "eye.slash", .pointSize = 11, .isTemplate = true};
    // Only the target width, 16, is read into pointSize; the name and the template flag carry
    // over.
    const auto resized = std::get<SymbolImage>(resizedCopy(symbol, {16, 16}));
    EXPECT_EQ(resized.pointSize, 16);
    EXPECT_EQ(resized.name, "eye.slash");
    EXPECT_TRUE(resized.isTemplate);
}

TEST(ImageResizing, PixelsThatDoNotFillTheirSizeComeBackUnchanged) {
    // Three pixels for a 4x4 image, where 16 are needed, so the resize leaves the image untouched.
    const PixelImage broken{.width = 4, .height = 4, .pixels = {1, 2, 3}};
    EXPECT_EQ(std::get<PixelImage>(resizedCopy(broken, {16, 16})), broken);
}

} // namespace
} // namespace barlo
