// Bakes a song score into a custom song folder for scripted runs: DIR/customsongs/ID/ID.sheet.txt and ID.ogg,
// the id being the score's file name.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "bake/music/song_baker.h"

// Reads the whole score into memory and bakes it before touching DIR, so a score that cannot be
// read or baked leaves no folder behind. The exit status is 2 for a wrong number of arguments and
// 1 for a failed read, bake or ogg write.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: quor-play-song SCORE DIR\n";
        return 2;
    }
    const std::filesystem::path score = argv[1];
    std::ifstream in(score);
    if (!in) {
        std::cerr << "cannot read " << score << "\n";
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    bake::Diagnostics errors;
    const auto song = bake::music::BakeSong(text.str(), score.filename().string(), "scripted run", errors);
    if (!song) {
        for (const auto& error : errors) std::cerr << error.Text() << "\n";
        return 1;
    }
    // stem() drops the directory and only the last extension: scores/tune.txt gives tune, and
    // tune.v2.txt gives tune.v2.
    const std::string id = score.stem().string();
    const std::filesystem::path folder = std::filesystem::path(argv[2]) / "customsongs" / id;
    std::filesystem::create_directories(folder);
    std::ofstream(folder / (id + ".sheet.txt"), std::ios::binary) << song->sheetText;
    std::ofstream ogg(folder / (id + ".ogg"), std::ios::binary);
    ogg.write(reinterpret_cast<const char*>(song->ogg.data()),
              static_cast<std::streamsize>(song->ogg.size()));
    return ogg ? 0 : 1;
}
