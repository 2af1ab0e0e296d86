#include "platform/sim/windows/SimModalServices.h"

namespace barlo::sim {

std::optional<std::filesystem::path> SimModalServices::runSavePanel(const SavePanelOptions& options) {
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

void SimModalServices::prepareSavePanelAnswer(std::optional<std::filesystem::path> answer) {
    answers_.push_back(std::move(answer));
    changed_.emit();
}

} // namespace barlo::sim
