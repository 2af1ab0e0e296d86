/*
 * Builds the main window: on the left a scroll area holding the ScreenView, on the right a
 * fixed-width splitter with the scrolling control groups above the log panel. Machine
 * notifications are coalesced into a single queued refresh, once per event-loop turn, of the apps,
 * system, log and save-panel controls. Start Over from BarloControls is forwarded through the
 * window's own signal. A KeyRouter is set up on the screen view, and the screen takes the focus.
 */
#include "desktop/window/DesktopWindow.h"

#include "desktop/window/AppControls.h"
#include "desktop/window/AutomationControls.h"
#include "desktop/window/BarloControls.h"
#include "desktop/window/ItemMoverControls.h"
#include "desktop/window/KeyRouter.h"
#include "desktop/window/LogPanel.h"
#include "desktop/window/SavePanelControls.h"
#include "desktop/window/ScreenView.h"
#include "desktop/window/SystemControls.h"
#include "platform/sim/SimMac.h"
#include "running/RunningBarlo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>

#include <utility>

namespace barlo::desktop {

namespace {

// The control strip's width: it is added to the screen's width in preferredSize and fixed on the
// splitter.
constexpr int stripWidth = 420;

} // namespace

DesktopWindow::DesktopWindow(sim::SimMac& mac, const RunningBarlo& barlo, QWidget* parent)
    : QWidget(parent), mac_(mac), screen_(new ScreenView(mac, this)) {
    setWindowTitle(tr("Barlo on SimMac"));
    auto* scroller = new QScrollArea(this);
    scroller->setWidget(screen_);
    // Not resizable: the screen view keeps its own size and the scroll area scrolls over it.
    scroller->setWidgetResizable(false);
    scroller->setAlignment(Qt::AlignCenter);
    scroller->setFrameShape(QFrame::NoFrame);
    // The status items stand at the right end of the primary screen's menu bar: keep them in view.
    connect(scroller->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this, scroller] {
        if (const auto primary = mac_.screens().primary()) {
            const QPointF end = screen_->machineToWidget().map(QPointF(primary->frame.maxX(), 0));
            scroller->ensureVisible(static_cast<int>(end.x()), 0, 0, 0);
        }
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroller, 1);
    layout->addWidget(controlStrip(barlo));
    resize(preferredSize());

    new KeyRouter(mac_, *screen_);
    observeMachine();
    // Keyboard input starts at the screen view, so the first keys typed go to the simulated Mac.
    screen_->setFocus();
}

void DesktopWindow::observeMachine() {
    // Every notification ends in refreshControlsSoon; the signals that carry an argument get
    // lambdas that drop it.
    const auto changed = [this] { refreshControlsSoon(); };
    subscriptions_.push_back(mac_.applications().launched().connect([this](const auto&) { refreshControlsSoon(); }));
    subscriptions_.push_back(mac_.applications().terminated().connect([this](const auto&) { refreshControlsSoon(); }));
    subscriptions_.push_back(mac_.accessibility().permissionChanged().connect(changed));
    subscriptions_.push_back(
        mac_.network().observablePathStatus().observe([this](NetworkPathStatus) { refreshControlsSoon(); }));
    subscriptions_.push_back(mac_.sleepChanged().connect(changed));
    subscriptions_.push_back(mac_.screens().changed().connect(changed));
    subscriptions_.push_back(mac_.appearance().changed().connect(changed));
    subscriptions_.push_back(mac_.log().appended().connect(changed));
    subscriptions_.push_back(mac_.modalServices().changed().connect(changed));
    subscriptions_.push_back(mac_.fileViewer().changed().connect(changed));
}

void DesktopWindow::refreshControlsSoon() {
    // exchange sets the flag and returns its old value: a second change in the same turn sees true
    // and returns, so ten notifications give one queued refresh.
    if (std::exchange(refreshPending_, true)) {
        return;
    }
    // Queued, so refreshControls runs after the current event has been handled and all of its
    // changes are in.
    QMetaObject::invokeMethod(
        this, [this] { refreshControls(); }, Qt::QueuedConnection);
}

// The whole screen beside the strip where the display has room, else what fits.
QSize DesktopWindow::preferredSize() const {
    // A screen view hinting 1440 × 900 gives 1860 × 900, which is then bounded to the display's
    // available size in each dimension.
    const QSize whole(screen_->sizeHint().width() + stripWidth, screen_->sizeHint().height());
    const QScreen* display = QWidget::screen();
    // When the widget has no screen yet, the full size is used.
    return display ? whole.boundedTo(display->availableGeometry().size()) : whole;
}

QWidget* DesktopWindow::zoomRow(QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* zoom = new QComboBox(row);
    for (const double factor : ScreenView::zooms) {
        // One entry per ScreenView::zooms value, with the factor as item data, for example "2×"
        // holding 2.0.
        zoom->addItem(QString::number(factor) + "×", factor);
    }
    zoom->setToolTip(tr("Draws the simulated screen larger: at 2× the menu bar reads as on a Retina Mac"));
    // Connected after the items are added, so filling the combo does not call setZoom; only the
    // person's choice does.
    connect(zoom, &QComboBox::currentIndexChanged, this,
            [this, zoom] { screen_->setZoom(zoom->currentData().toDouble()); });
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Zoom"), row));
    layout->addWidget(zoom);
    layout->addStretch(1);
    return row;
}

// The controls scroll where the display is short; the log below them can be
// dragged taller.
QWidget* DesktopWindow::controlStrip(const RunningBarlo& barlo) {
    // Created without a parent; the splitter takes it in addWidget below.
    auto* controls = new QScrollArea;
    controls->setWidgetResizable(true);
    controls->setFrameShape(QFrame::NoFrame);
    controls->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget(controls);
    // These four are kept in members because refreshControls calls their refresh; the other groups
    // are not refreshed from here.
    apps_ = new AppControls(mac_, strip);
    system_ = new SystemControls(mac_, strip);
    savePanels_ = new SavePanelControls(mac_, strip);
    auto* keys = new QLabel(tr("Keys: Ctrl is ⌘, Alt is ⌥, Super is ⌃. "
                               "Drag an icon with Ctrl held to move it. "
                               "⌃⌥⌘M (Super+Alt+Ctrl+M) shows or hides the icons, ⌃⌥⌘F searches; "
                               "a click on empty menu bar shows or hides them too."),
                            strip);
    keys->setWordWrap(true);
    auto* layout = new QVBoxLayout(strip);
    layout->addWidget(zoomRow(strip));
    auto* barloControls = new BarloControls(mac_, barlo.controller(), strip);
    // Forwards BarloControls' request through the window's own signal; the subscription lives as
    // long as subscriptions_.
    subscriptions_.push_back(barloControls->startOverRequested().connect([this] { startOverRequested_.emit(); }));
    layout->addWidget(barloControls);
    layout->addWidget(apps_);
    layout->addWidget(system_);
    layout->addWidget(new AutomationControls(mac_, strip));
    layout->addWidget(new ItemMoverControls(mac_, barlo.controller(), strip));
    layout->addWidget(savePanels_);
    layout->addWidget(keys);
    layout->addStretch(1);
    controls->setWidget(strip);

    auto* split = new QSplitter(Qt::Vertical, this);
    // The whole strip has a fixed width, so every resize goes to the screen area.
    split->setFixedWidth(stripWidth);
    split->setChildrenCollapsible(false);
    split->addWidget(controls);
    log_ = new LogPanel(mac_, split);
    split->addWidget(log_);
    // Extra height is shared 3:1 between the controls and the log, and
    // setChildrenCollapsible(false) keeps either pane from being dragged away entirely.
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    return split;
}

void DesktopWindow::refreshControls() {
    // Cleared first, so a change raised during these refreshes schedules another pass.
    refreshPending_ = false;
    apps_->refresh();
    system_->refresh();
    log_->refresh();
    savePanels_->refresh();
}

} // namespace barlo::desktop
