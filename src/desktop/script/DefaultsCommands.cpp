// Stored settings, as the macOS `defaults` tool reaches them: straight in the
// files, so a running Barlo does not notice.
//   defaults write DOMAIN KEY -bool|-int|-float|-string|-data VALUE   (-data in hex)
//   defaults write DOMAIN KEY -array|-array-add VALUE…   defaults write DOMAIN KEY -dict|-dict-add KEY VALUE…
//                                    (each VALUE a text, or a type and a value: -int 3)
//   defaults delete DOMAIN [KEY]
//   defaults read DOMAIN [KEY]
#include "desktop/script/PropertyDescription.h"
#include "desktop/script/ScriptCommands.h"

#include <charconv>

namespace barlo::script {

namespace {

// Bytes written as pairs of hex digits, as the defaults tool takes them.
Bytes parseHex(const std::string& text) {
    Bytes bytes;
    // Reads two characters at a time. On an odd length the last character is never read, and the
    // size check below rejects the text.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        std::uint8_t byte = 0;
        const auto parsed = std::from_chars(text.data() + i, text.data() + i + 2, byte, 16);
        // Also catches a pair that only partly parses, such as "a" followed by a non-hex
        // character. Example: "0aff" gives the bytes 10 and 255, while "0g" stops here and fails
        // below.
        if (parsed.ec != std::errc{} || parsed.ptr != text.data() + i + 2) {
            break;
        }
        bytes.push_back(byte);
    }
    // Both the odd-length case and an early stop end up here. Empty text passes and yields no
    // bytes.
    if (text.size() % 2 != 0 || bytes.size() != text.size() / 2) {
        throw ScriptFailure("not hex data: \"" + text + "\"");
    }
    return bytes;
}

PropertyValue parseTypedValue(const std::string& type, const std::string& text) {
    if (type == "-bool") {
        // Only these four spellings count for each value; "True" or "2" fail the line.
        if (text == "true" || text == "YES" || text == "yes" || text == "1") {
            return PropertyValue(true);
        }
        if (text == "false" || text == "NO" || text == "no" || text == "0") {
            return PropertyValue(false);
        }
        throw ScriptFailure("not a Boolean: \"" + text + "\"");
    }
    if (type == "-int") {
        std::int64_t value = 0;
        // The whole text must be a decimal integer that fits in 64 bits. "3.0", "+3" and values
        // out of range all fail.
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size()) {
            throw ScriptFailure("not an integer: \"" + text + "\"");
        }
        return PropertyValue(value);
    }
    if (type == "-float") {
        double value = 0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        if (parsed.ec != std::errc{} || parsed.ptr != text.data() + text.size()) {
            throw ScriptFailure("not a number: \"" + text + "\"");
        }
        return PropertyValue(value);
    }
    if (type == "-string") {
        return PropertyValue(text);
    }
    if (type == "-data") {
        return PropertyValue(parseHex(text));
    }
    throw ScriptFailure("unknown value type \"" + type +
                        "\": use -bool, -int, -float, -string, -data, -array, -array-add, -dict or -dict-add");
}

// Rejects anything that is not a bare domain name, so a script cannot point the command at a file
// path.
const std::string& domainName(const std::string& text) {
    if (!sim::PreferencesFolder::isDomainName(text)) {
        throw ScriptFailure("a defaults domain is a name such as com.quillfen.Barlo, not a path: \"" + text + "\"");
    }
    return text;
}

bool isTypeFlag(const std::string& word) {
    return word == "-bool" || word == "-int" || word == "-float" || word == "-string" || word == "-data";
}

// One element of an array or dictionary: a text, or a type flag and its value.
PropertyValue elementValue(ScriptArguments& args) {
    const std::string first = args.word("a value");
    // A value that is itself spelled like a type flag is taken as one, so a plain element "-int"
    // cannot be written.
    return isTypeFlag(first) ? parseTypedValue(first, args.word("a value")) : PropertyValue(first);
}

