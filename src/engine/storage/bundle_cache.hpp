#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Bundle;

/// The 128-bit version of a bundle; all zero when unknown. Only its own digits ever become part of a path.
class VersionHash {
public:
    /// Up to 32 hexadecimal digits, filled up with zeros; any other text gives the zero hash.
    static VersionHash Parse(std::string_view text);

    bool IsValid() const { return *this != VersionHash(); }
    /// 32 lower-case digits.
    const std::string& ToString() const { return m_Digits; }
    bool operator==(const VersionHash&) const = default;

private:
    static constexpr std::size_t kDigits = 32;

    std::string m_Digits = std::string(kDigits, '0');
};

/// Downloaded bundles, kept in the data folder as Bundles/name/hash/__data. Of a name only what follows its last "/"
/// counts. A name that cannot be a folder's ("..", for one) is never cached: `Store` throws, the others find nothing.
namespace BundleCache {

bool IsValidName(std::string_view name);

std::vector<VersionHash> Versions(std::string_view name);
bool Contains(std::string_view name, const VersionHash& version);
/// Null when that version is not cached, or any part of it is damaged.
std::shared_ptr<Bundle> Load(std::string_view name, const VersionHash& version);

/// Atomic; throws when the disk refuses.
void Store(std::string_view name, const VersionHash& version, std::string_view bytes);
/// Moves a version that cannot be used out of the way, to "hash.damaged" (then ".damaged2", ...), where nothing reads
/// or removes it. False when that version was not cached or the disk refused.
bool SetAside(std::string_view name, const VersionHash& version);
/// False when that version was not cached.
bool Remove(std::string_view name, const VersionHash& version);
void RemoveOtherVersions(std::string_view name, const VersionHash& kept);
void Clear();

} // namespace BundleCache
} // namespace engine
