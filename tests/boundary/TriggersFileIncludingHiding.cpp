// Must not compile: a file of the triggers reaching up into the hiding engine that owns them.
#include "hiding/MenuBarController.h"

int probe() { return 0; }
