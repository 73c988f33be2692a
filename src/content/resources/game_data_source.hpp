#pragma once

namespace qb::GameDataSource {

/// Where an asset is read from. An accessor that does not know the given place reads the bundle.
enum class Place {
    Auto,
    Bundles,
    Resources, ///< The packaged resources.
    GoogleCSV, ///< The sheet files that a developer has downloaded.
};

} // namespace qb::GameDataSource
