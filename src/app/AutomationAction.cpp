/*
 * Turns a URL into an automation command in three steps. First, schemeOf checks that the text
 * before the first colon is a URL scheme, which must then read "barlo" in any case. Next, hostOf
 * takes the host from the authority. Last, the lowercased host is looked up in a fixed table of
 * six words. Any failed step gives nothing.
 */
#include "app/AutomationAction.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace barlo {

namespace {

// Hosts match whole words after lowercasing, so "show" and "show-all" never collide; an unlisted
// host gives nothing.
constexpr std::array<std::pair<std::string_view, AutomationAction>, 6> hosts{{
    {"show", AutomationAction::show},
    {"hide", AutomationAction::hide},
    {"toggle", AutomationAction::toggle},
    {"show-all", AutomationAction::showAll},
    {"search", AutomationAction::search},
    {"settings", AutomationAction::settings},
}};

std::string lowercased(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

bool isSchemeCharacter(unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; }

std::optional<std::string_view> schemeOf(std::string_view url) {
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(url[0]))) {
        return std::nullopt;
    }
    const std::string_view scheme = url.substr(0, colon);
    if (!std::ranges::all_of(scheme, isSchemeCharacter)) {
        return std::nullopt;
    }
    return scheme;
}

// The host as written: the authority after "//", less user information and port.
std::optional<std::string_view> hostOf(std::string_view url) {
    // Only reached after schemeOf found a colon, so colon is never npos here.
    const auto colon = url.find(':');
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) {
        return std::nullopt;
    }
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    const std::string_view host = authority.starts_with('[') ? authority.substr(0, authority.find(']') + 1)
                                                             : authority.substr(0, authority.find(':'));
    if (host.empty()) {
        return std::nullopt;
    }
    return host;
}

} // namespace

std::optional<AutomationAction> automationActionFromURL(std::string_view url) {
    const auto scheme = schemeOf(url);
    if (!scheme || lowercased(*scheme) != "barlo") {
        return std::nullopt;
    }
    const auto host = hostOf(url);
    if (!host) {
        return std::nullopt;
    }
    const std::string lowerHost = lowercased(*host);
    for (const auto& [word, action] : hosts) {
        if (lowerHost == word) {
            return action;
        }
    }
    return std::nullopt;
}

} // namespace barlo
