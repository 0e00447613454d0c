/*
 * Supports the save manager's templates with plain functions that name types for errors, restore
 * the text language and log what the start-up load could not read. GetObjectFromBytes holds a
 * LanguageGuard during a read and calls Keep only once the whole object is built. The log
 * functions just report: any moving aside was attempted before they run.
 */
#include "data/saves/game_save_manager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"
#include "toolkit/text/glob.h"

namespace Kestrad::Saves::detail {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // Freed only after the copy into name; free accepts the null left by a failed demangling.
    std::free(demangled);
    // Drop template arguments, then the namespaces.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    // Template arguments had to go first, since they may contain "::" too: "A::Box<B::C>" becomes
    // "A::Box", then "Box", where the reverse order would leave "C>".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

void NoSerializer(const std::type_info& type) {
    throw std::runtime_error("There is no serializer configured for the type " + SimpleTypeName(type) +
                             ". Please register it in your game save manager.");
}

LanguageGuard::LanguageGuard() : language_(static_cast<int>(KestradToolbox::Text::Glob::DefaultLanguage)) {}

LanguageGuard::~LanguageGuard() {
    // Without Keep, as when an exception unwinds the read, the language captured at construction
    // comes back.
    if (!keep_)
        KestradToolbox::Text::Glob::DefaultLanguage =
            static_cast<KestradToolbox::Text::Glob::Language>(language_);
}

void LogStartupFailure(const char* what, const std::exception_ptr& error, bool movedAside,
                       const std::exception_ptr& moveError) {
    // False with a null moveError means that nothing was moved or that the existence check itself
    // failed.
    if (movedAside)
        engine::Log::Error("The {} cannot be read and is kept aside: {}", what, DescribeError(error));
    else if (moveError)
        engine::Log::Error("The {} cannot be read ({}) nor kept aside: {}", what, DescribeError(error),
                           DescribeError(moveError));
    else
        engine::Log::Error("The {} cannot be read: {}", what, DescribeError(error));
}

void LogIncompleteSave(const std::exception_ptr& moveError) {
    if (moveError)
        engine::Log::Error("The automatic save is incomplete and cannot be kept aside: {}",
                           DescribeError(moveError));
    else
        engine::Log::Warning(
            "The automatic save is incomplete (its save or its summary is missing): it is ignored "
            "and kept aside.");
}

}  // namespace Kestrad::Saves::detail
