#pragma once

#include "settings/SettingsModelLibrary.h"

#include "platform/UserDefaults.h"
#include "platform/core/Observable.h"
#include "settings/FeatureTip.h"

namespace barlo {

// The feature tips' memory in Barlo's user defaults; every change writes through.
class FeatureTipStore {
public:
    static constexpr const char* dismissedTipsKey = "dismissedTips";
    static constexpr const char* searchUsedKey = "searchUsed";

    // Reads what earlier runs stored; names of no tip are ignored.
    explicit FeatureTipStore(UserDefaults& defaults);
    FeatureTipStore(const FeatureTipStore&) = delete;
    FeatureTipStore& operator=(const FeatureTipStore&) = delete;

    const Observable<FeatureTipState>& state() const { return state_; }

    // Dismisses the tip for good; the stored list is the whole set, sorted.
    void dismiss(FeatureTip tip);
    // Every road into the search panel marks it used, once.
    void markSearchUsed();

private:
    UserDefaults& defaults_;
    Observable<FeatureTipState> state_;
};

} // namespace barlo
