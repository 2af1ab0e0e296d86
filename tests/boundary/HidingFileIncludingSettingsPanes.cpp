// Must not compile: a file of the hiding engine reaching up into the settings panes, which use its controller.
#include "settings/panes/FeatureTipsSection.h"

int probe() { return 0; }
