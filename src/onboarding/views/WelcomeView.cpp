/*
 * Builds the welcome window's content from the guide's current step: a step widget and a footer of
 * buttons, stacked in one column and both rebuilt whenever the step changes. showStep replaces the
 * old pair and subscribes to what the new step must follow: trust on the choose step, the hide
 * detector on the try-it step, and the login item state. It then emits contentChanged so the
 * window can resize. Footer buttons never take focus, so keyPressEvent routes Return to the
 * default button.
 */
#include "onboarding/views/WelcomeView.h"

#include "hiding/MenuBarController.h"
#include "onboarding/views/DefaultButton.h"
#include "onboarding/views/FilledPanel.h"
#include "onboarding/views/MenuBarSketch.h"
#include "onboarding/views/WelcomeItemList.h"
#include "platform/qt/SystemStyle.h"
#include "settings/views/ColouredText.h"
#include "settings/views/SymbolLabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace barlo {

namespace {

struct PhaseTexts {
    const char* title;
    const char* text;
};

// Maps each try-it phase to its heading and body. The trailing empty pair is reached only if the
// phase holds a value outside the three cases.
PhaseTexts textsOf(TryItPhase phase) {
    switch (phase) {
    case TryItPhase::shown:
        return {"Try it", "Click the divider in your menu bar to hide the icons you chose."};
    case TryItPhase::hiddenNow:
        return {"Try it", "Your icons are hidden right now. Click « in your menu bar to show them, then click the "
                          "divider to hide them again."};
    case TryItPhase::done:
        return {"That’s it", "Click « to bring them back."};
    }
    return {"", ""};
}

// The font arrives by value, so the caller's style font is left unchanged.
QFont semibold(QFont font) {
    font.setWeight(QFont::DemiBold);
    return font;
}

// The guide's texts wrap to the width its column gives them.
ColouredText* guideText(const QString& text, ColouredText::Colour colour, const QFont& font, QWidget* parent) {
    auto* label = new ColouredText(text, colour, font, parent);
    label->setWordWrap(true);
    return label;
}

SymbolLabel* guideSymbol(const char* name, double pointSize, ColouredText::Colour colour, QWidget* parent) {
    return new SymbolLabel({.name = name, .pointSize = pointSize, .isTemplate = true}, colour, parent);
}

// The layout is installed on `widget`, which owns it. `margin` applies to all four sides and
// defaults to none.
QVBoxLayout* columnOf(QWidget* widget, int spacing, int margin = 0) {
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(spacing);
    return column;
}

// A title over its text, as each step starts.
QWidget* heading(const QString& title, const QFont& titleFont, const QString& text, QWidget* parent) {
    auto* block = new QWidget(parent);
    QVBoxLayout* column = columnOf(block, WelcomeView::headingSpacing);
    column->addWidget(guideText(title, &SystemColours::primaryLabel, semibold(titleFont), block));
    column->addWidget(guideText(text, &SystemColours::secondaryLabel, SystemStyle::body(), block));
    return block;
}

// A row of the manual panel: its symbol, a headline over a line of text, and
// what else the row holds.
QWidget* panelRow(const char* symbol, const QString& headline, const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(WelcomeView::rowSpacing);
    layout->addWidget(guideSymbol(symbol, SystemStyle::body().pixelSize(), &SystemColours::secondaryLabel, row), 0,
                      Qt::AlignTop);
    auto* words = new QWidget(row);
    QVBoxLayout* column = columnOf(words, WelcomeView::panelTextSpacing);
    column->addWidget(guideText(headline, &SystemColours::primaryLabel, SystemStyle::headline(), words));
    column->addWidget(guideText(text, &SystemColours::secondaryLabel, SystemStyle::callout(), words));
    // The words column takes stretch 1 and fills the room beside the symbol. makeManualPanel later
    // appends a button to this same horizontal layout.
    layout->addWidget(words, 1, Qt::AlignTop);
    return row;
}

} // namespace

