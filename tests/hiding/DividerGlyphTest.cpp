/*
 * Renders the divider's button offscreen and inspects its pixels to check the glyph's colour,
 * position and fade-in as the controller shows and collapses the section, then checks that every
 * symbol a view names draws ink within its view. drawnInDivider reduces a rendering to the bounds
 * of all non-transparent pixels and the colour of the most opaque one; showAndFadeIn takes the
 * controller from collapsed to shown and waits out the fade. A test that reads the glyph must
 * advance the loop past the fade first, or the glyph is still hidden.
 */
#include "ControllerFixture.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "search/views/MenuBarSearchView.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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
        // The image is filled transparent and rendered without DrawWindowBackground, so only the
        // button's children leave pixels.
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
                // The first drawn pixel seeds both fields; later pixels only widen the bounds.
                if (!drawn) {
                    drawn = Drawn{QRect(x, y, 1, 1), pixel};
                }
                drawn->bounds |= QRect(x, y, 1, 1);
                // The comparison is strict, so of several pixels at the highest alpha the first
                // one scanned, row by row, gives the colour.
                if (pixel.alpha() > mostOpaque) {
                    mostOpaque = pixel.alpha();
                    drawn->colour = pixel;
                }
            }
        }
        // Empty when every pixel stayed transparent.
        return drawn;
    }

    MenuBarController& showAndFadeIn() {
        MenuBarController& c = startCollapsed();
        // One toggle takes the collapsed section to shown.
        c.toggle();
        loop().fastForwardBy(untilGlyphFadedIn);
        return c;
    }
};

struct AppearanceCase {
    const char* name;
    Appearance appearance;
};

class GlyphColours : public DividerGlyphTest, public ::testing::WithParamInterface<AppearanceCase> {};

TEST_P(GlyphColours, TheGlyphIsDrawnInTheLabelColourInTheRightHandEndOfTheButton) {
    mac->appearance().set(GetParam().appearance);
    MenuBarController& c = showAndFadeIn();
    // The button's width in points, truncated toward zero.
    const int width = static_cast<int>(frameOf(c.separatorItem()).size.width);

    const auto drawn = drawnInDivider();

    ASSERT_TRUE(drawn);
    // Everything drawn lies within the last 22 points of the button.
    EXPECT_GE(drawn->bounds.left(), width - 22);
    // The label colour is translucent: a template tinted with it keeps that alpha.
    EXPECT_EQ(drawn->colour, SystemStyle::colours(GetParam().appearance).menuBarLabel);
}

INSTANTIATE_TEST_SUITE_P(Appearances, GlyphColours,
                         ::testing::Values(AppearanceCase{"darkOnALightMenuBar", Appearance::light},
                                           AppearanceCase{"lightOnADarkMenuBar", Appearance::dark}),
                         CaseName());

TEST_F(DividerGlyphTest, TheGlyphFollowsAChangeOfAppearance) {
    showAndFadeIn();
    mac->appearance().set(Appearance::dark);
    // Read again after the switch without showing the section anew: a lightness above 200 means a
    // light glyph on the dark bar.
    EXPECT_GT(drawnInDivider()->colour.lightness(), 200);
}

TEST_F(DividerGlyphTest, NothingIsDrawnWhileCollapsed) {
    startCollapsed();
    // Collapsed, the button renders no pixel at all.
    EXPECT_FALSE(drawnInDivider());
}

TEST_F(DividerGlyphTest, SwitchingToTheDotMovesTheGlyphAndDrawsASixPointDotCentredInIt) {
    showAndFadeIn();
    ASSERT_EQ(glyph->geometry().left(), 0) << "22 points before the right end of a 22-point button";

    preferences().dividerStyle.set(DividerStyle::dot);
    loop().fastForwardBy(untilGlyphFadedIn);

    EXPECT_EQ(glyph->geometry(), QRect(0, 0, 10, 24)) << "10 points before the right end of a 10-point button";
    const auto drawn = drawnInDivider();
    ASSERT_TRUE(drawn);
    // The 6-point dot centred in 10 × 24: (10 − 6) / 2 = 2 across and (24 − 6) / 2 = 9 down.
    EXPECT_EQ(drawn->bounds, QRect(2, 9, 6, 6));
}

TEST_F(DividerGlyphTest, TheGlyphStaysAtTheRightEndWhenTheButtonWidens) {
    MenuBarController& c = showAndFadeIn();
    c.separatorItem().setLength(100);
    // Widened to 100, the 22-point glyph starts at 100 − 22 = 78.
    EXPECT_EQ(glyph->geometry(), QRect(78, 0, 22, 24));
}

TEST_F(DividerGlyphTest, TheGlyphFadesInAfterTheSectionIsShown) {
    MenuBarController& c = startCollapsed();
    c.toggle();

    // A hundredth of a second before the delay the glyph is still hidden; a hundredth after it,
    // the glyph shows but is still mostly transparent.
    loop().fastForwardBy(MenuBarController::glyphFadeInDelay - seconds(0.01));
    EXPECT_TRUE(glyph->isHidden());
    loop().fastForwardBy(seconds(0.02));
    EXPECT_FALSE(glyph->isHidden());
    EXPECT_LT(glyph->alphaValue(), 0.5);
    // A full fade duration later it is fully opaque.
    loop().fastForwardBy(DividerGlyphView::fadeInDuration);
    EXPECT_EQ(glyph->alphaValue(), 1.0);
}

TEST_F(DividerGlyphTest, AFadeInDueAfterTheSectionCollapsedAgainDoesNothing) {
    MenuBarController& c = startCollapsed();
    c.toggle();
    // Collapsing again before the delay means the scheduled fade-in finds the section hidden and
    // leaves the glyph alone.
    c.toggle();
    loop().fastForwardBy(untilGlyphFadedIn);
    EXPECT_TRUE(glyph->isHidden());
}

// Every symbol a view of Barlo names, with the width of the view it stands in.
struct NamedSymbol {
    SymbolImage symbol;
    double viewWidth;
};

std::vector<NamedSymbol> symbolsViewsName() {
    std::vector<NamedSymbol> named;
    for (const DividerStyle style : DividerStyles::allCases) {
        // Each divider style contributes its symbol, bounded by that style's divider length.
        named.push_back({DividerStyles::symbolImage(style), DividerStyles::dividerLength(style)});
    }
    named.push_back({MenuBarController::alwaysHiddenSymbol(), MenuBarController::alwaysHiddenShownLength});
    // The search header's symbol is bounded by its own point size in both directions.
    named.push_back({MenuBarSearchView::headerSymbol(), MenuBarSearchView::headerSymbol().pointSize});
    return named;
}

bool hasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only a pixel more than half opaque counts as ink.
            if (qAlpha(image.pixel(x, y)) > 128) {
                return true;
            }
        }
    }
    return false;
}

TEST(SymbolPainter, DrawsEverySymbolAViewNamesWithinItsViewAndNothingElse) {
    for (const NamedSymbol& named : symbolsViewsName()) {
        const auto image = symbolImage(named.symbol);
        ASSERT_TRUE(image) << named.symbol.name;
        EXPECT_TRUE(hasInk(*image)) << named.symbol.name << " is drawn, not a blank";
        EXPECT_LE(image->width(), named.viewWidth) << named.symbol.name;
        // The height must fit within the symbol's point size.
        EXPECT_LE(image->height(), named.symbol.pointSize) << named.symbol.name;
    }
    // An unknown name gives no image rather than a blank one.
    EXPECT_FALSE(symbolImage(SymbolImage{.name = "no.such.symbol", .pointSize = 13}));
}

} // namespace
} // namespace barlo::testing
