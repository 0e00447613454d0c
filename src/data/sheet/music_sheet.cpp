/*
 * Finds a sheet's version by number through a table of its four members; the pointer returned
 * leads into the sheet itself.
 */
#include "data/sheet/music_sheet.h"

namespace QUORLibrary {

MSVersion* MusicSheet::Version(int difficulty) {
    std::optional<MSVersion>* versions[] = {&EasyMode, &NormalMode, &HardMode, &UbberMode};
    if (difficulty < 0 || difficulty >= 4 || !*versions[difficulty]) return nullptr;
    return &**versions[difficulty];
}

const MSVersion* MusicSheet::Version(int difficulty) const {
    // The cast only reuses the lookup, which changes nothing, and the result is const again.
    return const_cast<MusicSheet*>(this)->Version(difficulty);
}

}  // namespace QUORLibrary
