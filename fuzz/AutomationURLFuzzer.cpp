// Arbitrary text as a URL opened at Barlo: a command comes only from the
// barlo scheme, and the same URL always gives the same command.
#include "app/AutomationAction.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);
    const auto action = barlo::automationActionFromURL(url);
    if (!action) {
        return 0;
    }
    const bool barloScheme =
        url.size() > 6 && std::tolower(static_cast<unsigned char>(url[0])) == 'b' && url.substr(5, 1) == ":";
    if (!barloScheme || barlo::automationActionFromURL(url) != action) {
        std::abort();
    }
    return 0;
}
