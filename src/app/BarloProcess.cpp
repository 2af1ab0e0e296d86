#include "app/BarloProcess.h"

namespace barlo {

Preferences& BarloProcess::preferences() {
    if (!preferences_) {
        preferences_ = std::make_unique<Preferences>(platform_.standardUserDefaults, platform_.loginItems, platform_.log);
    }
    return *preferences_;
}

} // namespace barlo
