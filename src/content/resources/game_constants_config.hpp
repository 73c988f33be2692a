#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

/// A key,value sheet (the constants, the flags). Values stay text and are parsed at each read; a missing key or an
/// unreadable value gives the caller's default.
class GameConstantsConfig {
public:
    /// The third row without a key ends the table. Throws on a repeated key, on a sheet of one column and on a value
    /// that the game reads as a number and is none within its key's range (`ConstantRanges`).
    explicit GameConstantsConfig(std::string_view sheet);

    bool Has(std::string_view key) const { return Find(key).has_value(); }
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;

private:
    std::optional<std::string_view> Find(std::string_view key) const;

    std::map<std::string, std::string, std::less<>> m_Dict;
};

} // namespace qb
