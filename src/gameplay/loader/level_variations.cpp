/*
 * Keeps the pointer to the installed table and a fallback for when there is none, so Get has a
 * table to return at any time.
 */
#include "gameplay/loader/level_variations.h"

namespace {

class BuiltInVariations : public LevelVariations {
public:
    std::span<const std::pair<int, std::string>> ChallengeSongs() const override { return {}; }
    int CurrentLevelVariation() const override { return current_; }
    void SetCurrentLevelVariation(int variation) override { current_ = variation; }

private:
    int current_ = Unknown;
};

BuiltInVariations& BuiltIn() {
    static BuiltInVariations table;
    return table;
}

// Being a function-local static, the pointer is ready even if Install runs during another file's
// static initialisation.
LevelVariations*& Installed() {
    static LevelVariations* table = nullptr;
    return table;
}

}  // namespace

LevelVariations& LevelVariations::Get() {
    if (LevelVariations* table = Installed()) return *table;
    return BuiltIn();
}

void LevelVariations::Install(LevelVariations* table) {
    Installed() = table;
}
