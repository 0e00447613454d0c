/*
 * Supplies the platform folder name and bundle folder that song paths are built from, and keeps
 * one process-wide table of bundle hashes. A load fills a local map and moves it into the shared
 * table only after each entry has passed, so a failed load leaves the earlier table in place.
 */
#include "data/songs/asset_bundles_helper.h"

#include <nlohmann/json.hpp>

#include "engine/assets/platform.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace {

std::optional<std::map<std::string, std::string>>& Table() {
    static std::optional<std::map<std::string, std::string>> table;
    return table;
}

}  // namespace

std::string AssetBundlesHelper::CurrentPlatform() {
    return engine::Platform::PlatformFolderName();
}

std::filesystem::path AssetBundlesHelper::AssetBundlesFolder() {
    return engine::Resources::Path("bundles");
}

const std::optional<std::map<std::string, std::string>>& AssetBundlesHelper::AssetBundleCrc() {
    return Table();
}

std::string AssetBundlesHelper::LoadHashesData() {
    if (!engine::Resources::Find("crc")) return "";
    const auto text = engine::Resources::LoadText("crc");
    if (!text) return "The resource crc cannot be read";
    const auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text parses to a discarded value, which is not an object
    // either, so bad syntax also ends here.
    if (!json.is_object()) return "The resource crc is not a JSON object";
    std::map<std::string, std::string> table;
    for (const auto& [name, hash] : json.items()) {
        if (!hash.is_string()) return fmt::format("The resource crc gives {} no hash text", name);
        table.emplace(name, hash.get<std::string>());
    }
    Table() = std::move(table);
    return "";
}

void AssetBundlesHelper::Reset() {
    Table().reset();
}
