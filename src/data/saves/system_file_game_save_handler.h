#pragma once
// The game's storage: plain files in the per-user data folder.
//
//   numbered slot N    N.sav (the save) and N.sum (its summary)
//   automatic slot     auto.sav and auto.sum
//   device preferences local.pref
//
// Every file is written whole through a temporary file that is flushed to the disk and renamed over the
// old one, so a write cut short (a crash, a full disk, a killed process) leaves the stored file as it
// was. The handler never retries, never logs and never deletes a file.

#include <filesystem>

#include "data/saves/game_save_handler.h"

namespace Kestrad::Saves {

class SystemFileGameSaveHandler : public GameSaveHandler {
public:
    // The engine's per-user data folder.
    SystemFileGameSaveHandler();
    explicit SystemFileGameSaveHandler(std::filesystem::path folder);

    Task<> Save(SlotId slot, std::span<const std::uint8_t> summary,
                std::span<const std::uint8_t> save) override;
    Task<Bytes> Load(SlotId slot) override;
    Task<bool> Exists(SlotId slot) override;
    Task<Bytes> LoadLocalPreferences() override;
    Task<> SaveLocalPreferences(std::span<const std::uint8_t> bytes) override;
    Task<bool> ExistsLocalPreferences() override;
    // Renames the files to NAME.unreadable-K (the first free K from 1).
    Task<bool> MoveAside(SlotId slot) override;
    Task<bool> MoveAsideLocalPreferences() override;

    // Writes the save, then the summary. When the save was written and the summary failed, the new save
    // stays beside the old summary.
    static void SaveToFiles(const std::filesystem::path& pathSummary, const std::filesystem::path& pathSave,
                            std::span<const std::uint8_t> summary, std::span<const std::uint8_t> save);
    static Bytes LoadFromFile(const std::filesystem::path& path);

    const std::filesystem::path& Folder() const { return folder_; }
    std::filesystem::path SavePath(SlotId slot) const;
    std::filesystem::path SummaryPath(SlotId slot) const;
    std::filesystem::path LocalPreferencesPath() const;

private:
    std::filesystem::path folder_;
};

}  // namespace Kestrad::Saves
