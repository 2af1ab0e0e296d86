#pragma once

#include "hiding/HidingLibrary.h"

#include "discovery/ItemArrangementStore.h"
#include "discovery/MenuBarItemIndex.h"
#include "hiding/AlwaysHiddenDivider.h"
#include "hiding/CalibrationStore.h"
#include "hiding/CollapseSequence.h"
#include "hiding/CollapsingDivider.h"
#include "hiding/DiagnosticsSaving.h"
#include "hiding/DividerCommands.h"
#include "hiding/DividerGlyph.h"
#include "hiding/DividerMenu.h"
#include "hiding/HidingState.h"
#include "hiding/ItemOpening.h"
#include "hiding/NewItemNotice.h"
#include "hiding/OverflowWatch.h"
#include "hiding/RevealPolicy.h"
#include "hiding/SectionControl.h"
#include "moving/HiddenSection.h"
#include "notices/NewItemWatcher.h"
#include "notices/ToastAnchor.h"
#include "notices/ToastPresenter.h"
#include "notices/ToastViewFactory.h"
#include "platform/Logger.h"
#include "platform/Platform.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/WeakPtr.h"
#include "settings/FeatureTipStore.h"
#include "settings/Preferences.h"
#include "triggers/EmptyMenuBarTrigger.h"
#include "triggers/HotkeyManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace barlo {

class MenuBarItemMover;

