/*
 * Maps each slot to a save file and a summary file in one folder and moves bytes between them and
 * memory through Platform. The path methods build the file names, so saving, loading, the
 * existence test and moving aside agree on them. A save goes out in a fixed order: folders, save
 * bytes, summary bytes. Failed reads and writes become LoadErrorException or SaveErrorException,
 * with the platform's message carried as the cause. Device preferences follow the same path with a
 * single file.
 */
#include "data/saves/system_file_game_save_handler.h"

#include <string>
#include <system_error>

#include "data/saves/save_errors.h"
#include "engine/assets/platform.h"

namespace Kestrad::Saves {

namespace fs = std::filesystem;
using engine::Platform;

namespace {

// The automatic slot and slot 0 get different names, "auto" and "0", although SlotId hashes them
// alike.
std::string SlotName(SlotId slot) {
    return slot.Id ? std::to_string(*slot.Id) : std::string("auto");
}

// Wraps an error text in an exception, so that it can travel inside a save or load error as its
// cause.
std::exception_ptr Cause(const std::string& text) {
    return std::make_exception_ptr(std::runtime_error(text));
}

// The folder of a file, created when missing.
engine::FileStatus EnsureFolderOf(const fs::path& path) {
    const fs::path folder = path.parent_path();
    // A bare file name has an empty parent path, which means the current directory: there is
    // nothing to create.
    if (folder.empty() || Platform::IsDirectory(folder)) return {};
    return Platform::CreateDirectories(folder);
}

// Renames each existing file to NAME.unreadable-K, K the first number free for all of them.
bool MoveFilesAside(std::initializer_list<fs::path> files) {
    // Only files that exist take part, so a slot with just one of its two files can still be
    // moved.
    std::vector<fs::path> present;
    for (const auto& file : files)
        if (Platform::Exists(file)) present.push_back(file);
    if (present.empty()) return false;
    for (int k = 1;; ++k) {
        const std::string suffix = ".unreadable-" + std::to_string(k);
        bool free = true;
        // One K serves the whole group, so a save and its summary keep matching suffixes. If
        // 3.sav.unreadable-1 is taken, 3.sav and 3.sum both get -2, even when 3.sum.unreadable-1
        // is free.
        for (const auto& file : present) free = free && !Platform::Exists(fs::path(file.string() + suffix));
        if (!free) continue;
        for (const auto& file : present) {
            std::error_code ec;
            // The error_code form does not throw filesystem_error, so a failed rename reaches the
            // caller as SaveErrorException. Files renamed earlier in this loop keep their new
            // names.
            fs::rename(file, fs::path(file.string() + suffix), ec);
            if (ec)
                throw SaveErrorException("Can't move the unreadable files aside.",
                                         Cause(file.string() + ": " + ec.message()));
        }
        return true;
    }
}

}  // namespace

SystemFileGameSaveHandler::SystemFileGameSaveHandler() : SystemFileGameSaveHandler(Platform::DataFolder()) {}

SystemFileGameSaveHandler::SystemFileGameSaveHandler(fs::path folder) {
    std::error_code ec;
    // An absolute path keeps the handler on the same folder if the working directory changes
    // later. If it cannot be resolved, the folder is used as given.
    folder_ = fs::absolute(folder, ec);
    if (ec) folder_ = std::move(folder);
}

fs::path SystemFileGameSaveHandler::SavePath(SlotId slot) const {
    return folder_ / (SlotName(slot) + ".sav");
}

fs::path SystemFileGameSaveHandler::SummaryPath(SlotId slot) const {
    return folder_ / (SlotName(slot) + ".sum");
}

fs::path SystemFileGameSaveHandler::LocalPreferencesPath() const {
    return folder_ / "local.pref";
}

Task<> SystemFileGameSaveHandler::Save(SlotId slot, std::span<const std::uint8_t> summary,
                                       std::span<const std::uint8_t> save) {
    return Task<>::Run([&] { SaveToFiles(SummaryPath(slot), SavePath(slot), summary, save); });
}

Task<Bytes> SystemFileGameSaveHandler::Load(SlotId slot) {
    return Task<Bytes>::Run([&] { return LoadFromFile(SavePath(slot)); });
}

Task<bool> SystemFileGameSaveHandler::Exists(SlotId slot) {
    // The summary first: without it the save is not looked at.
    return Task<bool>::FromResult(Platform::IsFile(SummaryPath(slot)) && Platform::IsFile(SavePath(slot)));
}

Task<Bytes> SystemFileGameSaveHandler::LoadLocalPreferences() {
    return Task<Bytes>::Run([&] { return LoadFromFile(LocalPreferencesPath()); });
}

// Errors are thrown straight from this call, not from inside Task::Run as in Save.
Task<> SystemFileGameSaveHandler::SaveLocalPreferences(std::span<const std::uint8_t> bytes) {
    const fs::path path = LocalPreferencesPath();
    // A folder that cannot be made is the platform's own error.
    if (auto status = EnsureFolderOf(path); !status) throw std::runtime_error(status.error);
    if (auto status = Platform::WriteBytes(path, bytes); !status)
        throw SaveErrorException("Error while writing to the files.", Cause(status.error));
    return Task<>::Completed();
}

Task<bool> SystemFileGameSaveHandler::ExistsLocalPreferences() {
    return Task<bool>::FromResult(Platform::IsFile(LocalPreferencesPath()));
}

Task<bool> SystemFileGameSaveHandler::MoveAside(SlotId slot) {
    return Task<bool>::Run([&] { return MoveFilesAside({SavePath(slot), SummaryPath(slot)}); });
}

Task<bool> SystemFileGameSaveHandler::MoveAsideLocalPreferences() {
    return Task<bool>::Run([&] { return MoveFilesAside({LocalPreferencesPath()}); });
}

void SystemFileGameSaveHandler::SaveToFiles(const fs::path& pathSummary, const fs::path& pathSave,
                                            std::span<const std::uint8_t> summary,
                                            std::span<const std::uint8_t> save) {
    if (pathSummary.empty()) throw std::invalid_argument("pathSummary");
    // Both folders are made before the first byte is written, so a folder that cannot be made
    // leaves the stored files as they were.
    for (const fs::path* path : {&pathSummary, &pathSave})
        if (auto status = EnsureFolderOf(*path); !status)
            throw SaveErrorException("Can't create the save directories.", Cause(status.error));
    // The save goes before the summary. Exists needs both files, so a new slot whose summary could
    // not be written is still reported as absent.
    for (const auto& [path, bytes] : {std::pair{&pathSave, save}, std::pair{&pathSummary, summary}})
        if (auto status = Platform::WriteBytes(*path, bytes); !status)
            throw SaveErrorException("Error while writing to the files.", Cause(status.error));
}

Bytes SystemFileGameSaveHandler::LoadFromFile(const fs::path& path) {
    // A missing file has its own reason, so callers can tell an empty slot from a file that is
    // there but cannot be read, which is Unknown.
    if (!Platform::Exists(path))
        throw LoadErrorException("File " + path.string() + " doesn't exist.",
                                 LoadErrorException::Reason::FileNotExist);
    auto read = Platform::ReadBytes(path);
    if (!read)
        throw LoadErrorException("Error while getting file content.", LoadErrorException::Reason::Unknown,
                                 Cause(read.error));
    // The explicit move is needed because a member of a local object is not moved implicitly on
    // return; without it the whole file would be copied.
    return std::move(read.data);
}

}  // namespace Kestrad::Saves
