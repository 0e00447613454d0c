#pragma once
// The handle every save operation returns: it completes with a result or with an error.
//
// The file handler completes every task before the call returns, and the game waits on each at once, so
// in effect a save operation runs synchronously; the shape leaves room for a storage that is not. Get()
// (or Wait()) rethrows the error of a failed task.

#include <exception>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

namespace Kestrad::Saves {

template <typename T = void>
class [[nodiscard]] Task {
public:
    static Task FromResult(T value) {
        Task task;
        task.value_ = std::move(value);
        return task;
    }
    static Task FromError(std::exception_ptr error) {
        Task task;
        task.error_ = std::move(error);
        return task;
    }
    // Runs `body` and completes with its result or with what it throws.
    template <typename F>
    static Task Run(F&& body) {
        try {
            return FromResult(std::forward<F>(body)());
        } catch (...) {
            return FromError(std::current_exception());
        }
    }

    bool IsDone() const { return value_.has_value() || error_ != nullptr; }
    bool Failed() const { return error_ != nullptr; }
    std::exception_ptr Error() const { return error_; }

    T Get() const {
        if (error_) std::rethrow_exception(error_);
        return *value_;
    }

private:
    std::optional<T> value_;
    std::exception_ptr error_;
};

template <>
class [[nodiscard]] Task<void> {
public:
    static Task Completed() { return {}; }
    static Task FromError(std::exception_ptr error) {
        Task task;
        task.error_ = std::move(error);
        return task;
    }
    template <typename F>
    static Task Run(F&& body) {
        try {
            std::forward<F>(body)();
            return Completed();
        } catch (...) {
            return FromError(std::current_exception());
        }
    }

    bool IsDone() const { return true; }
    bool Failed() const { return error_ != nullptr; }
    std::exception_ptr Error() const { return error_; }

    void Wait() const {
        if (error_) std::rethrow_exception(error_);
    }
    void Get() const { Wait(); }

private:
    std::exception_ptr error_;
};

}  // namespace Kestrad::Saves
