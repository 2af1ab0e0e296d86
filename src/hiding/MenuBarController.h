#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/DividerTitles.h"
#include "discovery/ItemArrangementStore.h"
#include "discovery/MenuBarItemIndex.h"
#include "hiding/CalibrationStore.h"
#include "hiding/CollapseSequence.h"
#include "hiding/CollapsingDivider.h"
#include "hiding/DividerGlyph.h"
#include "hiding/HidingState.h"
#include "hiding/OverflowWatch.h"
#include "hiding/RevealPolicy.h"
#include "hiding/SectionControl.h"
#include "hiding/ToastAnchor.h"
#include "moving/HiddenSection.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "settings/FeatureTipStore.h"
#include "settings/Preferences.h"
#include "triggers/EmptyMenuBarTrigger.h"
#include "triggers/HotkeyManager.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace barlo {

class MenuBarItemMover;

// The heart of Barlo: the divider status items and the hidden/shown state of
// the icons left of them. Every request becomes one assignment of `state`
// followed by applyState(), which makes the status items match it.
class MenuBarController final : public SectionControl, public HiddenSection, private CollapsingDivider {
public:
    static constexpr const char* dividerAutosaveName = "com.quillfen.Barlo.separator";
    static constexpr const char* alwaysHiddenAutosaveName = "com.quillfen.Barlo.alwaysHidden";
    static constexpr const char* hidingDidChangeNotification = "com.quillfen.Barlo.hidingDidChange";
    static constexpr double alwaysHiddenShownLength = 20;
    // What the always-hidden divider shows while everything is shown.
    static const SymbolImage& alwaysHiddenSymbol();
    // After showing, the glyph waits for the divider to have shrunk.
    static constexpr Duration glyphFadeInDelay = seconds(0.26);
    // The first hold on a collapsed section lets the icons come back before work starts.
    static constexpr Duration holdSettle = seconds(0.35);
    // Before opening an item, the icons that were just shown settle.
    static constexpr Duration openItemSettle = seconds(0.41);
    // The divider menu lists at most this many hidden icons, then "More…".
    static constexpr std::size_t maxHiddenRows = 12;
    static constexpr double hiddenRowIconSize = 16;

    // Keeps the hidden section on screen while it lives (the mover's work);
    // the last one released on a section collapsed meanwhile collapses it again.
    class Hold final : public SectionHold {
    public:
        Hold(WeakPtr<MenuBarController> controller, bool takenWhileHidden)
            : controller_(std::move(controller)), takenWhileHidden_(takenWhileHidden) {}
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&&) = delete;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() override;

