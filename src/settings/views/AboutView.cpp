/*
 * Builds the About pane as one centred column between two stretches: the app icon, the name, the
 * version and description lines, and a row of link buttons. The constructor creates every widget
 * before it calls applyAppearance, which needs version_, summary_, toolkits_ and site_, and site_
 * is set only inside makeLinks. On each palette change, changeEvent runs applyAppearance again,
 * because the secondary and tertiary colours and the tinted site symbol are copied into palettes
 * and icons rather than followed. Link clicks go to the update service, the welcome-guide signal,
 * or the workspace to open the site.
 */
#include "settings/views/AboutView.h"

#include "platform/qt/PixelImageConversion.h"
#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/qt/TemplateTint.h"
#include "settings/views/LinkButton.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace barlo {

namespace {

// Makes a centred label in the given font, owned by parent.
QLabel* text(const QString& content, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(content, parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

void colour(QLabel& label, const QColor& colour) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, colour);
    label.setPalette(palette);
}

// A pixel image converts directly; anything else is taken as a symbol, and a symbol that cannot be
// drawn gives an empty image, which the icon label then shows as nothing.
QImage iconImage(const PlatformImage& image) {
    if (const auto* pixels = std::get_if<PixelImage>(&image)) {
        return toQImage(*pixels);
    }
    return symbolImage(std::get<SymbolImage>(image)).value_or(QImage());
}

} // namespace

// For example, short version 1.2 and build 34 give "1.2 (34)", and the same bundle with no build
// gives "1.2 (?)".
std::string AboutView::versionText(const BundleInfo& bundle) {
    return bundle.shortVersion().value_or("?") + " (" + bundle.buildVersion().value_or("?") + ")";
}

AboutView::AboutView(Platform& platform, SoftwareUpdates& updates, QWidget* parent)
    : QWidget(parent), platform_(platform), updates_(updates) {
    auto* column = new QVBoxLayout(this);
    column->setSpacing(rowSpacing);
    column->addStretch();

    auto* icon = new QLabel(this);
    icon->setAccessibleName("Barlo");
    icon->setAlignment(Qt::AlignHCenter);
    // Scaled to fit a 96 by 96 pixel box with its aspect ratio kept, so a 512 by 256 image becomes
    // 96 by 48.
    icon->setPixmap(QPixmap::fromImage(iconImage(platform_.application.applicationIconImage())
                                           .scaled(iconSize, iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    column->addWidget(icon);

    QFont name = SystemStyle::title1();
    name.setWeight(QFont::DemiBold);
    column->addWidget(text("Barlo", name, this));
    version_ = text(QString::fromStdString("Version " + versionText(platform_.bundle)), SystemStyle::body(), this);
    column->addWidget(version_);
    summary_ = text("A small, native menu bar manager for macOS 27.", SystemStyle::body(), this);
    column->addWidget(summary_);
    toolkits_ =
        text("Built with C++ and Qt 6 Widgets. Uses no private system interfaces.", SystemStyle::caption(), this);
    column->addWidget(toolkits_);
    column->addWidget(makeLinks());
    column->addStretch();
    // Runs last, because it colours the labels above and retints site_, which makeLinks has just
    // set.
    applyAppearance();
}

void AboutView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        applyAppearance();
    }
    QWidget::changeEvent(event);
}

// The parts in a colour other than the primary label's.
void AboutView::applyAppearance() {
    const SystemColours& colours = SystemStyle::coloursOf(*this);
    colour(*version_, colours.secondaryLabel);
    colour(*summary_, colours.secondaryLabel);
    colour(*toolkits_, colours.tertiaryLabel);
    // If the symbol cannot be drawn, the site button keeps whatever icon it had, or none.
    if (const auto image = symbolImage({.name = webSiteSymbol, .pointSize = 11, .isTemplate = true})) {
        site_->setIcon(QPixmap::fromImage(tintedTemplate(*image, colours.accent)));
        site_->setIconSize(image->size());
    }
}

QWidget* AboutView::makeLinks() {
    auto* links = new QWidget(this);
    auto* row = new QHBoxLayout(links);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(linkSpacing);
    // This stretch and the one at the end centre the links in the row.
    row->addStretch();

    auto* check = new LinkButton("Check for Updates…", links);
    connect(check, &LinkButton::clicked, this, [this] { updates_.checkForUpdates(); });
    row->addWidget(check);

    auto* welcome = new LinkButton("Show Welcome Guide", links);
    connect(welcome, &LinkButton::clicked, this, [this] { welcomeGuideRequested_.emit(); });
    row->addWidget(welcome);

    auto* site = new LinkButton(webSiteLabel, links);
    // The symbol after the address.
    site->setLayoutDirection(Qt::RightToLeft);
    connect(site, &LinkButton::clicked, this, [this] { platform_.workspace.openURL(webSite); });
    row->addWidget(site);
    // Kept so that applyAppearance can retint its icon after later palette changes.
    site_ = site;
    row->addStretch();
    return links;
}

} // namespace barlo
