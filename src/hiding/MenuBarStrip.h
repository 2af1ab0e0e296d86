#pragma once

#include "hiding/HidingLibrary.h"

// The strip's geometry lives below, where the empty-menu-bar trigger uses it too.
#include "triggers/MenuBarStripGeometry.h"
