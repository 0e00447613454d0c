#pragma once
// Where song bundles come from: the platform's folder name in content keys, the folder of bundles shipped
// with the application, and the table of bundle hashes packaged as the resource "crc".

#include <filesystem>
#include <map>
#include <optional>
#include <string>

class AssetBundlesHelper {
public:
    // "Linux": the first part of every content key ("Linux/song-ocean").
    static std::string CurrentPlatform();
    // The shipped bundles: "bundles" under the packaged content.
    static std::filesystem::path AssetBundlesFolder();

    // Bundle name ("song-ocean") -> 32 hex digits; nullopt until LoadHashesData has read it.
    static const std::optional<std::map<std::string, std::string>>& AssetBundleCrc();
    // Reads the resource "crc" (a JSON object of texts). Without the resource the table stays as it was
    // and "" is returned; a resource that is not such an object is an error text naming it.
    static std::string LoadHashesData();
    // Forgets the table (a fresh game in the same process).
    static void Reset();
};
