#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

// Readers for values written by hand in authored files. They ignore the locale and throw on anything unexpected.
namespace engine {

std::string_view Trimmed(std::string_view text);
/// The non-blank pieces between the separators.
std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator);

bool ParseBool(std::string_view text);
std::int64_t ParseInteger(std::string_view text);
double ParseReal(std::string_view text);
/// Numbers with blanks between them.
std::vector<float> ParseFloats(std::string_view text);
/// "x y", or one number for both.
Vec2 ParseVec2(std::string_view text);

} // namespace engine