// Everything after the key, as the tool reads it; `previous` is what the key holds now.
PropertyValue valueToWrite(ScriptArguments& args, const std::optional<PropertyValue>& previous) {
    const std::string type = args.word("a value type");
    // `-array-add` appends only when the key already holds an array. Any other previous value, or
    // none, starts an empty array. `-array` alone, with no values, stores an empty array.
    if (type == "-array" || type == "-array-add") {
        const auto* existing = previous ? previous->get<PropertyArray>() : nullptr;
        PropertyArray array = type == "-array-add" && existing ? *existing : PropertyArray{};
        while (!args.atEnd()) {
            array.push_back(elementValue(args));
        }
        return PropertyValue(std::move(array));
    }
    if (type == "-dict" || type == "-dict-add") {
        const auto* existing = previous ? previous->get<PropertyDictionary>() : nullptr;
        // With `-dict-add`, keys given here override the same keys already stored. Within one
        // line, a key given twice keeps its last value.
        PropertyDictionary dictionary = type == "-dict-add" && existing ? *existing : PropertyDictionary{};
        while (!args.atEnd()) {
            const std::string key = args.word("a dictionary key");
            dictionary.insert_or_assign(key, elementValue(args));
        }
        return PropertyValue(std::move(dictionary));
    }
    // A scalar takes exactly one value. The collections above read to the end of the line, so they
    // need no end check.
    const PropertyValue value = parseTypedValue(type, args.word("a value"));
    args.end();
    return value;
}

std::string readDefaults(ScriptSession& session, const std::string& domain, const std::string& key) {
    const PropertyDictionary stored = session.mac().preferences().read(domain);
    // An empty key stands for the whole domain, which is printed as one dictionary.
    if (key.empty()) {
        return describeProperty(PropertyValue(stored));
    }
    const auto found = stored.find(key);
    if (found == stored.end()) {
        throw ScriptFailure("the domain/default pair of (" + domain + ", " + key + ") does not exist");
    }
    return describeProperty(found->second);
}

} // namespace

void addDefaultsCommands(ScriptCommands& commands) {
    commands.addCommand("defaults", [](ScriptContext& context, ScriptArguments& args) {
        const std::string verb = args.word("write, delete or read");
        const std::string domain = domainName(args.word("a domain"));
        auto& folder = context.session.mac().preferences();
        if (verb == "write") {
            const std::string key = args.word("a key");
            // The whole domain is read, changed in one key and written back, so the other keys
            // survive the write.
            PropertyDictionary stored = folder.read(domain);
            const auto previous = stored.find(key);
            PropertyValue value =
                valueToWrite(args, previous == stored.end() ? std::nullopt : std::optional(previous->second));
            stored.insert_or_assign(key, std::move(value));
            if (!folder.write(domain, stored)) {
                throw ScriptFailure("could not write " + folder.fileFor(domain).string());
            }
        } else if (verb == "delete") {
            // Without a key the domain is written back as an empty dictionary, which clears it.
            // The erase of the empty key is then a no-op. A named key that is absent leaves the
            // stored keys as they were, but the file is still rewritten.
            const std::string key = args.atEnd() ? std::string() : args.word("a key");
            args.end();
            PropertyDictionary stored = key.empty() ? PropertyDictionary{} : folder.read(domain);
            stored.erase(key);
            if (!folder.write(domain, stored)) {
                throw ScriptFailure("could not write " + folder.fileFor(domain).string());
            }
        } else if (verb == "read") {
            const std::string key = args.atEnd() ? std::string() : args.word("a key");
            args.end();
            context.out << readDefaults(context.session, domain, key) << "\n";
        } else {
            throw ScriptFailure("unknown defaults verb \"" + verb + "\": use write, delete or read");
        }
    });
    commands.addTopic("defaults", [](ScriptSession& session, const std::vector<std::string>& words) {
        if (words.size() > 1) {
            throw ScriptFailure("defaults takes at most a domain");
        }
        // `print defaults` with no word shows Barlo's own domain. A given word must pass the same
        // domain check as the command.
        return readDefaults(session, words.empty() ? std::string(sim::SimMac::barloDomain) : domainName(words[0]), "") +
               "\n";
    });
}

} // namespace barlo::script
