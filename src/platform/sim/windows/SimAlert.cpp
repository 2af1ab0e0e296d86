/*
 * Builds an alert as a titled window with a hidden title bar and no standard buttons. It holds a
 * centred icon, message, informative text and one default button that closes the window. The alert
 * registers with the modal services for its lifetime. `show` sizes the window to its content,
 * centres it, brings it to the front and focuses the button.
 */
#include "platform/sim/windows/SimAlert.h"

#include "platform/qt/PixelImageConversion.h"
#include "platform/qt/SymbolPainter.h"
#include "platform/qt/SystemStyle.h"
#include "platform/sim/windows/SimModalServices.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace barlo::sim {

namespace {

// Margins around the content, in pixels.
constexpr int margin = 20;
// Gap between the column's items, also added once more above the button.
constexpr int spacing = 10;
// The icon is scaled to fit a square of this side.
constexpr int iconSize = 64;

// Pixel images are converted directly. Any other alternative is read as a SymbolImage, giving an
// empty image when the symbol can't be drawn.
QImage iconImage(const PlatformImage& image) {
    if (const auto* pixels = std::get_if<PixelImage>(&image)) {
        return toQImage(*pixels);
    }
    return symbolImage(std::get<SymbolImage>(image)).value_or(QImage());
}

// Wrapped and centred, so long text grows the alert's height rather than its width.
QLabel* centredText(const std::string& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(QString::fromStdString(text), parent);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}

// The alert's content at its fixed width, as high as its wrapped texts need.
class AlertView : public QWidget {
public:
    // The button's lambda keeps `window` by reference. The view sits in that window's content, so
    // it is gone before the window is.
    AlertView(const SimAlert::Content& content, Window& window, QWidget* parent) : QWidget(parent) {
        // A fixed width lets the layout's height-for-width decide the height the wrapped labels
        // need.
        setFixedWidth(static_cast<int>(SimAlert::width));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(margin, margin, margin, margin);
        column->setSpacing(spacing);
        auto* icon = new QLabel(this);
        // Fits the 64x64 square keeping the aspect ratio. For example, a 128x64 image becomes
        // 64x32.
        icon->setPixmap(QPixmap::fromImage(
            iconImage(content.icon).scaled(iconSize, iconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        column->addWidget(icon, 0, Qt::AlignHCenter);
        column->addWidget(centredText(content.messageText, SystemStyle::headline(), this));
        column->addWidget(centredText(content.informativeText, SystemStyle::caption(), this));
        column->addSpacing(spacing);
        auto* button = new QPushButton(QString::fromStdString(content.button), this);
        // Return presses the focused default button.
        button->setDefault(true);
        connect(button, &QPushButton::clicked, this, [&window] { window.close(); });
        column->addWidget(button);
    }

    // Reports the height the wrapped content needs at the fixed width, rather than a height chosen
    // independently of it.
    QSize sizeHint() const override { return {width(), heightForWidth(width())}; }
};

} // namespace

SimAlert::SimAlert(WindowServer& windows, SimModalServices& modal, Content content)
    : modal_(modal), content_(std::move(content)),
      window_(windows.createWindow({{0, 0}, {width, width}}, WindowStyle::titled | WindowStyle::fullSizeContentView)) {
    window_->setTitleVisible(false);
    window_->setTitlebarAppearsTransparent(true);
    // With close, minimize and zoom hidden, the alert's own button (or Return) is the way to
    // dismiss it.
    for (const WindowButton button : {WindowButton::close, WindowButton::miniaturize, WindowButton::zoom}) {
        window_->setStandardWindowButtonHidden(button, true);
    }
    window_->setLevel(level);
    QWidget* container = window_->contentContainer();
    auto* layout = new QVBoxLayout(container);
    // The frame follows the content only through sizeToFitContent.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AlertView(content_, *window_, container));
    // Called once the window is fully built; the destructor makes the matching `alertDestroyed`
    // call.
    modal_.alertCreated(*this);
}

SimAlert::~SimAlert() { modal_.alertDestroyed(*this); }

void SimAlert::show() {
    // The window is sized first so that centring uses its final size. `findChild` finds the
    // alert's only push button to receive focus.
    window_->sizeToFitContent();
    window_->center();
    window_->makeKeyAndOrderFront();
    window_->contentContainer()->findChild<QPushButton*>()->setFocus(Qt::OtherFocusReason);
}

} // namespace barlo::sim
