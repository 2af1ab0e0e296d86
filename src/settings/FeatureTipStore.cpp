/*
 * Loads the tip state from the user defaults once, at construction, and keeps it in an observable.
 * Each change builds the next state from the current one, writes it to the defaults, and only then
 * publishes it.
 */
#include "settings/FeatureTipStore.h"

#include <algorithm>
#include <string>
#include <vector>

namespace barlo {

namespace {

// A missing key reads as an empty array. Non-string entries and names of no tip are skipped, so
// the next dismiss rewrites the list without them.
FeatureTipState load(const UserDefaults& defaults) {
    FeatureTipState state;
    for (const PropertyValue& value :
         defaults.arrayForKey(FeatureTipStore::dismissedTipsKey).value_or(PropertyArray{})) {
        const std::string* raw = value.get<std::string>();
        if (const auto tip = raw ? featureTipFromRawValue(*raw) : std::nullopt) {
            state.dismissed.insert(*tip);
        }
    }
    state.searchUsed = defaults.boolForKey(FeatureTipStore::searchUsedKey);
    return state;
}

} // namespace

FeatureTipStore::FeatureTipStore(UserDefaults& defaults) : defaults_(defaults), state_(load(defaults)) {}

void FeatureTipStore::dismiss(FeatureTip tip) {
    FeatureTipState next = state_.get();
    next.dismissed.insert(tip);
    std::vector<std::string> raws;
    for (const FeatureTip dismissed : next.dismissed) {
        raws.emplace_back(rawValue(dismissed));
    }
    // Sorted by raw name rather than by the set's enum order.
    std::sort(raws.begin(), raws.end());
    defaults_.setObject(PropertyArray(raws.begin(), raws.end()), dismissedTipsKey);
    state_.set(std::move(next));
}

void FeatureTipStore::markSearchUsed() {
    // A repeated call writes nothing and notifies no one.
    if (state_.get().searchUsed) {
        return;
    }
    FeatureTipState next = state_.get();
    next.searchUsed = true;
    defaults_.setBool(true, searchUsedKey);
    state_.set(std::move(next));
}

} // namespace barlo
