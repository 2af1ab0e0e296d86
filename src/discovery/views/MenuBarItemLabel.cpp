#include "discovery/views/MenuBarItemLabel.h"

#include "platform/qt/PixelImageConversion.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>

namespace barlo {

namespace {

// Scaled to fill the square, the overhang cut off evenly.
QPixmap iconPixmap(const PixelImage& icon) {
    const QImage scaled = toQImage(icon).scaled(MenuBarItemLabel::iconSize, MenuBarItemLabel::iconSize,
                                                Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return QPixmap::fromImage(scaled.copy((scaled.width() - MenuBarItemLabel::iconSize) / 2,
                                          (scaled.height() - MenuBarItemLabel::iconSize) / 2,
                                          MenuBarItemLabel::iconSize, MenuBarItemLabel::iconSize));
}

} // namespace

MenuBarItemLabel::MenuBarItemLabel(MenuBarItemInfo item, QWidget* parent) : QWidget(parent), item_(std::move(item)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);

    // An app's icon is pixels; without one there is no gap either.
    if (const PixelImage* icon = item_.pixelIcon()) {
        auto* image = new QLabel(this);
        image->setFixedSize(iconSize, iconSize);
        image->setPixmap(iconPixmap(*icon));
        row->addWidget(image, 0, Qt::AlignVCenter);
    }

    auto* name = new QLabel(QString::fromStdString(item_.appName), this);
    name->setWordWrap(false);
    row->addWidget(name, 0, Qt::AlignVCenter);

    if (!item_.isReachable) {
        auto* mark = new QLabel(QString::fromUtf8(outOfReachMark), this);
        mark->setForegroundRole(QPalette::PlaceholderText); // dimmed: the host gives it the tertiary label
        row->addWidget(mark, 0, Qt::AlignVCenter);
    }
}

} // namespace barlo
