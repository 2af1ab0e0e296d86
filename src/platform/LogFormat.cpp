/*
 * Expands os_log-style placeholders in one left-to-right pass, copying literal text and taking
 * arguments in order. The three converters turn any argument variant into text for the requested
 * conversion; a string argument under %f or %d is printed as it is.
 */
#include "platform/LogFormat.h"

#include "platform/NumberFormat.h"

#include <cmath>

namespace barlo {

namespace {

std::string asText(const LogArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        return *text;
    }
    if (const auto* number = std::get_if<double>(&argument)) {
        return formatFloat(*number);
    }
    return formatInteger(std::get<std::int64_t>(argument));
}

std::string asFloat(const LogArgument& argument) {
    if (const auto* number = std::get_if<double>(&argument)) {
        return formatFloat(*number);
    }
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        return formatFloat(static_cast<double>(*integer));
    }
    return std::get<std::string>(argument);
}

std::string asInteger(const LogArgument& argument) {
    if (const auto* integer = std::get_if<std::int64_t>(&argument)) {
        return formatInteger(*integer);
    }
    if (const auto* number = std::get_if<double>(&argument)) {
        // NaN and infinities print as 0; other values truncate toward zero, so -2.7 prints as -2.
        return std::isfinite(*number) ? formatInteger(static_cast<std::int64_t>(std::trunc(*number))) : "0";
    }
    return std::get<std::string>(argument);
}

} // namespace

std::string renderLogFormat(std::string_view format, const std::vector<LogArgument>& arguments) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A lone '%' as the last character is copied literally.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        std::size_t j = i + 1;
        if (format[j] == '%') {
            out += '%';
            i = j;
            continue;
        }
        bool isPrivate = false;
        if (format[j] == '{') {
            const auto close = format.find('}', j);
            // An unclosed brace copies the rest of the format unchanged and ends rendering.
            if (close == std::string_view::npos) {
                out += format.substr(i);
                break;
            }
            isPrivate = format.substr(j + 1, close - j - 1) != "public";
            j = close + 1;
        }
        // Length modifiers are skipped, so %ld, %lld and %zu behave as %d and %u.
        while (j < format.size() && (format[j] == 'l' || format[j] == 'z')) {
            ++j;
        }
        if (j == format.size()) {
            out += format.substr(i);
            break;
        }
        const char conversion = format[j];
        // An unsupported conversion such as %x is copied through its conversion character and
        // takes no argument.
        if (conversion != 's' && conversion != 'f' && conversion != 'd' && conversion != 'u') {
            out += format.substr(i, j - i + 1);
            i = j;
            continue;
        }
        i = j;
        if (next >= arguments.size()) {
            out += "(null)";
            continue;
        }
        const LogArgument& argument = arguments[next++];
        // A private placeholder still takes its argument, so later placeholders stay matched to
        // theirs.
        if (isPrivate) {
            out += "<private>";
        } else if (conversion == 's') {
            out += asText(argument);
        } else if (conversion == 'f') {
            out += asFloat(argument);
        } else {
            out += asInteger(argument);
        }
    }
    return out;
}

} // namespace barlo
