// Must not compile: a program file reaching into SimMac.
#include "platform/sim/SimMac.h"

int probe() { return 0; }
