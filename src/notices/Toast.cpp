/*
 * Builds each toast's random 128-bit identifier from four draws of the random device, two per
 * half, and its spoken text.
 */
#include "notices/Toast.h"

#include <random>

namespace barlo {

Toast::ID Toast::freshID() {
    std::random_device source;
    const auto half = [&source] { return (std::uint64_t{source()} << 32U) | source(); };
    return {half(), half()};
}

std::string Toast::announcement() const { return detail ? title + ". " + *detail : title; }

} // namespace barlo
