/*
 * Builds a non-draggable chip for one item: a padded row with the app's icon, when the item has a
 * pixel icon, then the app name in the secondary label colour. The app name is also the chip's
 * accessible name.
 */
#include "settings/views/PlainItemChip.h"

#include "discovery/views/MenuBarItemLabel.h"
#include "platform/qt/PixelImageConversion.h"
#include "settings/views/ColouredText.h"

#include <QHBoxLayout>
#include <QPixmap>

namespace barlo {

PlainItemChip::PlainItemChip(const MenuBarItemInfo& item, QWidget* parent) : ChipFrame(false, parent) {
    setAccessibleName(QString::fromStdString(item.appName));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 6, 10, 6);
    row->setSpacing(6);
    // An item without a pixel icon shows only its name. The icon is scaled to the label's square
    // size without keeping its aspect ratio, so a wide icon is squeezed to fit.
    if (const PixelImage* icon = item.pixelIcon()) {
        auto* image = new QLabel(this);
        image->setFixedSize(MenuBarItemLabel::iconSize, MenuBarItemLabel::iconSize);
        image->setPixmap(QPixmap::fromImage(toQImage(*icon).scaled(
            MenuBarItemLabel::iconSize, MenuBarItemLabel::iconSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        row->addWidget(image);
    }
    row->addWidget(new ColouredText(QString::fromStdString(item.appName), &SystemColours::secondaryLabel,
                                    SystemStyle::body(), this));
}

} // namespace barlo
