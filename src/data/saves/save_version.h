#pragma once
// The game version as the save blobs carry it: three numbers, no tag, no pretty name.

#include <cstdint>

#include "toolkit/base/kestrad_engine.h"
#include "toolkit/base/soft_version.h"

namespace Kestrad::Saves {

inline SoftVersion MakeVersion(std::uint16_t major, std::uint16_t minor, std::uint16_t patch) {
    return SoftVersion(major, minor, patch);
}
inline std::uint16_t VersionMajor(const SoftVersion& version) {
    return version.Major();
}
inline std::uint16_t VersionMinor(const SoftVersion& version) {
    return version.Minor();
}
inline std::uint16_t VersionPatch(const SoftVersion& version) {
    return version.Patch();
}
// By the three numbers only.
inline bool VersionLess(const SoftVersion& a, const SoftVersion& b) {
    return a < b;
}
// The version every blob is stamped with.
inline SoftVersion CurrentGameVersion() {
    return KestradEngine::GameVersion();
}

}  // namespace Kestrad::Saves
