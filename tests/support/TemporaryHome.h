/*
 * Gives each simulated Mac its own folder in the system temp directory, named by process id plus a
 * per-process counter, so two fixtures in one process, or test processes running side by side,
 * never share a home; the destructor deletes it and ignores any error.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace barlo::testing {

// A fresh, empty home folder for one simulated Mac, removed afterwards.
class TemporaryHome {
public:
    TemporaryHome() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("barlo-home-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Clears anything an earlier process with the same id left at that path, so the home
        // starts empty.
        std::filesystem::remove_all(path_);
    }
    ~TemporaryHome() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace barlo::testing
