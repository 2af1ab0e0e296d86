// The `barlo` executable. So far it holds the platform core; the simulated
// Mac, the script runner and the desktop window build on it.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("Barlo 0.1.0");
        return 0;
    }
    std::puts("Barlo 0.1.0\n"
              "This build holds the platform core: the run loop, coroutine tasks and the background executor.\n"
              "The simulated Mac and the menu bar are not built yet, so there is nothing to show.\n"
              "Run the tests with: scripts/test");
    return 0;
}
