/*
 * Filters opened URLs down to Barlo's scheme and delivers each request to the earliest attached
 * Barlo application, or parks it while the launcher starts one. `attach` drains the parked
 * requests into the new application as it registers, which happens during that application's
 * construction.
 */
#include "platform/sim/processes/SimLaunchServices.h"

#include "platform/sim/processes/SimBarloApplication.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <utility>

namespace barlo::sim {
namespace {

// "BARLO:x" gives "barlo"; a string with no colon gives an empty scheme, which never matches.
std::string lowercaseSchemeOf(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos) {
        return {};
    }
    std::string scheme = url.substr(0, colon);
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

} // namespace

void SimLaunchServices::openURLs(const std::vector<std::string>& urls) {
    std::vector<std::string> barloURLs;
    std::ranges::copy_if(urls, std::back_inserter(barloURLs),
                         [](const std::string& url) { return lowercaseSchemeOf(url) == barloScheme; });
    // If no URL has Barlo's scheme, nothing is sent, so no launch is triggered.
    if (!barloURLs.empty()) {
        send([barloURLs](SimBarloApplication& application) { application.openURLs(barloURLs); });
    }
}

void SimLaunchServices::runShortcutAction(const std::string& title) {
    send([title](SimBarloApplication& application) { application.performShortcutAction(title); });
}

void SimLaunchServices::openBarlo() {
    if (running_.empty() && launcher_) {
        launcher_();
    }
}

void SimLaunchServices::send(Request request) {
    if (!running_.empty()) {
        // The front entry is the earliest attached application still present.
        request(*running_.front());
        return;
    }
    if (!launcher_) {
        return;
    }
    // Parked before calling the launcher, so an application constructed synchronously inside it
    // takes the request in `attach`.
    awaitingLaunch_.push_back(std::move(request));
    launcher_();
    // A launcher that started no process leaves nothing waiting for a later one.
    awaitingLaunch_.clear();
}

pid_t SimLaunchServices::attach(SimBarloApplication& application) {
    running_.push_back(&application);
    for (auto& request : std::exchange(awaitingLaunch_, {})) {
        request(application);
    }
    // This counter starts at 40001 and only rises, so a detached process's identifier is not
    // reused.
    return nextProcessIdentifier_++;
}

void SimLaunchServices::detach(const SimBarloApplication& application) { std::erase(running_, &application); }

} // namespace barlo::sim
