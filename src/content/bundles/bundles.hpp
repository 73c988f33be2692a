#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

/// The names of the content bundles.
namespace qb::Bundles {

inline constexpr char kFlags[] = "flags";
inline constexpr char kBalance[] = "balance";
inline constexpr char kLocalization[] = "localization";
/// What all rooms share: their list, names and previews.
inline constexpr char kCommon[] = "common";

// The groups of numbered bundles.
inline constexpr char kStory[] = "story";
inline constexpr char kEvent[] = "event";

inline std::string Numbered(std::string_view group, int number) { return fmt::format("{}{}", group, number); }

} // namespace qb::Bundles
