/*
 * Buffers key changes in pending_, lays them over the stored file on each lookup, and merges them
 * into the file on synchronize, where a pending nothing removes the key.
 */
#include "platform/sim/defaults/SimGlobalPreferences.h"

namespace barlo::sim {

void SimGlobalPreferences::setValue(std::string_view key, const std::optional<PropertyValue>& value) {
    pending_.insert_or_assign(std::string(key), value);
}

std::optional<PropertyValue> SimGlobalPreferences::copyValue(std::string_view key) const {
    // A pending entry wins even when it is nothing, so a pending removal hides the stored value.
    if (const auto found = pending_.find(key); found != pending_.end()) {
        return found->second;
    }
    // The file is read on every lookup, so values that other processes synchronized are seen.
    const auto stored = folder_.read(domain);
    if (const auto found = stored.find(std::string(key)); found != stored.end()) {
        return found->second;
    }
    return std::nullopt;
}

bool SimGlobalPreferences::synchronize() {
    if (pending_.empty()) {
        return true;
    }
    auto stored = folder_.read(domain);
    for (const auto& [key, value] : pending_) {
        if (value) {
            stored.insert_or_assign(key, *value);
        } else {
            stored.erase(key);
        }
    }
    if (!folder_.write(domain, stored)) {
        // On failure the pending changes are kept, so a later synchronize can retry them.
        return false;
    }
    pending_.clear();
    return true;
}

} // namespace barlo::sim
