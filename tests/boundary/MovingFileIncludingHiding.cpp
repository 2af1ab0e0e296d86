// Must not compile: a file of the item mover reaching up into the hiding engine that owns it.
#include "hiding/MenuBarController.h"

int probe() { return 0; }
