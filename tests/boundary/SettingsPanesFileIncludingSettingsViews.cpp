// Must not compile: a file of the panes' logic reaching up into their views.
#include "settings/views/SettingsView.h"

int probe() { return 0; }
