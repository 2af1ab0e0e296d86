#include "platform/qt/TemplateTint.h"

#include <gtest/gtest.h>

namespace barlo {
namespace {

// A template drawn in a colour that must not show through: opaque at (0, 0),
// a quarter opaque at (1, 0), clear at (2, 0).
QImage partlyTransparentTemplate() {
    QImage image(3, 1, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(200, 30, 90, 255));
    image.setPixelColor(1, 0, QColor(200, 30, 90, 64));
    image.setPixelColor(2, 0, QColor(200, 30, 90, 0));
    return image;
}

TEST(TemplateTint, GivesTheTintColourAtTheImagesAlpha) {
    const QImage tinted = tintedTemplate(partlyTransparentTemplate(), QColor(10, 120, 250));

    EXPECT_EQ(tinted.pixelColor(0, 0), QColor(10, 120, 250, 255));
    const QColor faint = tinted.pixelColor(1, 0);
    EXPECT_EQ(faint.alpha(), 64);
    // Premultiplied storage rounds the colour of a faint pixel by a step or two.
    EXPECT_NEAR(faint.red(), 10, 2);
    EXPECT_NEAR(faint.green(), 120, 2);
    EXPECT_NEAR(faint.blue(), 250, 2);
    EXPECT_EQ(tinted.pixelColor(2, 0).alpha(), 0);
}

TEST(TemplateTint, ATranslucentTintScalesTheImagesAlpha) {
    const QImage tinted = tintedTemplate(partlyTransparentTemplate(), QColor(10, 120, 250, 128));

    EXPECT_EQ(tinted.pixelColor(0, 0).alpha(), 128);
    EXPECT_NEAR(tinted.pixelColor(1, 0).alpha(), 32, 1);
    EXPECT_EQ(tinted.pixelColor(2, 0).alpha(), 0);
}

} // namespace
} // namespace barlo
