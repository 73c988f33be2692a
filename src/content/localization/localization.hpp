#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qb {

/// The text of a key, written in any case, in the current language. A missing key gives the lower-cased key, and an
/// empty text "#EMPTY#".
std::string Localize(std::string_view key);
/// The same, or nothing for a missing key.
std::optional<std::string> LocalizeIfAny(std::string_view key);
/// For keys that are lower-case already.
std::string LocalizeFast(std::string_view key);

/// A number written with a decimal point, with the current language's decimal mark in its place: "1.99" reads "1,99"
/// in Russian. The point stays where the language names no mark.
std::string LocalizeDecimals(std::string number);

/// The text with its {0}, {1}... filled in. A text whose braces do not fit the arguments is logged and shown as it is.
std::string VLocalizeFormat(std::string_view key, fmt::format_args arguments);
template <class... Args>
std::string LocalizeFormat(std::string_view key, const Args&... arguments) {
    return VLocalizeFormat(key, fmt::make_format_args(arguments...));
}

/// A key that scenes set, and that reads as its text.
class LocalizeString {
public:
    LocalizeString() = default;
    explicit LocalizeString(std::string_view key) : m_Key(key) {}
    static LocalizeString Parse(std::string_view key) { return LocalizeString(key); }

    const std::string& Key() const { return m_Key; }
    std::string ToString() const { return Localize(m_Key); }
    /// The format with the text as its {0}.
    std::string ToString(std::string_view format) const { return fmt::format(fmt::runtime(format), ToString()); }

private:
    std::string m_Key = "???";
};

/// The texts of one language by lower-cased key.
struct LocalizationContainer {
    std::string languageName = "Default";
    std::unordered_map<std::string, std::string> texts;

    /// Keys that are already here keep their texts.
    void Append(LocalizationContainer other) { texts.merge(other.texts); }
};

/// The installed table, which lasts across scenes. `LocalizationMaster` fills it.
namespace Localization {

bool Inited();
const std::string& ActiveLanguage();
void Init(LocalizationContainer container);
/// Throws when no table is installed.
void Append(LocalizationContainer container);

} // namespace Localization
} // namespace qb
