#include "ControllerFixture.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/sim/menubar/MenuBarAppearance.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace barlo::testing {
namespace {

// Where the glyph drew something, in the button's coordinates.
struct Drawn {
    QRect bounds;
    // The colour of the most opaque pixel drawn.
    QColor colour;
};

class DividerGlyphTest : public ControllerFixture {
protected:
    // The divider's button as the menu bar draws it, without a background.
    std::optional<Drawn> drawnInDivider() {
        QWidget* button = controller->separatorItem().button().container();
        QImage image(button->size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        button->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        std::optional<Drawn> drawn;
        int mostOpaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 0) {
                    continue;
                }
                if (!drawn) {
                    drawn = Drawn{QRect(x, y, 1, 1), pixel};
                }
                drawn->bounds |= QRect(x, y, 1, 1);
                if (pixel.alpha() > mostOpaque) {
                    mostOpaque = pixel.alpha();
                    drawn->colour = pixel;
                }
            }
        }
        return drawn;
    }

    MenuBarController& showAndFadeIn() {
        MenuBarController& c = startCollapsed();
        c.toggle();
        loop().fastForwardBy(MenuBarController::glyphFadeInDelay + DividerGlyphView::fadeInDuration + seconds(0.05));
        return c;
    }
};

struct AppearanceCase {
    const char* name;
    sim::MenuBarAppearance appearance;
};

class GlyphColours : public DividerGlyphTest, public ::testing::WithParamInterface<AppearanceCase> {};

TEST_P(GlyphColours, TheGlyphIsDrawnInTheLabelColourInTheRightHandEndOfTheButton) {
    mac->menuBar().setAppearance(GetParam().appearance);
    MenuBarController& c = showAndFadeIn();
    const int width = static_cast<int>(frameOf(c.separatorItem()).size.width);

    const auto drawn = drawnInDivider();

    ASSERT_TRUE(drawn);
    EXPECT_GE(drawn->bounds.left(), width - 22);
    // The label colour is translucent: a template tinted with it keeps that alpha.
    EXPECT_EQ(drawn->colour, QColor::fromRgba(mac->menuBar().labelColor()));
}

INSTANTIATE_TEST_SUITE_P(Appearances, GlyphColours,
                         ::testing::Values(AppearanceCase{"darkOnALightMenuBar", sim::MenuBarAppearance::light},
                                           AppearanceCase{"lightOnADarkMenuBar", sim::MenuBarAppearance::dark}),
                         CaseName());

TEST_F(DividerGlyphTest, TheGlyphFollowsAChangeOfAppearance) {
    showAndFadeIn();
    mac->menuBar().setAppearance(sim::MenuBarAppearance::dark);
    EXPECT_GT(drawnInDivider()->colour.lightness(), 200);
}

TEST_F(DividerGlyphTest, NothingIsDrawnWhileCollapsed) {
    startCollapsed();
    EXPECT_FALSE(drawnInDivider());
}

TEST_F(DividerGlyphTest, SwitchingToTheDotMovesTheGlyphAndDrawsASixPointDotCentredInIt) {
    MenuBarController& c = showAndFadeIn();
    ASSERT_EQ(c.glyph().geometry().left(), 0) << "22 points before the right end of a 22-point button";

    preferences().dividerStyle.set(DividerStyle::dot);
    loop().fastForwardBy(seconds(1));

    EXPECT_EQ(c.glyph().geometry(), QRect(0, 0, 10, 24)) << "10 points before the right end of a 10-point button";
    const auto drawn = drawnInDivider();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->bounds, QRect(2, 9, 6, 6));
}

TEST_F(DividerGlyphTest, TheGlyphStaysAtTheRightEndWhenTheButtonWidens) {
    MenuBarController& c = showAndFadeIn();
    c.separatorItem().setLength(100);
    EXPECT_EQ(c.glyph().geometry(), QRect(78, 0, 22, 24));
}

TEST_F(DividerGlyphTest, TheGlyphFadesInAfterTheSectionIsShown) {
    MenuBarController& c = startCollapsed();
    c.toggle();

    loop().fastForwardBy(MenuBarController::glyphFadeInDelay - seconds(0.01));
    EXPECT_TRUE(c.glyph().isHidden());
    loop().fastForwardBy(seconds(0.02));
    EXPECT_FALSE(c.glyph().isHidden());
    EXPECT_LT(c.glyph().alphaValue(), 0.5);
    loop().fastForwardBy(DividerGlyphView::fadeInDuration);
    EXPECT_EQ(c.glyph().alphaValue(), 1.0);
}

TEST_F(DividerGlyphTest, AFadeInDueAfterTheSectionCollapsedAgainDoesNothing) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    c.toggle();
    loop().fastForwardBy(seconds(1));
    EXPECT_TRUE(c.glyph().isHidden());
}

TEST(SymbolPainter, KnowsTheDividerSymbolsAtTheirSizesAndNothingElse) {
    for (const DividerStyle style : DividerStyles::allCases) {
        const SymbolImage symbol = DividerStyles::symbolImage(style);
        const auto image = symbolImage(symbol);
        ASSERT_TRUE(image) << symbol.name;
        EXPECT_LE(image->width(), DividerStyles::dividerLength(style)) << symbol.name;
        EXPECT_LE(image->height(), symbol.pointSize) << symbol.name;
    }
    EXPECT_FALSE(symbolImage(SymbolImage{.name = "no.such.symbol", .pointSize = 13}));
}

} // namespace
} // namespace barlo::testing
