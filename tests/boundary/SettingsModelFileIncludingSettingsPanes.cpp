// Must not compile: a file of the preference model reaching up into the panes' logic.
#include "settings/panes/SpacingSection.h"

int probe() { return 0; }
