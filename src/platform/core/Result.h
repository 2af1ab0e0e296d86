#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace barlo {

// A platform failure as the platform describes it (NSError's localized
// description, or an error code for the C interfaces).
struct PlatformError {
    std::string description;
    int code = 0;
    bool operator==(const PlatformError&) const = default;
};

// A value or the error that prevented it. Nothing throws across layers.
template <class T>
class Result {
public:
    Result(T value) : storage_(std::move(value)) {}
    Result(PlatformError error) : storage_(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(storage_); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(storage_); }
    T& value() { return std::get<T>(storage_); }
    const PlatformError& error() const { return std::get<PlatformError>(storage_); }

private:
    std::variant<T, PlatformError> storage_;
};

template <>
class Result<void> {
public:
    Result() = default;
    Result(PlatformError error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const PlatformError& error() const { return *error_; }

private:
    std::optional<PlatformError> error_;
};

} // namespace barlo
