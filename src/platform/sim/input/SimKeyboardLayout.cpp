#include "platform/sim/input/SimKeyboardLayout.h"

#include <array>
#include <string_view>

namespace barlo::sim {
namespace {

using namespace std::string_view_literals;

// What each virtual key code of a US ANSI keyboard types, indexed by key
// code; 0 where the key types no character or the keyboard has no such key.
constexpr std::array<char, 93> usCharacters = [] {
    std::array<char, 93> table{};
    constexpr auto mainBlock = "asdfhgzxcv\0bqweryt123465=97-80]ou[ip\0lj'k;\\,/nm.\0 `"sv;
    for (std::size_t code = 0; code < mainBlock.size(); ++code) {
        table[code] = mainBlock[code];
    }
    table[65] = '.';
    table[67] = '*';
    table[69] = '+';
    table[75] = '/';
    table[78] = '-';
    table[81] = '=';
    // The keypad's digits: 82 to 89 type 0 to 7, 91 and 92 type 8 and 9.
    constexpr auto keypadDigits = "01234567"sv;
    for (std::size_t digit = 0; digit < keypadDigits.size(); ++digit) {
        table[82 + digit] = keypadDigits[digit];
    }
    table[91] = '8';
    table[92] = '9';
    return table;
}();

} // namespace

std::optional<std::string> SimKeyboardLayout::translate(std::uint16_t keyCode) const {
    if (!hasLayout_ || keyCode >= usCharacters.size() || usCharacters[keyCode] == 0) {
        return std::nullopt;
    }
    return std::string(1, usCharacters[keyCode]);
}

} // namespace barlo::sim
