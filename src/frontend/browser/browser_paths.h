#pragma once
// The path rules of the file browser, on plain text paths as the browser shows them.
//
// Paths are joined with the platform's directory separator; both it and the alternative separator split
// them. A root path is one that splits into exactly one non-empty part: "C:/" and "C:" are roots, a lone
// "/" is not, and neither is "C:/data".

#include <string>
#include <string_view>

struct BrowserPaths {
#ifdef _WIN32
    static constexpr char DirectorySeparator = '\\';
#else
    static constexpr char DirectorySeparator = '/';
#endif
    static constexpr char AltDirectorySeparator = '/';

    static bool IsSeparator(char c) {
        return c == DirectorySeparator || c == AltDirectorySeparator;
    }
    static bool IsRootPath(std::string_view path);
    // directory + separator + name; the name alone when the directory is empty.
    static std::string Combine(std::string_view directory, std::string_view name);
    // The path without its last part and the separator before it; empty when it has no separator.
    static std::string Parent(std::string_view path);
    // What follows the last separator (the whole path when it has none).
    static std::string_view LastPart(std::string_view path);
    // The file name's extension with its dot, as the platform's path library gives it ("" for none).
    static std::string Extension(std::string_view fileName);

    // Whether the text holds a character the platform refuses in paths.
    static bool HasInvalidPathCharacters(std::string_view text);
    // A name a new file may take in the shown folder: not empty, not "." or "..", no separator and no
    // invalid path character, so that it names a file of that folder and nothing else.
    static bool IsValidNewFileName(std::string_view name);
};
