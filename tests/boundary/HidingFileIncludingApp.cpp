// Must not compile: a file of the hiding engine reaching up into the application shell.
#include "app/AppDelegate.h"

int probe() { return 0; }
