/*
 * Scans one line character by character into bare and quoted words, stopping at a '#' that begins
 * a word. Returns nothing and sets error only for a quoted text that never closes.
 */
#include "desktop/script/ScriptLine.h"

namespace barlo::script {

std::optional<std::vector<ScriptWord>> splitScriptLine(std::string_view line, std::string& error) {
    std::vector<ScriptWord> words;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Skipping '\r' as a space lets scripts with CRLF line ends read the same.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    text += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    text += line[i++];
                }
            }
            if (!closed) {
                error = "a text in double quotes is not closed";
                return std::nullopt;
            }
            words.push_back({std::move(text), true});
        } else {
            const std::size_t start = i;
            // A bare word also ends at '"', so ab"c d" gives the two words ab and c d.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '"') {
                ++i;
            }
            words.push_back({std::string(line.substr(start, i - start)), false});
        }
    }
    return words;
}

} // namespace barlo::script
