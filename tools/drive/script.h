#pragma once
// Scripted-run files: one command a line, '#' starts a comment.

#include <optional>
#include <string>
#include <vector>

namespace drive {

struct Command {
    int line = 0;
    std::string text;                // the line as written, for messages
    std::string verb;                // first word
    std::vector<std::string> words;  // the rest, split on white space
};

struct ParseError {
    int line;
    std::string message;
};

// Splits a script into commands; blank lines and comments are skipped.
std::vector<Command> ParseScript(const std::string& source);

// Each verb's shape, checked before anything runs so a bad line fails at once.
std::optional<std::string> CheckCommand(const Command& command);

}  // namespace drive
