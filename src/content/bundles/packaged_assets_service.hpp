#pragma once

#include "engine/storage/bundle.hpp"

/// The copies of bundles that ship with the game.
namespace qb::PackagedAssetsService {

bool IsExistsInPackagedAssets(std::string_view bundleName);
/// Null when the bundle was not packaged, or is damaged.
std::shared_ptr<engine::Bundle> LoadFastBundle(std::string_view bundleName);

} // namespace qb::PackagedAssetsService
