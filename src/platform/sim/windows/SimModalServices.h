#pragma once

#include "platform/SystemServices.h"
#include "platform/core/Signal.h"
#include "platform/sim/SimMacOnly.h"

#include <deque>
#include <vector>

namespace barlo::sim {

class SimAlert;

// The save panel and alerts, answered without a nested event loop: a panel
// returns at once with the answer "the user" prepared beforehand, the oldest
// first; with none prepared the user cancels. Every panel and alert shown is
// recorded, in order; `changed` is emitted after each, and after an answer
// is prepared. Alerts that frameworks leave on screen until answered
// (SimAlert) are listed while they exist.
class SimModalServices final : public ModalServices {
public:
    std::optional<std::filesystem::path> runSavePanel(const SavePanelOptions& options) override;
    void runAlert(const PlatformError& error) override;

    // The user's answer to a coming save panel: the file chosen, or nothing to cancel.
    void prepareSavePanelAnswer(std::optional<std::filesystem::path> answer);
    // Answers prepared and not used yet.
    std::size_t preparedAnswerCount() const { return answers_.size(); }
    const std::vector<SavePanelOptions>& savePanelsShown() const { return savePanelsShown_; }
    const std::vector<PlatformError>& alertsShown() const { return alertsShown_; }
    const Signal<>& changed() const { return changed_; }

    // The framework alerts on screen, in the order they were created.
    std::vector<const SimAlert*> alertsOnScreen() const;

    // From SimAlert.
    void alertCreated(const SimAlert& alert) { alerts_.push_back(&alert); }
    void alertDestroyed(const SimAlert& alert) { std::erase(alerts_, &alert); }

private:
    std::deque<std::optional<std::filesystem::path>> answers_;
    std::vector<SavePanelOptions> savePanelsShown_;
    std::vector<PlatformError> alertsShown_;
    std::vector<const SimAlert*> alerts_;
    Signal<> changed_;
};

} // namespace barlo::sim
