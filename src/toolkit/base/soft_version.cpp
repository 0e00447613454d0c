/*
 * Formats, compares and hashes a version value. Ordering looks at the three numbers alone while
 * equality and hashing also cover both texts, so 1.0.0 with the tag "beta" compares as 0 against
 * plain 1.0.0 and is still unequal to it.
 */
#include "toolkit/base/soft_version.h"

#include <fmt/format.h>

namespace Kestrad {

const SoftVersion SoftVersion::Zero{};

std::string SoftVersion::ToString() const {
    std::string text = fmt::format("{}.{}.{}", major_, minor_, patch_);
    if (tag_ && !tag_->empty()) text += "-" + *tag_;
    if (prettyName_ && !prettyName_->empty()) text += " (" + *prettyName_ + ")";
    return text;
}

bool SoftVersion::Equals(const std::any& value) const {
    const auto* other = std::any_cast<SoftVersion>(&value);
    return other && *this == *other;
}

int32_t SoftVersion::GetHashCode() const {
    // An absent text and an empty one hash differently, as they compare differently.
    auto text = [](const std::optional<std::string>& t) -> size_t {
        return t ? std::hash<std::string>{}(*t) * 31 + 1 : 0;
    };
    // The numbers sit in separate 16-bit lanes, so 1.2.3 starts as 0x100020003 and no two number
    // triples collide at this step.
    size_t h = (static_cast<size_t>(major_) << 32) ^ (static_cast<size_t>(minor_) << 16) ^ patch_;
    h = h * 1000003 ^ text(tag_);
    h = h * 1000003 ^ text(prettyName_);
    // Folds the upper half into the lower one, as the cast alone would drop the major number's
    // direct contribution.
    return static_cast<int32_t>(h ^ (h >> 32));
}

int SoftVersion::CompareTo(const SoftVersion& other) const {
    auto compare = [](uint16_t a, uint16_t b) { return a < b ? -1 : (a > b ? 1 : 0); };
    if (int c = compare(major_, other.major_)) return c;
    if (int c = compare(minor_, other.minor_)) return c;
    return compare(patch_, other.patch_);
}

int SoftVersion::CompareTo(const std::any& value) const {
    const auto* other = std::any_cast<SoftVersion>(&value);
    return other ? CompareTo(*other) : 0;
}

std::ostream& operator<<(std::ostream& out, const SoftVersion& version) {
    return out << version.ToString();
}

}  // namespace Kestrad
