/*
 * Turns a PropertyValue into text by trying each kind in turn: strings, then Booleans and numbers,
 * then data, dates and arrays, with every other value read as a dictionary. Arrays and
 * dictionaries recurse, and each level of nesting is indented four spaces more than the one
 * holding it.
 */
#include "desktop/script/PropertyDescription.h"

#include "platform/DateFormat.h"
#include "platform/NumberFormat.h"
#include "platform/sim/defaults/DefaultsConversion.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace barlo::script {

namespace {

// Left bare only when non-empty and made of letters, digits, '.' and '_'; otherwise quoted with
// '"' and '\' escaped, so "a b" becomes "\"a b\"" and the empty string becomes "\"\"".
std::string quotedIfNeeded(const std::string& text) {
    bool plain = !text.empty();
    for (const unsigned char c : text) {
        plain = plain && (std::isalnum(c) || c == '.' || c == '_');
    }
    if (plain) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + "\"";
}

// Two hex digits per byte, so the bytes 0x0a 0xff give {length = 2, bytes = 0x0aff}.
std::string dataDescription(const Bytes& bytes) {
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        std::array<char, 3> pair{};
        std::snprintf(pair.data(), pair.size(), "%02x", byte);
        hex += pair.data();
    }
    return "{length = " + formatInteger(static_cast<std::int64_t>(bytes.size())) + ", bytes = 0x" + hex + "}";
}

} // namespace

std::string describeProperty(const PropertyValue& value, int indent) {
    // Children sit at indent + 4 and the closing bracket at indent; the recursive calls pass
    // indent + 4, so a nested array closes under its own key.
    const std::string pad(static_cast<std::size_t>(indent + 4), ' ');
    const std::string closingPad(static_cast<std::size_t>(indent), ' ');
    if (const auto* text = value.get<std::string>()) {
        return quotedIfNeeded(*text);
    }
    // Booleans and numbers as the defaults tool writes them.
    if (const auto scalar = sim::stringFromValue(value)) {
        return *scalar;
    }
    if (const auto* data = value.get<Bytes>()) {
        return dataDescription(*data);
    }
    if (const auto* date = value.get<WallInstant>()) {
        return "\"" + dateDescription(*date) + "\"";
    }
    if (const auto* array = value.get<PropertyArray>()) {
        std::string out = "(\n";
        for (std::size_t i = 0; i < array->size(); ++i) {
            // Only the last element goes without a comma, as in ( 1, 2 ).
            out += pad + describeProperty((*array)[i], indent + 4) + (i + 1 < array->size() ? ",\n" : "\n");
        }
        return out + closingPad + ")";
    }
    // Every kind not matched above is read as a dictionary; each pair ends with ';', the last one
    // included.
    std::string out = "{\n";
    for (const auto& [key, item] : *value.get<PropertyDictionary>()) {
        out += pad + quotedIfNeeded(key) + " = " + describeProperty(item, indent + 4) + ";\n";
    }
    return out + closingPad + "}";
}

} // namespace barlo::script