WelcomeView::WelcomeView(Platform& platform, WelcomeGuide& guide, Preferences& preferences, QWidget* parent)
    : QWidget(parent), platform_(platform), guide_(guide), preferences_(preferences) {
    // A fixed width of 520 lets heightForWidth size the wrapped texts, and sizeHint asks for
    // exactly that height.
    setFixedWidth(width);
    // Return reaches the view wherever the click left the focus.
    setFocusPolicy(Qt::StrongFocus);
    column_ = columnOf(this, spacing, margin);
    stepChanges_ = guide_.step().observe([this](WelcomeStep) { showStep(); });
    showStep();
}

QSize WelcomeView::sizeHint() const { return {width, heightForWidth(width)}; }

void WelcomeView::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter both click the current footer's default button. Other keys go
    // on to QWidget.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_) {
        defaultButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The old step goes later: the click that moved on may still be running in
// one of its buttons.
void WelcomeView::showStep() {
    // The old step's subscriptions are dropped first, so none of them can call showStep again or
    // reach widgets that are about to be deleted.
    stepObservations_.clear();
    for (QWidget* old : {step_, footer_}) {
        if (old) {
            column_->removeWidget(old);
            old->hide();
            old->deleteLater();
        }
    }
    switch (guide_.step().get()) {
    case WelcomeStep::intro:
        step_ = makeIntro();
        break;
    case WelcomeStep::choose:
        step_ = makeChoose();
        // A change in trust rebuilds the choose step, so granting access can swap the manual panel
        // for the item list.
        stepObservations_.push_back(guide_.trusted().observe([this](bool) { showStep(); }));
        break;
    case WelcomeStep::tryIt:
        step_ = makeTryIt();
        stepObservations_.push_back(guide_.detector().observe([this](const FirstHideDetector& now) {
            // The detector may report often, but the step is rebuilt only when its phase differs
            // from the one makeTryIt recorded, for example from shown to hiddenNow.
            if (now.phase() != shownPhase_) {
                showStep();
            }
        }));
        break;
    }
    // Each step's footer has exactly one default button, so makeFooter always overwrites
    // defaultButton_ with the new footer's button.
    footer_ = makeFooter();
    // A layout shows what it is given only on a later turn of Qt's loop.
    for (QWidget* added : {step_, footer_}) {
        column_->addWidget(added);
        added->show();
    }
    contentChanged_.emit();
}

QWidget* WelcomeView::makeIntro() {
    auto* step = new QWidget(this);
    QVBoxLayout* column = columnOf(step, spacing);
    column->addWidget(heading("Welcome to Barlo", SystemStyle::largeTitle(),
                              "Barlo adds one small divider to your menu bar. Icons to its left can be tucked away "
                              "with one click.",
                              step));
    // The divider style is read once here. A later change to that preference does not redraw this
    // step.
    column->addWidget(new MenuBarSketch(preferences_.dividerStyle.get(), step));
    return step;
}

QWidget* WelcomeView::makeChoose() {
    auto* step = new QWidget(this);
    QVBoxLayout* column = columnOf(step, stepSpacing);
    column->addWidget(heading("Choose what to hide", SystemStyle::title1(),
                              "Turn on the icons you rarely need. You can change this later in Settings.", step));
    // The item list appears only when the guide has a controller and reports it can list items.
    // Otherwise the manual panel offers access or dragging by hand.
    if (MenuBarController* controller = guide_.controller(); controller && guide_.listsItems()) {
        column->addWidget(
            new WelcomeItemList(platform_.runLoop, controller->itemMover(), controller->itemIndex(), step));
    } else {
        column->addWidget(makeManualPanel(step));
    }
    return step;
}

QWidget* WelcomeView::makeManualPanel(QWidget* parent) {
    auto* panel = new FilledPanel(parent);
    QVBoxLayout* column = columnOf(panel, stepSpacing, panelMargin);
    QWidget* access = panelRow("hand.raised", "Accessibility access (optional)",
                               "Lets Barlo list your icons and move them for you, so you never need to drag.", panel);
    auto* grant = new QPushButton(QString::fromUtf8("Grant Access…"), access);
    // The button only asks the guide for access. If trust then changes, the choose step's trusted
    // observation rebuilds the step.
    connect(grant, &QPushButton::clicked, this, [this] { guide_.requestAccess(); });
    // The cast holds because panelRow always gives its row a QHBoxLayout. The button lands after
    // the words column, aligned to the top.
    static_cast<QHBoxLayout*>(access->layout())->addWidget(grant, 0, Qt::AlignTop);
    column->addWidget(access);
    column->addWidget(panelRow("hand.draw", "Or do it by hand",
                               QString::fromUtf8("Hold ⌘ and drag icons to the left of the divider."), panel));
    return panel;
}

