#include "platform/sim/windows/SimModalServices.h"

namespace barlo::sim {

std::optional<std::filesystem::path> SimModalServices::runSavePanel(const SavePanelOptions& options) {
    savePanelsShown_.push_back(options);
    if (answers_.empty()) {
        return std::nullopt;
    }
    auto answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

void SimModalServices::prepareSavePanelAnswer(std::optional<std::filesystem::path> answer) {
    answers_.push_back(std::move(answer));
}

} // namespace barlo::sim
