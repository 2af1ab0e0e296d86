/*
 * Keeps every per-style fact in describe(), and derives the raw value, title, symbol image and
 * divider length from it. fromRawValue() searches allCases for the style whose raw value matches.
 */
#include "settings/DividerStyle.h"

namespace barlo::DividerStyles {

namespace {

struct Description {
    std::string_view rawValue;
    std::string_view title;
    std::string_view symbol;
    double symbolPointSize;
    double dividerLength;
};

constexpr Description describe(DividerStyle style) {
    switch (style) {
    case DividerStyle::doubleChevron:
        return {"doubleChevron", "Double chevron", "chevron.right.2", 13, 22};
    case DividerStyle::chevron:
        return {"chevron", "Chevron", "chevron.right", 13, 18};
    case DividerStyle::line:
        return {"line", "Line", "line.vertical", 13, 10};
    case DividerStyle::dot:
        return {"dot", "Dot", "circle.fill", 6, 10};
    }
    // Reached only for a value outside the enum's four cases; such a value is described as the
    // double chevron.
    return describe(DividerStyle::doubleChevron);
}

} // namespace

std::string_view rawValue(DividerStyle style) { return describe(style).rawValue; }

std::optional<DividerStyle> fromRawValue(std::string_view raw) {
    // A linear search over the four styles; an unknown string falls through to nullopt.
    for (const DividerStyle style : allCases) {
        if (describe(style).rawValue == raw) {
            return style;
        }
    }
    return std::nullopt;
}

std::string title(DividerStyle style) { return std::string(describe(style).title); }

SymbolImage symbolImage(DividerStyle style) {
    const Description description = describe(style);
    // Only the symbol name and point size vary by style; the weight, accessibility description and
    // template flag are the same for all four.
    return SymbolImage{.name = std::string(description.symbol),
                       .pointSize = description.symbolPointSize,
                       .weight = SymbolWeight::medium,
                       .accessibilityDescription = "Hide menu bar items",
                       .isTemplate = true};
}

double dividerLength(DividerStyle style) { return describe(style).dividerLength; }

} // namespace barlo::DividerStyles
