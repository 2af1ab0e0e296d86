#pragma once

namespace barlo::desktop {

// Barlo on the default simulated Mac, on real time, in a window; returns
// when the person closes it.
int runDesktop();

} // namespace barlo::desktop
