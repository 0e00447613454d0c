// quor-bake: turns the content sources into the packaged files the game loads.

#include <CLI/CLI.hpp>

#include <iostream>

#include "bake/baker.h"
#include "bake/file_io.h"

int main(int argc, char** argv) {
    CLI::App app{
        "Bakes the content sources into packaged files (incremental; a run with nothing to do is fast)"};
    bake::BakeOptions options;
    std::string source, out, fonts = "/usr/share/fonts/opentype/unifont";
    bool quiet = false;
    app.add_option("--source", source, "The content source folder")->required();
    app.add_option("--out", out, "The packaged content folder to write")->required();
    app.add_option("--fonts", fonts, "Folder holding the Unifont files")->capture_default_str();
    app.add_option("-j,--jobs", options.threads, "Worker threads (0: one per hardware thread)");
    app.add_flag("-q,--quiet", quiet, "Print errors only");
    // Returns from main on a bad option or --help, before anything is read or written.
    CLI11_PARSE(app, argc, argv);

    options.paths = {source, out, fonts};
    // The tool's own bytes: a rebuilt baker may bake differently, so it redoes everything.
    std::optional<std::string> self = bake::ReadFile("/proc/self/exe");
    options.toolId = self ? bake::HexOf(bake::Hash(*self)) : std::string("unknown");

    // A null stream silences Bake, errors included, so the quiet case prints them from the report
    // below.
    options.progress = quiet ? nullptr : &std::cerr;
    // The temporary from MakeStages lives until the end of this statement, so the span Bake
    // receives stays valid throughout.
    const bake::BakeReport report = bake::Bake(options, bake::MakeStages());
    if (quiet)
        for (const bake::Diagnostic& error : report.errors)
            std::cerr << "[bake] error: " << error.Text() << "\n";
    // Planning errors count too, so the exit code can be 1 although no job failed.
    return report.Ok() ? 0 : 1;
}
