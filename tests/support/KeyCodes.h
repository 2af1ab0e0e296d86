#pragma once

#include <cstdint>

namespace barlo::testing {

// The Mac's virtual key codes of the keys tests press (ANSI layout).
inline constexpr std::uint16_t keyA = 0;
inline constexpr std::uint16_t keyZ = 6;
inline constexpr std::uint16_t keyB = 11;
inline constexpr std::uint16_t keyW = 13;
inline constexpr std::uint16_t keyReturn = 36;
inline constexpr std::uint16_t keyK = 40;
inline constexpr std::uint16_t keyM = 46;
inline constexpr std::uint16_t keyBackspace = 51;
inline constexpr std::uint16_t keyEscape = 53;
inline constexpr std::uint16_t keyDown = 125;

} // namespace barlo::testing
