/*
 * Answers save panels from a queue of prepared answers and records every panel and alert, emitting
 * changed after each. alerts_ holds raw pointers that SimAlert keeps current through alertCreated
 * and alertDestroyed.
 */
#include "platform/sim/windows/SimModalServices.h"

#include "platform/sim/windows/SimAlert.h"

#include <algorithm>
#include <iterator>

namespace barlo::sim {

std::optional<std::filesystem::path> SimModalServices::runSavePanel(const SavePanelOptions& options) {
    // The panel is recorded even when no answer is queued; it then returns nullopt, the user's
    // cancel.
    savePanelsShown_.push_back(options);
    std::optional<std::filesystem::path> answer;
    if (!answers_.empty()) {
        answer = std::move(answers_.front());
        answers_.pop_front();
    }
    changed_.emit();
    return answer;
}

void SimModalServices::runAlert(const PlatformError& error) {
    alertsShown_.push_back(error);
    changed_.emit();
}

std::vector<const SimAlert*> SimModalServices::alertsOnScreen() const {
    std::vector<const SimAlert*> onScreen;
    // Alerts that still exist but are hidden are left out.
    std::ranges::copy_if(alerts_, std::back_inserter(onScreen),
                         [](const SimAlert* alert) { return alert->isVisible(); });
    return onScreen;
}

void SimModalServices::prepareSavePanelAnswer(std::optional<std::filesystem::path> answer) {
    answers_.push_back(std::move(answer));
    changed_.emit();
}

} // namespace barlo::sim