QWidget* WelcomeView::makeTryIt() {
    // The phase is stored before the texts are chosen, so showStep's detector observer compares
    // against what this step actually shows.
    shownPhase_ = guide_.detector().get().phase();
    const PhaseTexts texts = textsOf(shownPhase_);
    const bool done = shownPhase_ == TryItPhase::done;
    auto* step = new QWidget(this);
    QVBoxLayout* column = columnOf(step, stepSpacing);
    column->addWidget(
        heading(QString::fromUtf8(texts.title), SystemStyle::title1(), QString::fromUtf8(texts.text), step));

    auto* panel = new FilledPanel(step);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
    row->setSpacing(rowSpacing);
    // In the done phase, a green check replaces the click symbol and the finished message replaces
    // the hint.
    row->addWidget(guideSymbol(done ? "checkmark.circle.fill" : "cursorarrow.click", SystemStyle::title3().pixelSize(),
                               done ? &SystemColours::green : &SystemColours::accent, panel));
    row->addWidget(guideText(done ? "Your icons are tucked away. Right-click the divider any time for Settings "
                                    "and shortcuts."
                                  : "Look for the divider in your menu bar.",
                             &SystemColours::primaryLabel, SystemStyle::body(), panel),
                   1);
    column->addWidget(panel);
    column->addWidget(makeLaunchAtLogin(step));
    return step;
}

// Bound both ways: the system's status of the login item shows at once.
QWidget* WelcomeView::makeLaunchAtLogin(QWidget* parent) {
    auto* launch = new QCheckBox("Launch Barlo at login", parent);
    launch->setFont(SystemStyle::body());
    launch->setChecked(preferences_.launchAtLogin());
    // Only user clicks write the preference. The observer below sets the box with signals blocked,
    // so a change reported by the system is not written back.
    connect(launch, &QCheckBox::toggled, this, [this](bool on) { preferences_.setLaunchAtLogin(on); });
    // The subscription lives in stepObservations_, which showStep clears before this checkbox's
    // step is scheduled for deletion.
    stepObservations_.push_back(preferences_.loginItemState().observe([this, launch](LoginItemState) {
        const QSignalBlocker quiet(launch);
        launch->setChecked(preferences_.launchAtLogin());
    }));
    return launch;
}

QWidget* WelcomeView::makeFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    const WelcomeStep step = guide_.step().get();
    row->addWidget(guideText(QString("Step %1 of %2").arg(WelcomeSteps::number(step)).arg(WelcomeSteps::total),
                             &SystemColours::secondaryLabel, SystemStyle::caption(), footer));
    row->addStretch();
    // Makes one footer button, connects it to a view action through a pointer to member, and
    // records it as the default when asked. Buttons go in left to right after the stretch, so the
    // default, added last in every case, sits at the right edge.
    const auto button = [this, row, footer](const char* title, void (WelcomeView::*action)(), bool isDefault) {
        QPushButton* added = isDefault ? new DefaultButton(title, footer) : new QPushButton(title, footer);
        // The view keeps the focus, so that Return reaches it.
        added->setFocusPolicy(Qt::NoFocus);
        connect(added, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
        row->addWidget(added);
        if (isDefault) {
            defaultButton_ = added;
        }
    };
    // Back appears only after the intro, and Skip and Continue both move forward. The last step's
    // Settings and Done only emit the view's signals.
    switch (step) {
    case WelcomeStep::intro:
        button("Skip", &WelcomeView::forward, false);
        button("Continue", &WelcomeView::forward, true);
        break;
    case WelcomeStep::choose:
        button("Back", &WelcomeView::back, false);
        button("Skip", &WelcomeView::forward, false);
        button("Continue", &WelcomeView::forward, true);
        break;
    case WelcomeStep::tryIt:
        button("Back", &WelcomeView::back, false);
        button("Open Settings", &WelcomeView::openSettings, false);
        button("Done", &WelcomeView::done, true);
        break;
    }
    return footer;
}

} // namespace barlo
