#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/Image.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace barlo {

// How the divider looks while the hidden section is shown. The raw values
// are what is stored under "dividerStyle".
enum class DividerStyle { doubleChevron, chevron, line, dot };

namespace DividerStyles {

// Every style, in the order of every style picker.
constexpr std::array<DividerStyle, 4> allCases{DividerStyle::doubleChevron, DividerStyle::chevron, DividerStyle::line,
                                               DividerStyle::dot};

std::string_view rawValue(DividerStyle style);
// Nothing for a string that is no raw value.
std::optional<DividerStyle> fromRawValue(std::string_view raw);
// The label a style picker shows or announces.
std::string title(DividerStyle style);
// The style's system symbol at its point size and medium weight, as a
// template image; the look draws nothing for a symbol it does not have.
SymbolImage symbolImage(DividerStyle style);
// The divider's length while the section is shown, and the glyph's width.
double dividerLength(DividerStyle style);

} // namespace DividerStyles

} // namespace barlo
