/*
 * Drives the divider status items from one HidingState. Each request builds a new state for
 * setState(), which tells the reveal policy on any change and posts hidingDidChangeNotification
 * only when isHidden flips. It always ends in applyState(), which either spawns the collapse
 * sequence or keeps the divider at its shown length and fades the glyph in. Holds counted in
 * holdsShown_ postpone a collapse until the last is released. Screen and preference changes
 * re-apply through run-loop jobs that do nothing once the controller is gone.
 */
#include "hiding/MenuBarController.h"

#include "discovery/DividerTitles.h"
#include "discovery/MenuBarAccessibility.h"
#include "hiding/DividerButtons.h"
#include "moving/MenuBarItemMover.h"
#include "platform/core/Sleep.h"
#include "triggers/MenuBarStripGeometry.h"

namespace barlo {

namespace {

// Adapts takeHold() to the SectionHold interface: the hold is moved onto the heap, so dropping the
// pointer runs ~Hold() and releases it.
Task<std::unique_ptr<SectionHold>> holdingShown(WeakPtr<MenuBarController> controller) {
    auto taking = MenuBarController::takeHold(std::move(controller));
    MenuBarController::Hold hold = co_await taking;
    co_return std::make_unique<MenuBarController::Hold>(std::move(hold));
}

} // namespace

// Members are built in declaration order, not list order; each companion here is given only
// members declared above it, such as dividerMenu_ after itemIndex_, itemOpening_ and diagnostics_.
MenuBarController::MenuBarController(Platform& platform, Preferences& preferences, FeatureTipStore& featureTips,
                                     const AXUIElement& ownApplicationElement,
                                     ItemArrangementStore& itemArrangementStore, std::unique_ptr<DividerGlyph> glyph,
                                     std::unique_ptr<ToastViewFactory> toastViews)
    : platform_(platform), preferences_(preferences), featureTips_(featureTips),
      ownApplicationElement_(ownApplicationElement), itemArrangementStore_(itemArrangementStore),
      log_(platform.log, "menubar"), calibration_(platform.standardUserDefaults), itemIndex_(platform),
      separatorItem_(platform.statusBar.statusItem(DividerStyles::dividerLength(preferences_.dividerStyle.get()))),
      alwaysHiddenDivider_(platform, calibration_, ownApplicationElement), glyph_(std::move(glyph)),
      hotkeys_(platform.hotkeys, platform.runLoop), emptyBarTrigger_(platform),
      revealPolicy_(*this, platform, preferences),
      collapseSequence_(platform, calibration_, static_cast<CollapsingDivider&>(*this), alwaysHiddenDivider_),
      itemOpening_(*this, revealPolicy_, platform), diagnostics_(platform, separatorItem_, ownApplicationElement),
      dividerMenu_(*this, static_cast<DividerCommands&>(*this), {itemIndex_, itemOpening_, diagnostics_}, platform,
                   preferences),
      overflowWatch_(*this, dividerMenu_, collapseSequence_, platform), toasts_(platform, std::move(toastViews)),
      newItemNotice_(platform, preferences, toasts_, static_cast<ItemMoverSource&>(*this)) {
    configureDivider();
    connectTriggers();
    observeSystem();
    observePreferences();
    // isRunning_ is still false here, so an always-hidden divider added by
    // syncAlwaysHiddenDivider() only re-applies the state instead of showing all at launch.
    applyPreferences();
    overflowWatch_.installMouseDownMonitor();
    overflowWatch_.installClickTap();
    // The default state is hidden, so this first application spawns the collapse.
    applyState();
    toasts_.setAnchor(this);
    startNewItemWatcher();
    isRunning_ = true;
}

MenuBarController::~MenuBarController() = default;

void MenuBarController::configureDivider() {
    separatorItem_->setAutosaveName(dividerAutosaveName);
    StatusBarButton& button = separatorItem_->button();
    glyph_->attach(button);
    describeDividerButton(button);
    // The custom action captures a weak pointer because the button may call it after the
    // controller is gone; it reports success either way.
    button.setAccessibilityCustomActions({{.name = "Barlo options", .handler = [self = weakPtr()] {
                                               if (self) {
                                                   self->dividerMenu_.showBelow(*self->separatorItem_);
                                               }
                                               return true;
                                           }}});
    button.setAction(whileAlive(&MenuBarController::separatorClicked));
    button.sendActionOn(dividerActionMask);
}

// The empty menu bar and the hotkeys act on the section through the
// controller; the triggers' objects only detect.
void MenuBarController::connectTriggers() {
    // These lambdas capture this directly; their subscriptions live in observations_, which the
    // controller owns.
    observations_.push_back(emptyBarTrigger_.clicked().connect([this] { revealPolicy_.emptyBarClicked(); }));
    observations_.push_back(emptyBarTrigger_.hovered().connect([this] { revealPolicy_.emptyBarHovered(); }));
    observations_.push_back(hotkeys_.pressed().connect(
        [this](HotkeyManager::Slot slot) { slot == HotkeyManager::Slot::toggle ? toggle() : openSearch(); }));
}

void MenuBarController::observeSystem() {
    observations_.push_back(
        platform_.defaultCenter.addObserver(applicationDidChangeScreenParametersNotification,
                                            [this](const Notification&) { later(&MenuBarController::applyState); }));
}

// One deferred re-application per change of a preference the controller
// applies, for itself and the subsystems it configures.
void MenuBarController::observePreferences() {
    // The fold pushes one subscription per property; each change posts its own deferred
    // applyPreferences(), so two changes in one turn re-apply twice.
    const auto observe = [this](const auto&... properties) {
        const auto reapply = [this](const auto&) { later(&MenuBarController::applyPreferences); };
        (observations_.push_back(properties.observe(reapply)), ...);
    };
    const Preferences& p = preferences_;
    observe(p.toggleHotkey, p.searchHotkey, p.dividerStyle, p.showOnEmptyClick, p.showOnHover, p.alwaysHiddenSection,
            p.showOnLowBattery, p.lowBatteryThreshold, p.showOnNetworkChange);
}

std::function<void()> MenuBarController::whileAlive(void (MenuBarController::*action)()) const {
    return [self = weakPtr(), action] {
        if (MenuBarController* controller = self.get()) {
            (controller->*action)();
        }
    };
}

void MenuBarController::later(void (MenuBarController::*job)()) { platform_.runLoop.post(whileAlive(job)); }

// Every state change goes through here, then applyState().
void MenuBarController::setState(HidingState newState) {
    // applyState() runs even when nothing changed: hide() while hidden sends no notification but
    // cancels the running collapse and starts it again.
    const HidingState old = std::exchange(state_, newState);
    if (old != newState) {
        revealPolicy_.stateDidChange();
    }
    if (old.isHidden != newState.isHidden) {
        platform_.defaultCenter.post({.name = hidingDidChangeNotification,
                                      .object = this,
                                      .userInfo = {{"isHidden", PropertyValue(newState.isHidden)}}});
    }
    applyState();
}

// Clears showsAll either way, so a toggle from shown-all hides while keeping showsAll false under
// isHidden.
void MenuBarController::toggle() { setState({.isHidden = !state_.isHidden, .showsAll = false}); }

void MenuBarController::showAll() { setState({.isHidden = false, .showsAll = true}); }

// Does nothing when already shown, so a shown-all state stays shown-all.
void MenuBarController::show() {
    if (state_.isHidden) {
        setState({.isHidden = false, .showsAll = false});
    }
}

void MenuBarController::hide() { setState({.isHidden = true, .showsAll = false}); }

// Leaves the hidden section shown and drops showsAll, whatever the state was.
void MenuBarController::tuckAlwaysHidden() { setState({.isHidden = false, .showsAll = false}); }

void MenuBarController::applyState() {
    // The glyph is hidden on every application and comes back only through the delayed fade-in
    // below.
    glyph_->hide();
    calibrationTask_.cancel();
    if (state_.isHidden && holdsShown_ == 0) {
        calibrationTask_ = spawn(platform_.runLoop, CollapseSequence::collapse(collapseSequence_.weakPtr()));
    } else if (state_.isHidden) {
        // Held on screen: the collapse waits for the last hold.
        separatorItem_->setLength(dividerLength());
    } else {
        separatorItem_->setLength(dividerLength());
        // The delayed job checks the state again, so a hide within glyphFadeInDelay leaves the
        // glyph hidden.
        platform_.runLoop.postAt(platform_.runLoop.monotonicNow() + glyphFadeInDelay, [self = weakPtr()] {
            if (self && !self->state_.isHidden) {
                self->glyph_->fadeIn();
            }
        });
    }
    // The always-hidden divider follows the state first; the reveal policy and the overflow watch
    // then learn it was applied.
    alwaysHiddenDivider_.apply(state_);
    revealPolicy_.stateDidApply();
    overflowWatch_.stateDidApply();
}

double MenuBarController::dividerLength() const {
    return DividerStyles::dividerLength(preferences_.dividerStyle.get());
}

void MenuBarController::applyPreferences() {
    glyph_->setStyle(preferences_.dividerStyle.get());
    emptyBarTrigger_.configure(preferences_.showOnEmptyClick.get(), preferences_.showOnHover.get());
    syncAlwaysHiddenDivider();
    revealPolicy_.syncConditionTriggers();
    // While hidden the divider's length belongs to the collapse sequence, so a style change only
    // resizes it when shown.
    if (!state_.isHidden) {
        separatorItem_->setLength(dividerLength());
    }
    registerHotkeys();
}

// A combination held elsewhere leaves its slot empty until the next re-apply tries again.
void MenuBarController::registerHotkeys() {
    if (!hotkeys_.registerHotkey(preferences_.toggleHotkey.get(), HotkeyManager::Slot::toggle)) {
        log_.error("toggle hotkey could not be registered");
    }
    if (!hotkeys_.registerHotkey(preferences_.searchHotkey.get(), HotkeyManager::Slot::search)) {
        log_.error("search hotkey could not be registered");
    }
}

void MenuBarController::syncAlwaysHiddenDivider() {
    // Adding while running shows everything, during creation it only re-applies; removing drops
    // showsAll, since no section is left for it to show.
    const bool wanted = preferences_.alwaysHiddenSection.get();
    if (wanted && !hasAlwaysHiddenDivider()) {
        alwaysHiddenDivider_.add(whileAlive(&MenuBarController::alwaysHiddenClicked));
        isRunning_ ? showAll() : applyState();
    } else if (!wanted && hasAlwaysHiddenDivider()) {
        alwaysHiddenDivider_.remove();
        if (state_.showsAll) {
            setState({.isHidden = false, .showsAll = false});
        } else {
            applyState();
        }
    }
}

// A menu request wins over option-click, which shows all only when the always-hidden divider
// exists; with no current event this is a plain toggle.
void MenuBarController::separatorClicked() {
    const auto event = platform_.application.currentEvent();
    if (event && asksForMenu(*event)) {
        dividerMenu_.showBelow(*separatorItem_);
    } else if (hasAlwaysHiddenDivider() && event && (event->flags & ModifierFlag::option) != 0) {
        showAll();
    } else {
        toggle();
    }
}

void MenuBarController::alwaysHiddenClicked() {
    // The menu opens at the mouse location rather than below a status item; a plain click tucks
    // the always-hidden section away.
    if (const auto event = platform_.application.currentEvent(); event && asksForMenu(*event)) {
        dividerMenu_.showAt(platform_.eventMonitors.mouseLocation());
    } else {
        tuckAlwaysHidden();
    }
}

void MenuBarController::openSearch() {
    featureTips_.markSearchUsed();
    searchRequested_.emit();
}

// Barlo comes forward first, so that the settings window opens in front.
void MenuBarController::openSettings() {
    platform_.application.activate();
    settingsRequested_.emit();
}

void MenuBarController::recalibrate() {
    // Clears stored calibration, then re-applies, which starts a fresh collapse when hidden.
    calibration_.removeAll();
    applyState();
}

// The moved-from hold is left with an empty pointer, so only one of the two releases.
MenuBarController::Hold::Hold(Hold&& other) noexcept : controller_(std::exchange(other.controller_, {})) {}

MenuBarController::Hold::~Hold() {
    if (MenuBarController* controller = controller_.get()) {
        controller->releaseHold();
    }
}

// A vanished controller yields an empty hold that releases nothing. The count rises before any
// wait, so going from 0 to 1 waits holdSettle if hidden, while a second hold taken meanwhile
// returns at once.
Task<MenuBarController::Hold> MenuBarController::takeHold(WeakPtr<MenuBarController> controller) {
    MenuBarController* self = controller.get();
    if (!self) {
        co_return Hold({});
    }
    const bool first = self->holdsShown_++ == 0;
    Hold hold(controller);
    if (first && self->state_.isHidden) {
        // A collapse or calibration under way would narrow the divider again.
        self->calibrationTask_.cancel();
        self->separatorItem_->setLength(self->dividerLength());
        auto settle = sleepFor(holdSettle);
        co_await settle;
    }
    co_return std::move(hold);
}

Task<std::unique_ptr<SectionHold>> MenuBarController::holdShown() { return holdingShown(weakPtr()); }

MenuBarItemMover& MenuBarController::itemMover() {
    if (!itemMover_) {
        itemMover_ = std::make_unique<MenuBarItemMover>(platform_, itemArrangementStore_, *this, itemIndex_);
    }
    return *itemMover_;
}

void MenuBarController::startNewItemWatcher() {
    // Created once; start() runs on every call.
    if (!newItemWatcher_) {
        newItemWatcher_ = std::make_unique<NewItemWatcher>(platform_, itemIndex_, static_cast<NewItemListener&>(*this));
    }
    newItemWatcher_->start();
}

bool MenuBarController::isItemMoverBusy() const { return itemMover_ && itemMover_->isBusy().get(); }

// The last release carries out what waited for it: the collapse, or a re-hide that fell due.
void MenuBarController::releaseHold() {
    // Only the release that brings the count to zero acts: if hidden, applyState() runs the
    // collapse that waited, and the reveal policy learns every hold is gone.
    if (--holdsShown_ != 0) {
        return;
    }
    if (state_.isHidden) {
        applyState();
    }
    revealPolicy_.holdsReleased();
}

ToastAnchor MenuBarController::toastAnchor(const std::optional<Rect>& overflowButton) const {
    const Rect window = separatorItem_->button().windowFrame();
    std::optional<double> centre;
    if (state_.isHidden) {
        // Hidden centres under the overflow button if known; shown centres on the divider, so
        // window maxX 1000 with length 20 gives 990.
        centre = overflowButton ? std::optional(overflowButton->midX()) : std::nullopt;
    } else if (!window.isEmpty()) {
        centre = window.maxX() - dividerLength() / 2;
    }
    const std::vector<ScreenInfo> screens = platform_.screens.screens();
    std::vector<Rect> frames;
    std::optional<std::size_t> windowScreen;
    // The screen under the window's centre is matched by equality to find its index;
    // anchorScreenIndex() chooses, and the main screen is used when it returns none.
    const auto underWindow = window.isEmpty() ? std::nullopt : screenUnderPointer(window.center(), screens);
    for (std::size_t index = 0; index < screens.size(); ++index) {
        frames.push_back(screens[index].frame);
        if (underWindow && screens[index] == *underWindow) {
            windowScreen = index;
        }
    }
    const auto chosen = anchorScreenIndex(centre, frames, windowScreen);
    return {centre, chosen ? std::optional(screens[*chosen]) : platform_.screens.mainScreen()};
}

std::optional<Rect> MenuBarController::dividerFrame() const {
    return MenuBarAccessibility(platform_).extraFrame(ownApplicationElement_, dividerTitle);
}

} // namespace barlo