// The heart of Barlo: the divider status items and the hidden/shown state of
// the icons left of them. Every request becomes one assignment of `state`
// followed by applyState(), which makes the status items match it. The
// companions it owns see it through narrow interfaces.
class MenuBarController final : public SectionControl,
                                public HiddenSection,
                                private CollapsingDivider,
                                private DividerCommands,
                                private ItemMoverSource,
                                private NewItemListener,
                                private ToastAnchorSource {
public:
    static constexpr const char* dividerAutosaveName = "com.quillfen.Barlo.separator";
    static constexpr const char* hidingDidChangeNotification = "com.quillfen.Barlo.hidingDidChange";
    // After showing, the glyph waits for the divider to have shrunk.
    static constexpr Duration glyphFadeInDelay = seconds(0.26);
    // The first hold on a collapsed section lets the icons come back before work starts.
    static constexpr Duration holdSettle = seconds(0.35);

    // Keeps the hidden section on screen while it lives (the mover's work):
    // a collapse asked for meanwhile, by the user or a re-hide, waits for the
    // last one to be released.
    class Hold final : public SectionHold {
    public:
        explicit Hold(WeakPtr<MenuBarController> controller) : controller_(std::move(controller)) {}
        Hold(Hold&& other) noexcept;
        Hold& operator=(Hold&&) = delete;
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() override;

    private:
        WeakPtr<MenuBarController> controller_;
    };

    // Runs the creation sequence: the divider enters the menu bar and the
    // hidden section starts collapsing. `ownApplicationElement` is Barlo's
    // own accessibility element, through which it reads its dividers' frames;
    // `featureTips` learns that search was opened; the item mover, made on
    // first use, works over `itemArrangementStore`; `glyph` is drawn on the
    // divider; `toastViews` draws the toasts under it.
    MenuBarController(Platform& platform, Preferences& preferences, FeatureTipStore& featureTips,
                      const AXUIElement& ownApplicationElement, ItemArrangementStore& itemArrangementStore,
                      std::unique_ptr<DividerGlyph> glyph, std::unique_ptr<ToastViewFactory> toastViews);
    ~MenuBarController() override;
    MenuBarController(const MenuBarController&) = delete;
    MenuBarController& operator=(const MenuBarController&) = delete;

    const HidingState& state() const override { return state_; }
    bool isRunning() const override { return isRunning_; }
    int holdsShown() const override { return holdsShown_; }
    bool hasAlwaysHiddenDivider() const override { return alwaysHiddenItem() != nullptr; }
    bool isCollapsing() const override { return calibrationTask_.isActive(); }
    StatusItem& separatorItem() override { return *separatorItem_; }
    // Present exactly while the always-hidden section is on.
    StatusItem* alwaysHiddenItem() const { return alwaysHiddenDivider_.item(); }
    // The last scan of the menu bar, empty until something refreshes it.
    MenuBarItemIndex& itemIndex() { return itemIndex_; }
    // Opens an item the user chose (search, the divider menu's hidden rows).
    ItemOpening& itemOpening() { return itemOpening_; }
    // Made on first use.
    MenuBarItemMover& itemMover() override;
    // The toasts under the divider.
    ToastPresenter& toasts() { return toasts_; }
    WeakPtr<MenuBarController> weakPtr() const { return weak_.getWeakPtr(); }

    // What the controller asks of the windows and services above it; each
    // receiver opens its own.
    const Signal<>& searchRequested() const { return searchRequested_; }
    const Signal<>& settingsRequested() const { return settingsRequested_; }
    const Signal<>& updateCheckRequested() const { return dividerMenu_.updateCheckRequested(); }
    // "Review…" on a notice of new icons: the settings' Items pane.
    const Signal<>& itemsReviewRequested() const { return newItemNotice_.reviewRequested(); }

    // State operations.
    void toggle() override;
    void showAll() override;
    void show() override;
    void hide() override;
    void tuckAlwaysHidden();

    // Commands of the dividers and the divider menu.
    void separatorClicked();
    void alwaysHiddenClicked();
    void openSearch() override;
    void openSettings() override;
    void recalibrate() override;
    void saveDiagnostics() { diagnostics_.saveDiagnostics(); }

    void applyState();
    void applyPreferences();

    // Waits holdSettle when this hold is the one that brings the icons back.
    static Task<Hold> takeHold(WeakPtr<MenuBarController> controller);
    // The same hold, as the item mover takes it.
    Task<std::unique_ptr<SectionHold>> holdShown() override;
    // Where toasts appear; `overflowButton` is the system overflow button's
    // last known frame (accessibility space).
    ToastAnchor toastAnchor(const std::optional<Rect>& overflowButton) const;
    // The same, under the overflow button as the watch last found it.
    ToastAnchor toastAnchor() const override { return toastAnchor(overflowWatch_.overflowButtonFrame()); }

private:
    void configureDivider();
    void observeSystem();
    void connectTriggers();
    void registerHotkeys();
    void observePreferences();
    void setState(HidingState newState);
    void syncAlwaysHiddenDivider();
    void releaseHold();
    double dividerLength() const;
    void setDividerLength(double length) override { separatorItem_->setLength(length); }
    double dividerLengthNow() const override { return separatorItem_->length(); }
    double shownDividerLength() const override { return dividerLength(); }
    std::optional<Rect> dividerFrame() const override;
    // A hold keeps the section shown: nothing may narrow the divider under it.
    bool isCollapsed() const override { return state_.isHidden && holdsShown_ == 0; }
    bool isItemMoverBusy() const override;
    // The new-item watcher's: no checks while icons are moved or held shown.
    bool isBusy() const override { return isItemMoverBusy() || holdsShown_ != 0; }
    void onNewItems(const std::vector<MenuBarItemInfo>& items) override { newItemNotice_.itemsFound(items); }
    void startNewItemWatcher();
    // Calls `action` when run, if the controller is still there: for
    // buttons and jobs that may outlive it.
    std::function<void()> whileAlive(void (MenuBarController::*action)()) const;
    // Runs `job` on the main loop later, if the controller is still there.
    void later(void (MenuBarController::*job)());

    Platform& platform_;
    Preferences& preferences_;
    FeatureTipStore& featureTips_;
    const AXUIElement& ownApplicationElement_;
    ItemArrangementStore& itemArrangementStore_;
    Logger log_;
    CalibrationStore calibration_;
    MenuBarItemIndex itemIndex_;
    std::shared_ptr<StatusItem> separatorItem_;
    // Leaves the menu bar before the divider when Barlo quits, so that the
    // place remembered for it, by the items right of it, includes the divider.
    AlwaysHiddenDivider alwaysHiddenDivider_;
    std::unique_ptr<DividerGlyph> glyph_;
    HidingState state_;
    bool isRunning_ = false;
    TaskHandle calibrationTask_;
    int holdsShown_ = 0;
    HotkeyManager hotkeys_;
    EmptyMenuBarTrigger emptyBarTrigger_;
    RevealPolicy revealPolicy_;
    CollapseSequence collapseSequence_;
    ItemOpening itemOpening_;
    DiagnosticsSaving diagnostics_;
    DividerMenu dividerMenu_;
    OverflowWatch overflowWatch_;
    std::unique_ptr<MenuBarItemMover> itemMover_;
    ToastPresenter toasts_;
    NewItemNotice newItemNotice_;
    std::unique_ptr<NewItemWatcher> newItemWatcher_;
    Signal<> searchRequested_;
    Signal<> settingsRequested_;
    std::vector<Subscription> observations_;
    WeakPtrFactory<MenuBarController> weak_{this};
};

} // namespace barlo
