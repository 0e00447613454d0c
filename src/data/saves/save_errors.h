#pragma once
// The errors of the save library. Messages are fixed texts that callers and logs rely on.

#include <exception>
#include <stdexcept>
#include <string>

namespace Kestrad::Saves {

// A stored blob could not be loaded.
class LoadErrorException : public std::runtime_error {
public:
    enum class Reason { Unknown = 0, FileNotExist = 1, Corrupted = 2 };

    LoadErrorException(const std::string& message, Reason reason, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), ErrorReason(reason), Inner(std::move(inner)) {}

    Reason ErrorReason;
    std::exception_ptr Inner;  // the cause, when there is one
};

// A blob could not be stored.
class SaveErrorException : public std::runtime_error {
public:
    explicit SaveErrorException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), Inner(std::move(inner)) {}

    std::exception_ptr Inner;
};

// An operation that needs a record, a handler or a file name that is not there.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A blob or its JSON text that cannot be read as the record asked for. The message starts with one of
// the fixed texts below; a detail may follow after ": ".
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    static constexpr const char* EndOfData = "The save data ends too early";
    static constexpr const char* NegativeLength = "The save data has a negative length";
    static constexpr const char* NotJson = "The save text is not valid JSON";
    static constexpr const char* NoObject = "The save text holds no object";
    static constexpr const char* WrongKind = "The save text does not fit the record";
};

// The message of an error held in an exception_ptr ("" for none), for logs.
std::string DescribeError(const std::exception_ptr& error);

}  // namespace Kestrad::Saves
