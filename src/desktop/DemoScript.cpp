#include "desktop/DemoScript.h"

namespace barlo::desktop {

std::string demoScript(const std::string& screenshotPath) {
    return R"(# A laptop with a notch and a dozen apps' icons in the menu bar; some do not fit.
machine laptop
trust on
print menubar
# Barlo starts as at login: its divider appears, and it collapses the icons left of it.
barlo launch
wait 2
print menubar
print state
print log menubar
# A click on the divider brings the hidden icons back.
click divider
print menubar
print state
# Another app opens barlo://hide: the section collapses again.
open barlo://hide
wait 1
print state
# In a dark menu bar, barlo://show reveals them; the divider's glyph shows at its right end.
appearance dark
open barlo://show
wait 1
print menubar
screenshot ")" +
           screenshotPath + R"("
)";
}

} // namespace barlo::desktop
