#pragma once

#include "onboarding/views/OnboardingViewsLibrary.h"

#include "discovery/MenuBarItemIndex.h"
#include "moving/MenuBarItemMover.h"
#include "platform/core/RunLoop.h"
#include "platform/core/Signal.h"
#include "platform/core/Task.h"
#include "platform/core/TaskSet.h"
#include "platform/core/WeakPtr.h"

#include <QWidget>

#include <vector>

class QScrollArea;

namespace barlo {

class ColouredText;
class ToggleSwitch;

// The icons of the menu bar, one row each with a switch that hides it: the
// switch records the request and has the mover carry it out. The list scans
// the menu bar once when it is made, and shows the mover's last failure
// under it.
class WelcomeItemList : public QWidget {
public:
    static constexpr int spacing = 8;
    static constexpr int listHeight = 200;
    static constexpr int messageMargin = 14;
    static constexpr int rowHorizontalMargin = 12;
    static constexpr int rowVerticalMargin = 8;
    static constexpr const char* scanningMessage = "Scanning the menu bar…";
    static constexpr const char* noItemsMessage = "No other menu bar icons found.";

    WelcomeItemList(RunLoop& loop, MenuBarItemMover& mover, const MenuBarItemIndex& index, QWidget* parent = nullptr);

private:
    static Task<> scanOnce(WeakPtr<WelcomeItemList> self, MenuBarItemMover* mover);
    void showItems();
    void showError();
    QWidget* makeRow(const MenuBarItemInfo& item, QWidget* parent);
    void flip(const MenuBarItemID& id, bool hidden);

    RunLoop& loop_;
    MenuBarItemMover& mover_;
    const MenuBarItemIndex& index_;
    bool hasScanned_ = false;
    QScrollArea* scroll_ = nullptr;
    QWidget* error_ = nullptr;
    ColouredText* errorText_ = nullptr;
    std::vector<ToggleSwitch*> switches_;
    std::vector<Subscription> subscriptions_;
    TaskHandle scan_;
    TaskSet moves_;
    WeakPtrFactory<WelcomeItemList> weak_{this};
};

} // namespace barlo
