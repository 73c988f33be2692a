#pragma once

#include <optional>
#include <string>

#include "engine/storage/bundle.hpp"
#include "framework/prelude.hpp"

namespace qb::BundleCheck {

/// The largest sheet that a bundle may carry. The shipped ones are a few tens of kilobytes; a zip may still unpack a
/// sheet up to the far larger cap of any asset.
inline constexpr std::size_t kLargestSheet = 4 << 20;

/// Reads every sheet of the bundle as the game will read it: with the reader that its feature registered
/// (`SheetReaders`), or else as plain CSV. Gives the first fault, "sheet: CSV line N: problem", or nothing when all of
/// them read.
std::optional<std::string> FirstFault(const Bundle& bundle);

} // namespace qb::BundleCheck
