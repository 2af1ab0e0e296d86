/*
 * Draws a small picture of a menu bar: hidden symbols on an accent-tinted plate with a caption,
 * the divider in the chosen style, then visible symbols and a clock text. sizeHint measures the
 * same pieces that paintEvent draws, and paintEvent centres that content in its own width, so the
 * two must change together. Symbol images are rendered at the body font's pixel size on each call,
 * and colours are read while painting.
 */
#include "onboarding/views/MenuBarSketch.h"

#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace barlo {

namespace {

constexpr std::array hiddenSymbols{"cloud", "music.note", "bolt.horizontal", "paperclip"};
constexpr std::array visibleSymbols{"wifi", "battery.75percent", "magnifyingglass"};
constexpr const char* clock = "9:41";
constexpr const char* caption = "hidden";
// The hidden group's own margins and corner.
constexpr int groupHorizontalMargin = 8;
constexpr int groupVerticalMargin = 4;
constexpr double groupRadius = 6;
constexpr double panelRadius = 10;
constexpr double panelOpacity = 0.5;
constexpr double tintOpacity = 0.15;

// Symbols at the body size, as text around them would have them.
std::vector<QImage> symbols(const auto& names) {
    std::vector<QImage> images;
    for (const char* name : names) {
        images.push_back(
            symbolImage({.name = name, .pointSize = double(SystemStyle::body().pixelSize())}).value_or(QImage()));
    }
    return images;
}

int rowWidth(const std::vector<QImage>& images, int extra) {
    // Any extra width, such as the clock text, counts as one more part for spacing. Three 16-wide
    // images with extra 30 give 48 + 30 + 3 × groupSpacing; with extra 0 only the two gaps between
    // the images count.
    const int widths = std::accumulate(images.begin(), images.end(), 0,
                                       [](int sum, const QImage& image) { return sum + image.width(); });
    const int parts = static_cast<int>(images.size()) + (extra > 0 ? 1 : 0);
    return widths + extra + MenuBarSketch::groupSpacing * std::max(0, parts - 1);
}

int rowHeight(const std::vector<QImage>& images, int text) {
    // Starting from the text height keeps the row at least as tall as the clock line.
    int height = text;
    for (const QImage& image : images) {
        height = std::max(height, image.height());
    }
    return height;
}

// Draws `images` left to right from `x`, centred on `midY`; returns the end.
double drawRow(QPainter& painter, const std::vector<QImage>& images, double x, double midY, const QColor& colour) {
    for (const QImage& image : images) {
        painter.drawImage(QPointF(x, midY - image.height() / 2.0), tintedTemplate(image, colour));
        // A gap follows every image, the last one included, so the returned x already leaves room
        // before the clock; that matches the extra part in rowWidth.
        x += image.width() + MenuBarSketch::groupSpacing;
    }
    return x;
}

QFont clockFont() {
    QFont font = SystemStyle::body();
    font.setStyleHint(QFont::Monospace);
    // The same font both measures and draws the clock, so sizeHint and paintEvent agree on its
    // width.
    font.setFamily("monospace");
    return font;
}

QImage dividerImage(DividerStyle style) { return symbolImage(DividerStyles::symbolImage(style)).value_or(QImage()); }

} // namespace

MenuBarSketch::MenuBarSketch(DividerStyle style, QWidget* parent) : QLabel(parent), style_(style) {
    setAccessibleName(QString::fromUtf8(accessibilityLabel));
    // The sketch takes the width it is offered and keeps the height from sizeHint.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize MenuBarSketch::sizeHint() const {
    const auto hidden = symbols(hiddenSymbols);
    const auto visible = symbols(visibleSymbols);
    const QFontMetrics clockMetrics(clockFont());
    const int group = rowHeight(hidden, 0) + 2 * groupVerticalMargin;
    // The content height is the tallest of the plate, the visible row with the clock, and the
    // divider.
    const int height = std::max({group, rowHeight(visible, clockMetrics.height()), dividerImage(style_).height()});
    const int width = rowWidth(hidden, 0) + 2 * groupHorizontalMargin + spacing + dividerImage(style_).width() +
                      spacing + rowWidth(visible, clockMetrics.horizontalAdvance(clock));
    return {width, topMargin + height + bottomMargin};
}

// The colours are read while painting, so the sketch follows the appearance.
void MenuBarSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    QColor panel = colours.quaternaryLabel;
    panel.setAlphaF(static_cast<float>(panel.alphaF() * panelOpacity));
    QPainterPath background;
    background.addRoundedRect(QRectF(rect()), panelRadius, panelRadius);
    painter.fillPath(background, panel);

    const auto hidden = symbols(hiddenSymbols);
    const auto visible = symbols(visibleSymbols);
    const QImage divider = dividerImage(style_);
    const QFont clockText = clockFont();
    const QFontMetrics clockMetrics(clockText);
    const QSize content = sizeHint();
    // midY is the centre of the band between the margins; with topMargin 6, bottomMargin 14 and a
    // hint height of 40, it is 6 + 20 / 2 = 16.
    const double midY = topMargin + (content.height() - topMargin - bottomMargin) / 2.0;
    // A widget narrower than the hint makes x negative, and the content is then clipped on both
    // sides.
    double x = (width() - content.width()) / 2.0;

    // The hidden group on its tinted plate, with its caption below.
    const double groupWidth = rowWidth(hidden, 0) + 2 * groupHorizontalMargin;
    const double groupHeight = rowHeight(hidden, 0) + 2 * groupVerticalMargin;
    const QRectF group(x, midY - groupHeight / 2, groupWidth, groupHeight);
    QColor plate = colours.accent;
    // The plate's alpha replaces the accent's own alpha, while the background panel's alpha
    // multiplies the colour's alpha.
    plate.setAlphaF(static_cast<float>(tintOpacity));
    QPainterPath plateShape;
    plateShape.addRoundedRect(group, groupRadius, groupRadius);
    painter.fillPath(plateShape, plate);
    drawRow(painter, hidden, x + groupHorizontalMargin, midY, colours.primaryLabel);
    QFont captionFont = SystemStyle::caption();
    painter.setFont(captionFont);
    painter.setPen(colours.accent);
    const QFontMetrics captionMetrics(captionFont);
    // The caption box is one line tall and spans the plate's width. It ends captionOffset below
    // the plate's bottom edge, and the text is bottom-aligned in it.
    const QRectF captionBox(group.left(), group.bottom() + captionOffset - captionMetrics.height(), group.width(),
                            captionMetrics.height());
    painter.drawText(captionBox, Qt::AlignHCenter | Qt::AlignBottom, caption);
    x += groupWidth + spacing;

    // A null divider is not drawn, but x still moves by its zero width plus spacing, as sizeHint
    // counted it.
    if (!divider.isNull()) {
        painter.drawImage(QPointF(x, midY - divider.height() / 2.0), tintedTemplate(divider, colours.primaryLabel));
    }
    x += divider.width() + spacing;

    x = drawRow(painter, visible, x, midY, colours.primaryLabel);
    painter.setFont(clockText);
    painter.setPen(colours.primaryLabel);
    // The clock's box is exactly its advance wide and one line tall, centred on midY.
    painter.drawText(
        QRectF(x, midY - clockMetrics.height() / 2.0, clockMetrics.horizontalAdvance(clock), clockMetrics.height()),
        Qt::AlignCenter, clock);
}

} // namespace barlo
