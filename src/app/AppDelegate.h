#pragma once

#include "app/AppLibrary.h"

#include "platform/Application.h"
#include "platform/core/Signal.h"

#include <memory>
#include <string>
#include <vector>

namespace barlo {

class BarloProcess;
class MenuBarController;

// The application's delegate: runs start-up when launching has finished and
// hands opened URLs to the automation commands.
class AppDelegate final : public ApplicationDelegate {
public:
    explicit AppDelegate(BarloProcess& process);
    ~AppDelegate() override;
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void applicationDidFinishLaunching() override;
    void openURLs(const std::vector<std::string>& urls) override;

    // Empty until start-up has created it; then kept for the whole process.
    MenuBarController* menuBarController() const { return menuBarController_.get(); }

private:
    void applyFirstLaunchRule();

    BarloProcess& process_;
    std::unique_ptr<MenuBarController> menuBarController_;
    // The controller's search requests open the process's search panel.
    Subscription searchRequests_;
    Subscription settingsRequests_;
    Subscription itemsReviewRequests_;
    Subscription updateCheckRequests_;
};

} // namespace barlo
