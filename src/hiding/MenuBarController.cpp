#include "hiding/MenuBarController.h"

#include "discovery/MenuBarAccessibility.h"
#include "hiding/CalibrationCandidates.h"
#include "hiding/DisplayKey.h"
#include "moving/MenuBarItemMover.h"
#include "platform/core/Sleep.h"
#include "triggers/MenuBarStripGeometry.h"

#include <cmath>

namespace barlo {

namespace {

// Sent on left and right mouse up.
constexpr EventMask dividerActionMask = eventMask(EventType::leftMouseUp) | eventMask(EventType::rightMouseUp);

// The always-hidden symbol's image, the same for every use.
const PlatformImage& alwaysHiddenImage() {
    static const PlatformImage image = MenuBarController::alwaysHiddenSymbol();
    return image;
}

bool asksForMenu(const std::optional<InputEvent>& event) {
    return event && (event->type == EventType::rightMouseUp || (event->flags & ModifierFlag::control) != 0);
}

Task<std::unique_ptr<SectionHold>> holdingShown(WeakPtr<MenuBarController> controller) {
    auto taking = MenuBarController::takeHold(std::move(controller));
    MenuBarController::Hold hold = co_await taking;
    co_return std::make_unique<MenuBarController::Hold>(std::move(hold));
}

} // namespace

MenuBarController::MenuBarController(Platform& platform, Preferences& sharedPreferences, FeatureTipStore& featureTips,
                                     const AXUIElement& ownApplicationElement,
                                     ItemArrangementStore& itemArrangementStore, std::unique_ptr<DividerGlyph> glyph)
    : preferences(sharedPreferences), calibration(platform.standardUserDefaults), itemIndex(platform),
      platform_(platform), featureTips_(featureTips), ownApplicationElement_(ownApplicationElement),
      log_(platform.log, "menubar"), glyph_(std::move(glyph)), hotkeys_(platform.hotkeys, platform.runLoop),
      emptyBarTrigger_(platform), revealPolicy_(*this, platform, sharedPreferences),
      collapseSequence_(platform, calibration, static_cast<CollapsingDivider&>(*this)),
      overflowWatch_(*this, platform, collapseSequence_), itemArrangementStore_(itemArrangementStore) {
    const DividerStyle style = preferences.dividerStyle.get();
    separatorItem_ = platform_.statusBar.statusItem(DividerStyles::dividerLength(style));
    configureDivider();
    connectTriggers();
    observeSystem();
    observePreferences();
    applyPreferences();
    overflowWatch_.installMouseDownMonitor();
    overflowWatch_.installClickTap();
    applyState();
    isRunning_ = true;
}

MenuBarController::~MenuBarController() = default;

const SymbolImage& MenuBarController::alwaysHiddenSymbol() {
    static const SymbolImage symbol{.name = "eye.slash",
                                    .pointSize = 11,
                                    .weight = SymbolWeight::medium,
                                    .accessibilityDescription = "Always-hidden divider",
                                    .isTemplate = true};
    return symbol;
}

void MenuBarController::configureDivider() {
    separatorItem_->setAutosaveName(dividerAutosaveName);
    StatusBarButton& button = separatorItem_->button();
    glyph_->attach(button);
    button.setToolTip("Barlo: ⌘-drag icons to the left of this divider to hide them. Click to hide, right-click for "
                      "options.");
    button.setAccessibilityTitle(std::string(dividerTitle));
    button.setAccessibilityHelp("Click to hide or show menu bar items to the left of the divider.");
    button.setAccessibilityCustomActions({{.name = "Barlo options", .handler = [self = weakPtr()] {
                                               if (self) {
                                                   self->showDividerMenu();
                                               }
                                               return true;
                                           }}});
    button.setAction(whileAlive(&MenuBarController::separatorClicked));
    button.sendActionOn(dividerActionMask);
}

// The empty menu bar and the hotkeys act on the section through the
// controller; the triggers' objects only detect.
void MenuBarController::connectTriggers() {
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
    const auto reapply = [this](const auto&) { later(&MenuBarController::applyPreferences); };
    observations_.push_back(preferences.toggleHotkey.observe(reapply));
    observations_.push_back(preferences.searchHotkey.observe(reapply));
    observations_.push_back(preferences.dividerStyle.observe(reapply));
    observations_.push_back(preferences.showOnEmptyClick.observe(reapply));
    observations_.push_back(preferences.showOnHover.observe(reapply));
    observations_.push_back(preferences.alwaysHiddenSection.observe(reapply));
    observations_.push_back(preferences.showOnLowBattery.observe(reapply));
    observations_.push_back(preferences.lowBatteryThreshold.observe(reapply));
    observations_.push_back(preferences.showOnNetworkChange.observe(reapply));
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

void MenuBarController::toggle() { setState({.isHidden = !state_.isHidden, .showsAll = false}); }

void MenuBarController::showAll() { setState({.isHidden = false, .showsAll = true}); }

void MenuBarController::show() {
    if (state_.isHidden) {
        setState({.isHidden = false, .showsAll = false});
    }
}

void MenuBarController::hide() { setState({.isHidden = true, .showsAll = false}); }

void MenuBarController::tuckAlwaysHidden() { setState({.isHidden = false, .showsAll = false}); }

void MenuBarController::applyState() {
    glyph_->hide();
    calibrationTask_.cancel();
    if (state_.isHidden) {
        calibrationTask_ = spawn(platform_.runLoop, CollapseSequence::collapse(collapseSequence_.weakPtr()));
    } else {
        separatorItem_->setLength(dividerLength());
        platform_.runLoop.postAt(platform_.runLoop.monotonicNow() + glyphFadeInDelay, [self = weakPtr()] {
            if (self && !self->state_.isHidden) {
                self->glyph_->fadeIn();
            }
        });
    }
    applyAlwaysHiddenDivider();
    revealPolicy_.stateDidApply();
    overflowWatch_.stateDidApply();
}

void MenuBarController::applyAlwaysHiddenDivider() {
    if (!alwaysHiddenItem_) {
        return;
    }
    if (state_.showsAll) {
        alwaysHiddenItem_->setLength(alwaysHiddenShownLength);
        alwaysHiddenItem_->button().setImage(alwaysHiddenImage());
    } else {
        alwaysHiddenItem_->setLength(alwaysHiddenCollapsedWidth());
        alwaysHiddenItem_->button().setImage(std::nullopt);
    }
}

double MenuBarController::mainScreenWidth() const {
    const auto screen = platform_.screens.mainScreen();
    return screen ? screen->frame.size.width : fallbackScreenWidth;
}

double MenuBarController::alwaysHiddenCollapsedWidth() const {
    const auto stored = calibration.width(displayKey(platform_.screens.screens()));
    return stored ? *stored : std::floor(alwaysHiddenFallbackFraction * mainScreenWidth());
}

void MenuBarController::applyPreferences() {
    glyph_->setStyle(preferences.dividerStyle.get());
    emptyBarTrigger_.configure(preferences.showOnEmptyClick.get(), preferences.showOnHover.get());
    syncAlwaysHiddenDivider();
    revealPolicy_.syncConditionTriggers();
    if (!state_.isHidden) {
        separatorItem_->setLength(dividerLength());
    }
    registerHotkeys();
}

// A combination held elsewhere leaves its slot empty until the next re-apply tries again.
void MenuBarController::registerHotkeys() {
    if (!hotkeys_.registerHotkey(preferences.toggleHotkey.get(), HotkeyManager::Slot::toggle)) {
        log_.error("toggle hotkey could not be registered");
    }
    if (!hotkeys_.registerHotkey(preferences.searchHotkey.get(), HotkeyManager::Slot::search)) {
        log_.error("search hotkey could not be registered");
    }
}

void MenuBarController::syncAlwaysHiddenDivider() {
    const bool wanted = preferences.alwaysHiddenSection.get();
    if (wanted && !alwaysHiddenItem_) {
        alwaysHiddenItem_ = platform_.statusBar.statusItem(alwaysHiddenShownLength);
        alwaysHiddenItem_->setAutosaveName(alwaysHiddenAutosaveName);
        StatusBarButton& button = alwaysHiddenItem_->button();
        button.setToolTip("Barlo: icons ⌘-dragged to the left of this divider stay hidden even when the others are "
                          "shown. Click to tuck them away again.");
        button.setAccessibilityTitle(std::string(alwaysHiddenDividerTitle));
        button.setAccessibilityHelp("Click to tuck away the always-hidden menu bar items again.");
        button.setAction(whileAlive(&MenuBarController::alwaysHiddenClicked));
        button.sendActionOn(dividerActionMask);
        isRunning_ ? showAll() : applyState();
    } else if (!wanted && alwaysHiddenItem_) {
        platform_.statusBar.removeStatusItem(alwaysHiddenItem_);
        alwaysHiddenItem_.reset();
        if (state_.showsAll) {
            setState({.isHidden = false, .showsAll = false});
        } else {
            applyState();
        }
    }
}

void MenuBarController::separatorClicked() {
    const auto event = platform_.application.currentEvent();
    if (asksForMenu(event)) {
        showDividerMenu();
    } else if (alwaysHiddenItem_ && event && (event->flags & ModifierFlag::option) != 0) {
        showAll();
    } else {
        toggle();
    }
}

void MenuBarController::alwaysHiddenClicked() {
    if (asksForMenu(platform_.application.currentEvent())) {
        showDividerMenu(platform_.eventMonitors.mouseLocation());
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
    calibration.removeAll();
    applyState();
}

MenuBarController::Hold::Hold(Hold&& other) noexcept
    : controller_(std::exchange(other.controller_, {})), takenWhileHidden_(other.takenWhileHidden_) {}

MenuBarController::Hold::~Hold() {
    if (MenuBarController* controller = controller_.get()) {
        controller->releaseHold(takenWhileHidden_);
    }
}

Task<MenuBarController::Hold> MenuBarController::takeHold(WeakPtr<MenuBarController> controller) {
    MenuBarController* self = controller.get();
    if (!self) {
        co_return Hold({}, false);
    }
    const bool takenWhileHidden = self->state_.isHidden;
    const bool first = self->holdsShown_++ == 0;
    Hold hold(controller, takenWhileHidden);
    if (first && takenWhileHidden) {
        self->separatorItem_->setLength(self->dividerLength());
        auto settle = sleepFor(holdSettle);
        co_await settle;
    }
    co_return std::move(hold);
}

Task<std::unique_ptr<SectionHold>> MenuBarController::holdShown() { return holdingShown(weakPtr()); }

MenuBarItemMover& MenuBarController::itemMover() {
    if (!itemMover_) {
        itemMover_ = std::make_unique<MenuBarItemMover>(platform_, itemArrangementStore_, *this, itemIndex);
        // An icon moved into the hidden section may fit beside a collapsed
        // width that hid everything before: the watch checks at once.
        observations_.push_back(itemMover_->moveEnded().connect([this](const MenuBarItemMover::Move& move) {
            if (move.toHidden) {
                overflowWatch_.itemMoveDidEnd();
            }
        }));
    }
    return *itemMover_;
}

bool MenuBarController::isItemMoverBusy() const { return itemMover_ && itemMover_->isBusy.get(); }

void MenuBarController::releaseHold(bool takenWhileHidden) {
    const bool last = holdsShown_-- == 1;
    if (takenWhileHidden && last && state_.isHidden) {
        applyState();
    }
}

ToastAnchor MenuBarController::toastAnchor(const std::optional<Rect>& overflowButton) const {
    std::optional<double> centre;
    const Rect window = separatorItem_->button().windowFrame();
    if (state_.isHidden) {
        if (overflowButton) {
            centre = overflowButton->midX();
        }
    } else if (!window.isEmpty()) {
        centre = window.maxX() - dividerLength() / 2;
    }
    const std::vector<ScreenInfo> screens = platform_.screens.screens();
    std::optional<ScreenInfo> windowScreen;
    if (!window.isEmpty()) {
        windowScreen = screenUnderPointer(window.center(), screens);
    }
    const auto spans = [&centre](const ScreenInfo& screen) {
        return screen.frame.minX() <= *centre && *centre < screen.frame.maxX();
    };
    if (centre) {
        if (windowScreen && spans(*windowScreen)) {
            return {centre, windowScreen};
        }
        for (const ScreenInfo& screen : screens) {
            if (spans(screen)) {
                return {centre, screen};
            }
        }
    }
    return {centre, windowScreen ? windowScreen : platform_.screens.mainScreen()};
}

std::optional<Rect> MenuBarController::ownItemFrame(std::string_view title) const {
    const MenuBarAccessibility accessibility(platform_);
    for (const MenuBarExtra& extra : accessibility.extras(ownApplicationElement_)) {
        if (extra.title == title) {
            return extra.frame;
        }
    }
    return std::nullopt;
}

} // namespace barlo
