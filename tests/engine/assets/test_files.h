#pragma once
// Scratch folders, archives built on the fly and environment overrides for the asset and network tests.

#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace testing_files {

namespace fs = std::filesystem;

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path_ =
            fs::temp_directory_path() / ("quor-test-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& Path() const { return path_; }
    fs::path operator/(const fs::path& relative) const { return path_ / relative; }

private:
    fs::path path_;
};

inline void WriteFile(const fs::path& path, std::string_view content) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

using Entries =
    std::vector<std::pair<std::string, std::string>>;  // name, content; a name ending in '/' is a folder

// Writes a zip archive; `stored` keeps entries uncompressed so a test can find and damage their bytes.
inline void WriteArchive(const fs::path& path, const Entries& entries, bool stored = false) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot create test archive");
    for (const auto& [name, content] : entries) {
        if (name.ends_with('/')) {
            zip_dir_add(archive, name.substr(0, name.size() - 1).c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (stored) zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write test archive");
}

inline std::vector<std::uint8_t> ArchiveBytes(const Entries& entries) {
    TempFolder folder;
    WriteArchive(folder / "archive.zip", entries);
    const std::string bytes = ReadFile(folder / "archive.zip");
    return {bytes.begin(), bytes.end()};
}

// Sets an environment variable for the life of the object, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Whether the engine log holds an entry of that level containing every one of the words.
inline bool Logged(engine::LogLevel level, std::initializer_list<std::string_view> words) {
    for (const auto& entry : engine::Log::Entries()) {
        if (entry.level != level) continue;
        bool all = true;
        for (auto word : words) all = all && entry.message.find(word) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace testing_files
