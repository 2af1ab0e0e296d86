#pragma once

namespace barlo {

// Where a job was posted or a wait awaited, for describing pending work.
// SourceLocation is missing from clang 14 with libstdc++, and the
// task library also builds with clang, so the builtins are used directly.
class SourceLocation {
public:
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                                            const char* function = __builtin_FUNCTION()) noexcept {
        return SourceLocation(file, line, function);
    }

    constexpr const char* file_name() const noexcept { return file_; }
    constexpr int line() const noexcept { return line_; }
    constexpr const char* function_name() const noexcept { return function_; }

private:
    constexpr SourceLocation(const char* file, int line, const char* function) noexcept
        : file_(file), line_(line), function_(function) {}

    const char* file_;
    int line_;
    const char* function_;
};

} // namespace barlo