    private:
        WeakPtr<MenuBarController> controller_;
        bool takenWhileHidden_;
    };

    // Runs the creation sequence: the divider enters the menu bar and the
    // hidden section starts collapsing. `ownApplicationElement` is Barlo's
    // own accessibility element, through which it reads its dividers' frames;
    // `featureTips` learns that search was opened; the item mover, made on
    // first use, works over `itemArrangementStore`; `glyph` is drawn on the divider.
    MenuBarController(Platform& platform, Preferences& sharedPreferences, FeatureTipStore& featureTips,
                      const AXUIElement& ownApplicationElement, ItemArrangementStore& itemArrangementStore,
                      std::unique_ptr<DividerGlyph> glyph);
    ~MenuBarController();
    MenuBarController(const MenuBarController&) = delete;
    MenuBarController& operator=(const MenuBarController&) = delete;

    const HidingState& state() const override { return state_; }
    bool isRunning() const override { return isRunning_; }
    int holdsShown() const override { return holdsShown_; }
    StatusItem& separatorItem() override { return *separatorItem_; }
    // Present exactly while the always-hidden section is on.
    StatusItem* alwaysHiddenItem() { return alwaysHiddenItem_.get(); }
    bool anythingHidden() const { return state_.anythingHidden(alwaysHiddenItem_ != nullptr); }
    const Logger& log() const { return log_; }
    Platform& platform() { return platform_; }
    RevealPolicy& revealPolicy() { return revealPolicy_; }
    OverflowWatch& overflowWatch() { return overflowWatch_; }
    // A collapse is still setting and verifying the divider's width.
    bool isCollapsing() const { return calibrationTask_.isActive(); }
    HotkeyManager& hotkeys() { return hotkeys_; }
    WeakPtr<MenuBarController> weakPtr() const { return weak_.getWeakPtr(); }

    // What the controller asks of the windows and services above it; each
    // receiver opens its own.
    const Signal<>& searchRequested() const { return searchRequested_; }
    const Signal<>& settingsRequested() const { return settingsRequested_; }
    const Signal<>& updateCheckRequested() const { return updateCheckRequested_; }

    // The divider menu, built from the current state, preferences and index.
    std::shared_ptr<Menu> dividerMenu();
    // Opens the divider menu below the divider.
    void showDividerMenu();
    // Opens the divider menu at a point (screen space).
    void showDividerMenu(Point location);

    // State operations.
    void toggle() override;
    void showAll();
    void show() override;
    void hide() override;
    void tuckAlwaysHidden();

    // Commands of the dividers and the divider menu.
    void separatorClicked();
    void alwaysHiddenClicked();
    void menuToggle() { toggle(); }
    void menuShowAll() { showAll(); }
    void openSearch();
    void openSettings();
    void recalibrate();
    void saveDiagnostics();
    // A hidden row of the divider menu: opens the item its represented
    // object names, unless the mover is busy.
    void revealFromMenu(const std::any& representedObject);
    void toggleLaunchAtLogin();
    void checkForUpdates() { updateCheckRequested_.emit(); }

    // Shows what hides the item, finds it again in a fresh scan and clicks
    // it open; logs when it cannot be reached.
    static Task<> openItem(WeakPtr<MenuBarController> controller, MenuBarItemID id);

    void applyState();
    void applyPreferences();

    // Waits holdSettle when this hold is the one that brings the icons back.
    static Task<Hold> takeHold(WeakPtr<MenuBarController> controller);
    // The same hold, as the item mover takes it.
    Task<std::unique_ptr<SectionHold>> holdShown() override;
    // Made on first use.
    MenuBarItemMover& itemMover();
    // True while the item mover moves an item; asking does not make one.
    bool isItemMoverBusy() const;
    // Where toasts appear; `overflowButton` is the system overflow button's
    // last known frame (accessibility space).
    ToastAnchor toastAnchor(const std::optional<Rect>& overflowButton) const;
    // The frame (accessibility space) of Barlo's own status item with this
    // title, read through accessibility; nothing when it cannot be read.
    std::optional<Rect> ownItemFrame(std::string_view title) const;
    // The collapsed width of the always-hidden divider.
    double alwaysHiddenCollapsedWidth() const;
    double mainScreenWidth() const;
    double dividerLength() const { return DividerStyles::dividerLength(preferences.dividerStyle.get()); }

    Preferences& preferences;
    CalibrationStore calibration;
    // The last scan of the menu bar, empty until something refreshes it.
    MenuBarItemIndex itemIndex;

private:
    void configureDivider();
    void observeSystem();
    void connectTriggers();
    void registerHotkeys();
    void observePreferences();
    void setState(HidingState newState);
    void syncAlwaysHiddenDivider();
    void applyAlwaysHiddenDivider();
    void releaseHold(bool takenWhileHidden);
    void setDividerLength(double length) override { separatorItem_->setLength(length); }
    double shownDividerLength() const override { return dividerLength(); }
    std::optional<Rect> dividerFrame() const override { return ownItemFrame(dividerTitle); }
    bool isCollapsed() const override { return state_.isHidden; }
    bool isHeldOpen() const override { return holdsShown_ != 0; }
    // Calls `action` when run, if the controller is still there: for
    // buttons, menu items and jobs that may outlive it.
    std::function<void()> whileAlive(void (MenuBarController::*action)()) const;
    // Runs `job` on the main loop later, if the controller is still there.
    void later(void (MenuBarController::*job)());
    void addHiddenRows(Menu& menu);

    Platform& platform_;
    FeatureTipStore& featureTips_;
    const AXUIElement& ownApplicationElement_;
    Logger log_;
    std::shared_ptr<StatusItem> separatorItem_;
    std::unique_ptr<DividerGlyph> glyph_;
    HidingState state_;
    std::shared_ptr<StatusItem> alwaysHiddenItem_;
    bool isRunning_ = false;
    TaskHandle calibrationTask_;
    int holdsShown_ = 0;
    HotkeyManager hotkeys_;
    EmptyMenuBarTrigger emptyBarTrigger_;
    RevealPolicy revealPolicy_;
    CollapseSequence collapseSequence_;
    OverflowWatch overflowWatch_;
    ItemArrangementStore& itemArrangementStore_;
    std::unique_ptr<MenuBarItemMover> itemMover_;
    // Builds and writes the report the user last asked to save.
    TaskHandle diagnosticsTask_;
    Signal<> searchRequested_;
    Signal<> settingsRequested_;
    Signal<> updateCheckRequested_;
    // Started by the divider menu: the index refresh of an opening, the item a hidden row opens.
    TaskHandle indexRefreshTask_;
    TaskHandle openItemTask_;
    std::vector<Subscription> observations_;
    WeakPtrFactory<MenuBarController> weak_{this};
};

} // namespace barlo
