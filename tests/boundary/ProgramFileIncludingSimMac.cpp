// Must not compile: a program file reaching into SimMac.
#include "platform/sim/VirtualRunLoop.h"

int probe() { return 0; }
