#pragma once
// Fixtures shared by the baker's tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bake/diagnostic.h"
#include "bake/palette.h"

namespace bake::testing {

// A palette with a few colours; index order is the order below.
inline Palette TestPalette() {
    Diagnostics errors;
    std::optional<Palette> palette = Palette::Parse(
        "k 000000 ink\nw ffffff\nr ff0000 red\nb 0000ff blue\ng 00ff00\ny ffff00\nr2 ff8080 rose\n",
        "palette.txt", errors);
    EXPECT_TRUE(errors.empty());
    return *palette;
}

// Every error of a run as one text, for failure messages and substring checks.
inline std::string Joined(const Diagnostics& errors) {
    std::string text;
    for (const Diagnostic& error : errors) text += error.Text() + "\n";
    return text;
}

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("bake-test-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

    void Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path path_;
};

}  // namespace bake::testing
