#pragma once
// The Unifont faces installed by the system's font package, for tests that need real glyphs.
// Tests using them are skipped when the package is missing.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace engine::test {

inline const std::string kUnifontFolder = "/usr/share/fonts/opentype/unifont/";

inline bool HaveUnifont() {
    for (const char* name : {"unifont.otf", "unifont_upper.otf", "unifont_jp.otf"})
        if (!std::filesystem::exists(kUnifontFolder + name)) return false;
    return true;
}

// Japanese takes its kanji shapes from the Japanese face; every language falls back to the
// basic plane and then to the upper planes.
inline std::vector<std::string> UnifontFaces(bool japanese = false) {
    std::vector<std::string> faces;
    if (japanese) faces.push_back(kUnifontFolder + "unifont_jp.otf");
    faces.push_back(kUnifontFolder + "unifont.otf");
    faces.push_back(kUnifontFolder + "unifont_upper.otf");
    return faces;
}

// One font per suite (opening the faces is the slow part).
class UnifontTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!HaveUnifont()) return;
        font = Font::Load(UnifontFaces());
        japaneseFont = Font::Load(UnifontFaces(true));
    }
    static void TearDownTestSuite() {
        font.reset();
        japaneseFont.reset();
    }
    void SetUp() override {
        if (!HaveUnifont()) GTEST_SKIP() << "Unifont is not installed";
        ASSERT_TRUE(font && japaneseFont);
    }

    static inline std::optional<Font> font;
    static inline std::optional<Font> japaneseFont;
};

}  // namespace engine::test
