// Must not compile: a file of the hiding engine reaching up into the search panel above it.
#include "search/MenuBarSearchPanel.h"

int probe() { return 0; }
