#pragma once
// Text helpers of the level's screens: each screen reads its own text table, and shows some of its labels
// in capitals.

#include <string>
#include <string_view>

#include "toolkit/text/glob.h"
#include "toolkit/text/text_asset.h"

namespace ScreenTexts {

// The table of a screen; a table that cannot be read is a logged error naming it, and gives an empty table
// (every lookup then logs the missing key).
KestradToolbox::Text::Glob Read(const KestradToolbox::Text::TextAsset& asset);
// content/text/NAME.json as a screen's text asset; an empty table when the file cannot be read (logged).
KestradToolbox::Text::TextAsset Asset(std::string_view name);

// Upper case of a UTF-8 text: ASCII, Latin-1 and Latin Extended-A letters ("réessayer" -> "RÉESSAYER",
// "ß" -> "SS"); every other character, and bytes that are not valid UTF-8, stay as they are.
std::string Upper(std::string_view text);

}  // namespace ScreenTexts
