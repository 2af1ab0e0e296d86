#include "desktop/DemoScript.h"

namespace barlo::desktop {

std::string demoScript(const std::string& screenshotPath) {
    return R"(# A laptop with a notch and a dozen apps' icons in the menu bar; some do not fit.
machine laptop
print menubar
# The system's « button shows the icons that did not fit.
click overflow
print menubar
# Drag one of them with ⌘ held to a place right of Weather.
cmddrag item com.example.translate to right-of item com.example.weather
print menubar
# A click on the desktop closes the overflow.
click desktop
print menubar
screenshot ")" + screenshotPath + R"("
)";
}

} // namespace barlo::desktop
